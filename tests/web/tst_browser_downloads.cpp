/*
 * Drives real downloads through a browser view, from a click on a served page to the saved bytes,
 * a refusal, or a cancellation at quit. The setup starts a local server, installs a save chooser
 * that answers with m_chosen, and loads a page of links. A download test sets m_chosen first,
 * clicks, then waits for the engine item that the profile's signal appends to m_engineItems. The
 * proposed names and the manager's ids seen by the chooser are kept for later checks. The
 * sanitising of suggested names is checked separately, without the browser.
 */
#include "platform/cef/QCefDownloadItem.h"
#include "tests/support/TestServer.h"
#include "tests/support/WebTestMain.h"
#include "web/CefViewWidget.h"
#include "web/DownloadManager.h"
#include "web/PageType.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineDownloadItem>
#include <QWebEngineProfile>

namespace {

constexpr int kLoadTimeoutMs = 30000;

const char kLinksPage[] = R"(<!DOCTYPE html>
<html><head><title>links</title></head><body>
<a id="file" href="/file">file</a>
<a id="refused" href="/refused">refused</a>
<a id="stall" href="/stall">stall</a>
</body></html>)";

const char kFileBody[] = "the file's own bytes\n";

} // namespace

// Files that pages offer are saved through the save chooser; whatever still
// runs at quit is cancelled.
class TstBrowserDownloads : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void safeFileName_data();
    void safeFileName();
    void linkSavesWhereTheUserChose();
    void refusedChooserDropsTheDownload();
    void runningDownloadCancelledAtQuit();

private:
    void click(const QString &id);

    // Members are destroyed in reverse order, so the window and its child view go before the
    // temporary directory and the server they work with.
    TestServer m_server;
    QTemporaryDir m_dir;
    QWidget m_window;
    QPointer<CefViewWidget> m_view;
    // Grows across the tests and is not reset, so tests compare against a count taken before the
    // click.
    QList<QPointer<QWebEngineDownloadItem>> m_engineItems;
    QStringList m_proposed;
    // Snapshots of the manager's ids taken inside the chooser, the one moment at which a download
    // is known but has no path yet.
    QList<QList<quint32>> m_idsWhileChoosing;
    QString m_chosen;
};

void TstBrowserDownloads::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(m_dir.isValid());
    m_server.setRoute(QStringLiteral("/links"), TestServer::Route::text(kLinksPage, "text/html"));
    TestServer::Route file = TestServer::Route::text(kFileBody, "application/octet-stream");
    file.headers.append(qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"report.txt\"")));
    m_server.setRoute(QStringLiteral("/file"), file);
    // Copies body and type from the file route, then replaces the header list. Appending would
    // leave two Content-Disposition headers, with report.txt still among them.
    TestServer::Route refused = file;
    refused.headers = {{"Content-Disposition", "attachment; filename=\"refused.bin\""}};
    m_server.setRoute(QStringLiteral("/refused"), refused);
    // Headers at once, then a trickle: a download that stays in progress.
    TestServer::Route stall = TestServer::Route::generated(64 * 1024 * 1024, 2048);
    stall.contentType = "application/octet-stream";
    stall.headers.append(qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"stall.bin\"")));
    m_server.setRoute(QStringLiteral("/stall"), stall);

    // Runs whenever a download asks for a path, so m_chosen must be set before the click that
    // starts it.
    QCefDownloadItem::setSaveChooser([this](const QString &proposed) {
        m_proposed.append(proposed);
        m_idsWhileChoosing.append(DownloadManager::instance().downloadIds());
        return m_chosen;
    });
    // After the context's own connection: the item has been handled by then.
    connect(QWebEngineProfile::defaultProfile(), &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadItem *item) { m_engineItems.append(item); });

    m_window.resize(640, 480);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    QCefSetting setting;
    m_view = new CefViewWidget(m_server.url(QStringLiteral("/links")), &setting, PAGE_PRODUCT_APP, &m_window);
    m_view->setGeometry(0, 0, 640, 480);
    // Attached before show() and before wait() turns the event loop, so the end of the first load
    // is not missed.
    QSignalSpy finished(m_view.data(), &CefViewWidget::sLoadFinished);
    m_view->show();
    QVERIFY(finished.wait(kLoadTimeoutMs));
}

void TstBrowserDownloads::cleanupTestCase()
{
    // The chooser captures this object and must not outlive it.
    QCefDownloadItem::setSaveChooser(nullptr);
}

