#include "app/AppConfig.h"
#include "app/InterfaceLanguage.h"
#include "app/NetworkErrorCode.h"
#include "app/SaveFolder.h"
#include "app/StartupHelpers.h"
#include "pages/downloading/DownloadingOperateWd.h"
#include "shell/LanguageSwitch.h"
#include "tests/support/TextFit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The status line as read: rich text as plain, the link's arrow joined by
// a space.
QString shownStatus(DownloadingOperateWd *row)
{
    QTextDocument shown;
    shown.setHtml(row->findChild<QLabel *>(QStringLiteral("downloadingStatus"))->text());
    // As read: without the invisible joiners that keep Japanese words whole
    // where the label wraps.
    return shown.toPlainText().replace(QChar(0x00a0), QLatin1Char(' ')).remove(QChar(0x2060));
}

QString rowText(const char *source)
{
    return QCoreApplication::translate("DownloadingOperateWd", source);
}

} // namespace

// A failed download's row in every language of the program: the whole
// sentence, its code and its link readable in the row as the Downloading
// page shows it, and the words following a change of language. Run at the
// scales 1 and 1.25 (tst_failed_row_texts_scaled).
class TestFailedRowTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void readableInEveryLanguage_data();
    void readableInEveryLanguage();
    void followsTheLanguage();

private:
    DownloadingOperateWd *addRow(int code, const QString &errorText = QString());
    void useLanguage(const QString &code);

    QWidget m_page;
    QListWidget *m_list = nullptr;
    QString m_language;
};

void TestFailedRowTexts::initTestCase()
{
    QVERIFY(loadAppConfig());
    // The program's fonts and style: the room a text needs is theirs.
    applyBrandLook(qApp);
    // As the Downloading page holds its rows: items 100 pixels high in a
    // list as wide as the page at the window's usual size.
    auto *layout = new QVBoxLayout(&m_page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(&m_page);
    // As with a long list: the rows lose the bar's width.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_list);
    m_page.resize(1000, 400);
    m_page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_page));
}

void TestFailedRowTexts::cleanupTestCase()
{
    LanguageSwitch::load(QStringLiteral("en"));
}

DownloadingOperateWd *TestFailedRowTexts::addRow(int code, const QString &errorText)
{
    m_list->clear();
    auto *entry = new QListWidgetItem(m_list);
    entry->setSizeHint(QSize(0, 100));
    static int fileId = 100;
    auto *row = new DownloadingOperateWd(++fileId, PROGRESS_FAILED, entry, LibraryItemPtr(), m_list);
    row->setIndex(1);
    row->setTitle(QStringLiteral("Morning walk along the harbour"));
    row->setFormat(QStringLiteral("mp4"));
    row->setQuality(8640, false);
    row->setHttpCode(code);
    row->setErrorText(errorText);
    row->showFailure();
    m_list->setItemWidget(entry, row);
    return row;
}

void TestFailedRowTexts::useLanguage(const QString &code)
{
    if (m_language == code)
        return;
    QCOMPARE(LanguageSwitch::load(code), code);
    m_language = code;
}

void TestFailedRowTexts::readableInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("link"); // the link's English word; empty for none
    struct Failure
    {
        const char *name;
        int code;
        const char *link;
    };
    const Failure failures[] = {
        {"refused", 7, "Report"},          {"no host", 6, "Report"},     {"timeout", 28, "Report"},
        {"disk full", 23, "Retry"},        {"secure connection", 35, "Retry"},
        {"file not opened", 98, "Retry"},  {"connection cut", 18, "Retry"},
        {"not found", 404, "Report"},      {"forbidden", 403, "Report"}, {"server error", 503, "Report"},
        {"unknown", 12345, "Report"},      {"log-in", 10003, ""},        {"private", 100032, ""},
        {"no access", 10005, ""},          {"folder", SaveFolder::kFolderNotWritableCode, ""},
    };
    for (const InterfaceLanguage &l : InterfaceLanguages::kAll) {
        const QString language = QString::fromLatin1(l.code);
        for (const Failure &f : failures)
            QTest::addRow("%s, %s", qPrintable(language), f.name) << language << f.code << QString::fromLatin1(f.link);
    }
}

void TestFailedRowTexts::readableInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QString, link);
    useLanguage(language);
    DownloadingOperateWd *row = addRow(code, QStringLiteral("/home/someone/Videos/Downloads"));
    QVERIFY(TextFit::settleLayouts(&m_page));
    const QString shown = shownStatus(row);
    if (!link.isEmpty()) {
        // The sentence, its code and its link, in this language.
        QVERIFY2(shown.startsWith(NetworkErrorCode::instance()->userMessage(code)), qPrintable(shown));
        QVERIFY2(shown.endsWith(rowText(qPrintable(link)) + QStringLiteral(" >")), qPrintable(shown));
    }
    const QStringList clipped = TextFit::clippedTexts(TextFit::withDescendants(row));
    QVERIFY2(clipped.isEmpty(), qPrintable(shown + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
    // Nothing of the row is cut by the list item it lives in.
    QVERIFY(row->geometry().bottom() < m_list->viewport()->height());
    auto *status = row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
    const QRect statusInRow(status->mapTo(row, QPoint(0, 0)), status->size());
    QVERIFY2(row->rect().contains(statusInRow), qPrintable(shown));
    // A sentence that wraps uses the width of its line first: it takes no
    // more lines than the line's whole room would need.
    auto *line = status->parentWidget();
    int room = line->contentsRect().width() - line->layout()->contentsMargins().left()
               - line->layout()->contentsMargins().right();
    if (auto *login = row->findChild<QWidget *>(QStringLiteral("downloading_login_btn")); login->isVisible())
        room -= login->width() + static_cast<QBoxLayout *>(line->layout())->spacing();
    QVERIFY2(status->heightForWidth(status->width()) <= status->heightForWidth(room),
             qPrintable(QStringLiteral("%1: %2 of %3 px").arg(shown).arg(status->width()).arg(room)));
    // The buttons at the row's end are not covered.
    for (const char *button : {"downloading_op_btn", "download_erase_btn"}) {
        auto *b = row->findChild<QWidget *>(QLatin1String(button));
        const QRect buttonInRow(b->mapTo(row, QPoint(0, 0)), b->size());
        QVERIFY2(!statusInRow.intersects(buttonInRow), button);
    }
}

void TestFailedRowTexts::followsTheLanguage()
{
    useLanguage(QStringLiteral("en"));
    DownloadingOperateWd *refused = addRow(7);
    QCOMPARE(shownStatus(refused),
             QStringLiteral("Could not connect to the server. Check your network connection. (code 7) Report >"));
    auto *quality = refused->findChild<QLabel *>(QStringLiteral("downloadingQuality"));
    QCOMPARE(quality->text(), QStringLiteral("Best"));
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("ja"), QStringLiteral("en")}) {
        useLanguage(language);
        // The same row, built before the change: its sentence, its link and
        // its badge now in the new language.
        QCOMPARE(shownStatus(refused),
                 NetworkErrorCode::instance()->userMessage(7) + QLatin1Char(' ') + rowText("Report") + QStringLiteral(" >"));
        QCOMPARE(quality->text(), QCoreApplication::translate("QualityName", "Best"));
        if (language != QLatin1String("en")) {
            QVERIFY(!shownStatus(refused).contains(QLatin1String("Report")));
            QVERIFY(quality->text() != QLatin1String("Best"));
        }
    }
}

QTEST_MAIN(TestFailedRowTexts)
#include "tst_failed_row_texts.moc"