// The id is pasted into a quoted script string, so it must not contain a quote.
void TstBrowserDownloads::click(const QString &id)
{
    m_view->runJs(QStringLiteral("document.getElementById('%1').click();").arg(id));
}

void TstBrowserDownloads::safeFileName_data()
{
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << "report.txt" << "report.txt";
    // Only the last path component survives, with either kind of slash as separator.
    QTest::newRow("climbs out") << "../../etc/passwd" << "passwd";
    QTest::newRow("backslashes") << "..\\..\\boot.ini" << "boot.ini";
    QTest::newRow("hidden") << "..bashrc" << "bashrc";
    // The escape for the newline also ends \x01. A letter b directly after it would be read as
    // another hex digit.
    QTest::newRow("control characters") << QString("a\x01\nb.txt") << "ab.txt";
    QTest::newRow("nothing left") << "../" << "download";
    QTest::newRow("empty") << "" << "download";
}

void TstBrowserDownloads::safeFileName()
{
    QFETCH(QString, suggested);
    QFETCH(QString, safe);
    QCOMPARE(QCefDownloadItem::safeFileName(suggested), safe);
}

void TstBrowserDownloads::linkSavesWhereTheUserChose()
{
    m_chosen = m_dir.filePath(QStringLiteral("chosen-name.txt"));
    // Taken before the click, because the item arrives later through the event loop.
    const int before = m_engineItems.size();
    click(QStringLiteral("file"));
    QTRY_COMPARE_WITH_TIMEOUT(m_engineItems.size(), before + 1, kLoadTimeoutMs);
    QPointer<QWebEngineDownloadItem> item = m_engineItems.last();
    QVERIFY(item);
    QCOMPARE(QFileInfo(m_proposed.last()).fileName(), QStringLiteral("report.txt"));
    // In the map while the user chooses, gone once complete.
    QVERIFY(m_idsWhileChoosing.last().contains(item->id()));
    QTRY_COMPARE_WITH_TIMEOUT(item->state(), QWebEngineDownloadItem::DownloadCompleted, kLoadTimeoutMs);
    // Polled, as the manager may drop the id slightly after the state changes.
    QTRY_VERIFY(!DownloadManager::instance().downloadIds().contains(item->id()));

    QFile saved(m_chosen);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray(kFileBody));
}

void TstBrowserDownloads::refusedChooserDropsTheDownload()
{
    // An empty path from the chooser stands for the user declining to save.
    m_chosen.clear();
    const int before = m_engineItems.size();
    click(QStringLiteral("refused"));
    QTRY_COMPARE_WITH_TIMEOUT(m_engineItems.size(), before + 1, kLoadTimeoutMs);
    QPointer<QWebEngineDownloadItem> item = m_engineItems.last();
    QTRY_COMPARE(item->state(), QWebEngineDownloadItem::DownloadCancelled);
    QTRY_VERIFY(!DownloadManager::instance().downloadIds().contains(item->id()));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("refused.bin"))));
}

// QtTest runs slots in declaration order, so the quit comes after the other downloads are
// finished.
void TstBrowserDownloads::runningDownloadCancelledAtQuit()
{
    m_chosen = m_dir.filePath(QStringLiteral("stall.bin"));
    const int before = m_engineItems.size();
    click(QStringLiteral("stall"));
    QTRY_COMPARE_WITH_TIMEOUT(m_engineItems.size(), before + 1, kLoadTimeoutMs);
    QPointer<QWebEngineDownloadItem> item = m_engineItems.last();
    QTRY_COMPARE_WITH_TIMEOUT(item->state(), QWebEngineDownloadItem::DownloadInProgress, kLoadTimeoutMs);
    QVERIFY(DownloadManager::instance().downloadIds().contains(item->id()));

    // The program's own quit: the event loop ends and aboutToQuit runs while
    // the profile is still alive.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // The quit is queued beforehand because quit() has no effect until an event loop is running.
    qApp->exec();

    // Checked without waiting: the manager must be empty by the time exec() returns. The engine's
    // own state may follow later, so that is polled.
    QVERIFY(DownloadManager::instance().downloadIds().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(item->state(), QWebEngineDownloadItem::DownloadCancelled, 10000);
}

VELKORA_WEB_TEST_MAIN(TstBrowserDownloads)

#include "tst_browser_downloads.moc"
