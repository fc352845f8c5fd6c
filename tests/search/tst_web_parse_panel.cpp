/*
 * Drives the parse panel through its public slots and its form widgets and checks the view, lists
 * and download request that follow. Most tests open a panel, hand it a JSON reply under its
 * current callback id and look at the result at once; the page address then points to a route that
 * never answers, so the real engine cannot interfere. One test lets the engine parse a page of the
 * local server and download a file from it. The download request is read from the log, because the
 * panel passes it straight on to the engine. Config, AppInfo and the row hooks are shared by the
 * whole process, so init, cleanup or the test itself puts them back.
 */
#include "tests/search/RowPanelSupport.h"
#include "tests/engine/DownloadFixture.h"
#include "tests/support/RichText.h"
#include "tests/support/SoundProbe.h"
#include "tests/support/TextFit.h"

#include "app/AppInfo.h"
#include "app/Pages.h"
#include "engine/DataManage.h"
#include "engine/Search.h"
#include "search/SearchListItemAudioWd.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemVideoWd.h"
#include "search/SearchRowHooks.h"
#include "search/WebParseWd.h"
#include "store/Config.h"
#include "web/CefCookiesManage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPainter>
#include <QScreen>
#include <QOpenGLWidget>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace RowPanelTest;

namespace {

// A widget of the panel's form by its object name.
template <typename T = QWidget>
T *part(QWidget *panel, const char *name)
{
    // The search covers the whole tree below the panel, and type and name both have to match:
    // asking for a QLabel under the name of a push button finds nothing.
    T *widget = panel->findChild<T *>(QLatin1String(name));
    Q_ASSERT(widget);
    return widget;
}

// A white page drawn on the graphics card, as the browser draws its pages.
class WhiteGlView : public QOpenGLWidget
{
public:
    using QOpenGLWidget::QOpenGLWidget;

protected:
    // QOpenGLWidget makes its context current before this call, so a plain QPainter can draw here.
    void paintGL() override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
    }
};

} // namespace

// The parse panel over a browser page: which view a reply leads to, the
// log-in hand-off, the lists it fills and the request its Download sends.
class TestWebParsePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void parsedPageLandsInTheDownloadFolder();
    void sameAddressParsesOnce();
    void failedTransferIgnoresTheLateReply();
    void logIn_data();
    void logIn();
    void thumbnail_data();
    void thumbnail();
    void subtitleChoice_data();
    void subtitleChoice();
    void newPageReplacesTheLists();
    void headerShowsWhatThePageGave_data();
    void headerShowsWhatThePageGave();
    void headerReadsTheEnginesNumbers_data();
    void headerReadsTheEnginesNumbers();
    void videoWithoutQuality();
    void videosFirstForCorlimo();
    void shadowWholeOnceTheFormatsShow();
    void languageChangeRetranslates();
    void titleShowsAsTyped();
    void placeholderRowSendsABatch();
    void videoWithoutSoundRequest();
    void pageWithoutSoundOffersNoMp3_data();
    void pageWithoutSoundOffersNoMp3();
    void acceptedDiskWarningSendsNothing();

private:
    // A panel; with a path, parsing that page of the local server (one that
    // never answers unless the test routes it), otherwise waiting under id 0.
    WebParseWd *openPanel(const QString &path = QString());
    // Hands the panel a reply under the id it is waiting for right now. The id changes with each
    // new parse, so it is read at the time of the call.
    void feedPanel(WebParseWd *panel, const QString &text, int httpCode = 200);
    // True when the given block is the one on view and the blocks around it agree.
    static bool shows(WebParseWd *panel, QWidget *view);
    static QStringList comboTexts(const QComboBox *combo);
    // Selects the row with this quality text.
    static void check(WebParseWd *panel, const QString &quality);
    // The "[downloadInfo]" request that the next step logs.
    QJsonObject loggedRequest(const std::function<void()> &step);

    TestServer m_server;
    // Guarded, because a panel with a parent dies with that parent before cleanup runs; the
    // pointer is then null and deleting it does nothing.
    QPointer<WebParseWd> m_panel;
    // Library items by title, collected for the whole run. A later item with the same title
    // replaces the earlier one, so a test that looks here needs a title of its own.
    QMap<QString, LibraryItemPtr> m_announced;
};

void TestWebParsePanel::initTestCase()
{
    QVERIFY(m_server.start());
    // Pages that the tests answer themselves never answer from the server.
    m_server.setFallback(TestServer::Route::stalled());
    QVERIFY(DownloadFixture::setUp(m_server));
    QVERIFY(answerSearchesLocally());
    // Requests that the tests send create library items, but these are not to start downloading.
    // The one test that wants a real transfer lifts this for a moment.
    DataManage::instance()->setPauseNewItems(true);
    // With this object as context the lambda runs in the test's thread even if the signal comes
    // from another one. It may therefore run later, from the event loop, and a test has to wait
    // for its entry.
    connect(DataManage::instance(), &DataManage::sInsertLibraryItem, this,
            [this](LibraryItemPtr item) { m_announced.insert(item->title, item); });
}

void TestWebParsePanel::init()
{
    // Downloads are checked against this answer and not against the real disk, so a full machine
    // does not change the results.
    SearchRowHooks::setFreeSpaceProbe([](const QString &) { return true; });
    // Sending a request stores the chosen languages. Clearing them before each test keeps one
    // test's choice from deciding which entry the next test finds selected.
    Config::instance()->setSearchSubtitleLanguage(QString());
    Config::instance()->setSearchAudioTrackLanguage(QString());
}

void TestWebParsePanel::cleanup()
{
    // The panel goes first, while the hooks and the folder it may use are still those of the test.
    delete m_panel;
    SearchRowHooks::setFreeSpaceProbe({});
    // The folder hook of videoWithoutSoundRequest holds a reference to a local variable of that
    // test, so it must not outlive it.
    SearchRowHooks::setFolderDialog({});
    // Choosing a folder in the panel changes the global download folder. It is set back here so
    // that later tests save into the folder of the fixture again.
    StoragePath::instance()->setGlobalLocation(DownloadFixture::downloadFolder());
}

void TestWebParsePanel::cleanupTestCase()
{
    // The engine is told to stop and given up to five seconds to finish before the fixture, with
    // its server and folders, is taken down.
    Search::instance()->stop();
    Search::instance()->wait(5000);
    DownloadFixture::tearDown();
}

WebParseWd *TestWebParsePanel::openPanel(const QString &path)
{
    // The panel has no parent and is deleted by cleanup through m_panel. A second call in the same
    // test would overwrite the pointer and lose the first panel.
    m_panel = new WebParseWd;
    if (!path.isEmpty())
        m_panel->setUrl(m_server.url(path));
    return m_panel;
}

void TestWebParsePanel::feedPanel(WebParseWd *panel, const QString &text, int httpCode)
{
    // The slot is called directly and not through the engine's signal, so the panel has handled
    // the reply when this returns and can be checked without waiting.
    panel->onParseUtubedlUrl(panel->parseCallbackId(), httpCode, text, 0, 0);
}

bool TestWebParsePanel::shows(WebParseWd *panel, QWidget *view)
{
    // For the retry view, retryBlock must not be hidden while the other two must be. isHidden
    // tells the explicit state, so this also works for a panel that is not on screen, where
    // isVisible would be false for all of them.
    for (QWidget *block : {part(panel, "loadingBlock"), part(panel, "retryBlock"), part(panel, "detailBlock")}) {
        if (block->isHidden() == (block == view))
            return false;
    }
    // mainBlock accompanies the detail view: it is expected to be shown with detailBlock and
    // hidden with the other two.
    return part(panel, "mainBlock")->isHidden() == (view != part(panel, "detailBlock"));
}

QStringList TestWebParsePanel::comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void TestWebParsePanel::check(WebParseWd *panel, const QString &quality)
{
    // The group holds the buttons, while the quality belongs to the row around each button, hence
    // the step to the parent. If no row matches, the selection stays as it was, so a misspelt
    // quality shows up later as a wrong request.
    for (QAbstractButton *b : panel->qualityGroup()->buttons()) {
        if (qobject_cast<SearchListItemQualityWd *>(b->parentWidget())->getQuality() == quality)
            b->setChecked(true);
    }
}

QJsonObject TestWebParsePanel::loggedRequest(const std::function<void()> &step)
{
    // A message handler is a plain function pointer, so the lambda cannot capture anything. The
    // list is static for that reason and is emptied before each use.
    static QStringList logged;
    logged.clear();
    // The prefix with its blank is 15 characters long, so mid(15) leaves the bare JSON. While this
    // handler is installed, other messages are dropped.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (m.startsWith(QLatin1String("[downloadInfo] ")))
            logged << m.mid(15);
    });
    step();
    // Only messages logged during the step itself are caught. A request that was logged later,
    // from the event loop, would be missed.
    qInstallMessageHandler(previous);
    // No request and more than one both give an empty object. Tests that expect nothing to be sent
    // check for it, and tests that read fields fail on it.
    if (logged.size() != 1)
        return QJsonObject();
    return QJsonDocument::fromJson(logged.first().toUtf8()).object();
}

void TestWebParsePanel::sameAddressParsesOnce()
{
    // The route never answers, so the first parse is still under way when the same address comes
    // again.
    WebParseWd *panel = openPanel(QStringLiteral("/stalled"));
    QVERIFY(panel->isVisible());
    QVERIFY(shows(panel, part(panel, "loadingBlock")));
    const int id = panel->parseCallbackId();
    QVERIFY(id > 0);
    // Hiding the panel makes the difference visible: the known address neither shows it again nor
    // gives it a new id.
    panel->hide();
    panel->setUrl(m_server.url(QStringLiteral("/stalled")));
    QVERIFY(panel->isHidden());
    QCOMPARE(panel->parseCallbackId(), id);
    // Another page parses under a new id.
    panel->setUrl(m_server.url(QStringLiteral("/stalled?other")));
    QVERIFY(panel->isVisible());
    QVERIFY(panel->parseCallbackId() != id);
}

void TestWebParsePanel::failedTransferIgnoresTheLateReply()
{
    WebParseWd *panel = openPanel(QStringLiteral("/stalled"));
    // The id is kept in a variable, because the panel forgets its own after the failure and the
    // late reply must still arrive under the old one.
    const int id = panel->parseCallbackId();
    const QString good = reply({audio("mp3", "128k", "a")}, {});
    // Another panel's reply changes nothing.
    panel->onParseUtubedlUrl(id + 1000, 200, good, 0, 0);
    QVERIFY(shows(panel, part(panel, "loadingBlock")));
    panel->onParseUtubedlUrl(id, 404, QString(), 0, 0);
    // With -1 as its id the panel matches no running parse, so the good reply that comes next
    // under the old id changes neither the view nor the list of rows.
    QCOMPARE(panel->parseCallbackId(), -1);
    QVERIFY(shows(panel, part(panel, "retryBlock")));
    panel->onParseUtubedlUrl(id, 200, good, 0, 0);
    QVERIFY(shows(panel, part(panel, "retryBlock")));
    QVERIFY(panel->qualityGroup()->buttons().isEmpty());
    // Retry parses again under a new id; a reply without formats, a broken
    // one and an error code each end in the failure view.
    const QStringList failures{reply({}, {}), QStringLiteral("{broken"), failure(QStringLiteral("2001"))};
    for (const QString &text : failures) {
        // Retry has to leave the failure view and set a new id at once, since feedPanel takes the
        // id from the panel right afterwards.
        part<QPushButton>(panel, "searchItemRetryBtn")->click();
        QVERIFY(panel->parseCallbackId() > 0);
        QVERIFY(shows(panel, part(panel, "loadingBlock")));
        feedPanel(panel, text);
        QVERIFY2(shows(panel, part(panel, "retryBlock")), qPrintable(text));
    }
    part<QPushButton>(panel, "searchItemRetryBtn")->click();
    // After three failures in a row a good reply still opens the details: a failure leaves nothing
    // behind that blocks the next parse.
    feedPanel(panel, good);
    QVERIFY(shows(panel, part(panel, "detailBlock")));
}

void TestWebParsePanel::logIn_data()
{
    // A log-in path that starts with a slash is completed to an address of the local server and
    // others are used as they stand. An empty source stands for the panel's own page.
    QTest::addColumn<QString>("loginPath");
    QTest::addColumn<QString>("sourceUrl");
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("web addresses") << "/login" << "" << true;
    QTest::newRow("script log-in page") << "javascript:alert(1)" << "" << false;
    QTest::newRow("file log-in page") << "file:///etc/passwd" << "" << false;
    QTest::newRow("source without host") << "/login" << "https://" << false;
    QTest::newRow("ftp source") << "/login" << "ftp://127.0.0.1/x" << false;
}

// A site that wants a log-in: the panel waits while the log-in page opens
// and takes the reply of the parse that follows it.
void TestWebParsePanel::logIn()
{
    QFETCH(QString, loginPath);
    QFETCH(QString, sourceUrl);
    QFETCH(bool, handedOver);
    const QString login = loginPath.startsWith(QLatin1Char('/')) ? m_server.url(loginPath) : loginPath;
    // The accepted case needs a real parse, since its id is followed through the log-in below. The
    // refused ones end at the first reply, for which the waiting id 0 will do.
    WebParseWd *panel = openPanel(handedOver ? QStringLiteral("/stalled") : QString());
    const QString source = sourceUrl.isEmpty() ? m_server.url(QStringLiteral("/stalled")) : sourceUrl;
    const int id = panel->parseCallbackId();
    CefCookiesManage *cookies = CefCookiesManage::instance();
    QSignalSpy opened(cookies, &CefCookiesManage::toWebLogin);
    const QJsonObject code{{"error", "100032"}, {"redirect_url", login}, {"source_url", source}};
    feedPanel(panel, QString::fromUtf8(QJsonDocument(QJsonObject{{"code", code}}).toJson()));
    if (!handedOver) {
        // A refused address must not reach the browser at all. The panel ends in the failure view
        // and does not wait for a log-in that cannot happen.
        QCOMPARE(opened.count(), 0);
        QVERIFY(shows(panel, part(panel, "retryBlock")));
        return;
    }
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(), login);
    // The record is filed under the host of the source page, not of the log-in page. It carries
    // the id of the waiting parse, which ties the later result to this panel.
    const QSharedPointer<SiteCookieRecord> record = cookies->getCookieInfo(CefCookiesManage::hostOrText(source));
    QCOMPARE(record->param(), QStringLiteral("0;0"));
    QCOMPARE(record->op(), 8);
    QCOMPARE(record->callbackId(), id);
    // The record belongs to a manager shared by the whole process, so its operation is reset here
    // and not left set after the test.
    record->resetOperation();
    QVERIFY(shows(panel, part(panel, "loadingBlock")));

    // After the log-in the engine parses again under a new id.
    emit Zarovudoridera::instance()->sResetParseCallbackIdChange(id + 500, id + 1);
    // The signal carries the new id first and the old one second. This one named id + 1 as the old
    // id, which belongs to another parse, so the panel keeps its own.
    QCOMPARE(panel->parseCallbackId(), id);
    emit Zarovudoridera::instance()->sResetParseCallbackIdChange(id + 500, id);
    // The old id matched this time, so the panel waits under the new one and accepts the reply
    // that comes with it.
    QCOMPARE(panel->parseCallbackId(), id + 500);
    panel->onParseUtubedlUrl(id + 500, 200, reply({audio("mp3", "128k", "a")}, {}), 0, 0);
    QVERIFY(shows(panel, part(panel, "detailBlock")));
}

void TestWebParsePanel::thumbnail_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    // The width follows from the height of 90. For 1280 x 720 the factor is 1/8, giving 160 and no
    // margin. For 90 x 160 it is 0.5625, giving 50 after cutting the fraction and (160 - 50) / 2 =
    // 55 on the left. For 400 x 200 it is 0.45, giving 180, so (160 - 180) / 2 = -10: ten pixels
    // are cut off on either side.
    QTest::newRow("1280 x 720") << QSize(1280, 720) << 0 << 160;
    QTest::newRow("90 x 160") << QSize(90, 160) << 55 << 50;
    QTest::newRow("400 x 200") << QSize(400, 200) << -10 << 180;
}

// The picture is scaled to 90 pixels high and centred on a grey 160 x 90
// canvas; the left tenth of each picture is green, the rest red.
void TestWebParsePanel::thumbnail()
{
    QFETCH(QSize, picture);
    QFETCH(int, left);
    QFETCH(int, width);
    WebParseWd *panel = openPanel();
    feedPanel(panel, reply({audio("mp3", "128k", "a")}, {}));
    const int id = panel->imageRequestId();
    // The reply makes the panel ask for its picture; the id of that request decides which of the
    // pictures below it takes.
    QVERIFY(id >= 0);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The painter is a temporary and ends with this statement, so the drawing is finished before
    // the image is sent.
    QPainter(&image).fillRect(0, 0, picture.width() / 10, picture.height(), Qt::green);
    // A stale id and a null picture leave the placeholder.
    emit Search::instance()->sUpdateImage(id + 1, image);
    emit Search::instance()->sUpdateImage(id, QImage());
    // The size is enough to recognise the placeholder here, since a picture that had been taken
    // would sit on the canvas of 160 x 90.
    QCOMPARE(part<QLabel>(panel, "searchItemSnapshot")->pixmap(Qt::ReturnByValue).size(),
             QPixmap(QStringLiteral(":/image/downloading_picture.png")).size());
    emit Search::instance()->sUpdateImage(id, image);
    const QImage shown = part<QLabel>(panel, "searchItemSnapshot")->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(shown.size(), QSize(160, 90));
    const QColor grey(247, 247, 247);
    // Samples are taken from the middle row, where the picture covers the full height whatever its
    // shape.
    const auto at = [&](int x) { return shown.pixelColor(x, 45); };
    // Just the tall picture has margins to check: columns 54 and 105 lie directly beside its 50
    // pixels.
    if (left > 0) {
        QCOMPARE(at(left - 1), grey);
        QCOMPARE(at(left + width), grey);
    }
    // The samples keep a pixel or two away from the edges, where scaling may blend colours. For
    // 400 x 200 the stripe ends at -10 + 18 = 8, so column 1 is green, column 10 is red and column
    // 158 stands for the cut right side. For 90 x 160 the columns are 56, 62 and 103.
    const int stripeEnd = left + width / 10;
    QCOMPARE(at(qMax(0, left) + 1), QColor(Qt::green));
    QCOMPARE(at(stripeEnd + 2), QColor(Qt::red));
    QCOMPARE(at(qMin(159, left + width - 1) - 1), QColor(Qt::red));
}

void TestWebParsePanel::subtitleChoice_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<bool>("withEnglish");
    QTest::addColumn<QString>("current");
    // The remembered abbreviation is matched without regard to case, and "None" is a choice to be
    // remembered like a language. Without a match English is taken, and where the page has no
    // English either, the first language of the list.
    QTest::newRow("remembered DE") << "DE" << true << "German";
    QTest::newRow("remembered None") << "None" << true << "None";
    QTest::newRow("nothing remembered") << "" << true << "English";
    QTest::newRow("remembered it") << "it" << true << "English";
    QTest::newRow("no English, no match") << "it" << false << "French";
}

void TestWebParsePanel::subtitleChoice()
{
    QFETCH(QString, remembered);
    QFETCH(bool, withEnglish);
    QFETCH(QString, current);
    Config::instance()->setSearchSubtitleLanguage(remembered);
    // The page names French, English and German in this order, while the drop-down is expected to
    // show None, English, French, German: the panel sorts and does not keep the page's order.
    QJsonArray subtitles{QJsonObject{{"abbr", "fr"}, {"showname", "French"}, {"url", "s-fr"}}};
    if (withEnglish)
        subtitles.append(QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "s-en"}});
    subtitles.append(QJsonObject{{"abbr", "de"}, {"showname", "German"}, {"url", "s-de"}});
    WebParseWd *panel = openPanel();
    feedPanel(panel, reply({audio("mp3", "128k", "a")}, {}, subtitles));
    const QComboBox *combo = part<QComboBox>(panel, "subtitlesCombo");
    QStringList expected{QStringLiteral("None")};
    if (withEnglish)
        expected << QStringLiteral("English");
    expected << QStringLiteral("French") << QStringLiteral("German");
    QCOMPARE(comboTexts(combo), expected);
    QCOMPARE(combo->currentText(), current);
    QVERIFY(!combo->isHidden());
    QVERIFY(!part<QLabel>(panel, "subtitleLab")->isHidden());
    // "None" exists in the drop-down alone, so the list of entries is one shorter. An index of the
    // drop-down is therefore one ahead of the matching entry.
    QCOMPARE(panel->subtitleEntries().size(), expected.size() - 1);
}

// A second page in the same panel: its lists replace those of the first,
// the first page's rows are gone and out of the group.
namespace {

// A reply whose page information holds the given members.
QString replyWithInfo(const QString &formats, const QJsonObject &info)
{
    // Reading a nested object out of QJsonObject gives a copy, so the changed data has to be
    // inserted into the root again. The given information replaces the old one as a whole; members
    // are not merged.
    QJsonObject root = QJsonDocument::fromJson(formats.toUtf8()).object();
    QJsonObject data = root.value("data").toObject();
    data.insert("info", info);
    root.insert("data", data);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

} // namespace

void TestWebParsePanel::headerShowsWhatThePageGave_data()
{
    QTest::addColumn<QString>("viewCount");
    QTest::addColumn<QString>("published");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("views"); // empty: the line is hidden
    QTest::newRow("everything") << "1.2M" << "3 weeks ago" << "12:48" << "1.2M views - 3 weeks ago";
    // The separator appears between two parts and not beside a single one, and the word "views"
    // goes away together with the count.
    QTest::newRow("no count") << "" << "3 weeks ago" << "12:48" << "3 weeks ago";
    QTest::newRow("no date, no length") << "1.2M" << "" << "" << "1.2M views";
    QTest::newRow("nothing") << "" << "" << "" << "";
    // A blank counts as missing, so it leaves neither a lone separator nor an empty badge.
    QTest::newRow("blanks") << " " << " " << " " << "";
}

void TestWebParsePanel::headerShowsWhatThePageGave()
{
    QFETCH(QString, viewCount);
    QFETCH(QString, published);
    QFETCH(QString, duration);
    QFETCH(QString, views);
    WebParseWd *panel = openPanel();
    // A page with everything first: nothing of it may stay.
    feedPanel(panel, replyWithInfo(reply({audio("mp3", "128k", "a")}, {}),
                                   {{"view_count", "9"}, {"publishedAt", "today"}, {"duration", "01:00"}}));
    feedPanel(panel, replyWithInfo(reply({audio("mp3", "128k", "a")}, {}),
                                   {{"title", "t"}, {"view_count", viewCount}, {"publishedAt", published},
                                    {"duration", duration}}));
    auto *line = part<QLabel>(panel, "searchViewsLabel");
    // A hidden line is not compared any further, as its leftover text is not seen. Hiding matters
    // most in the "nothing" rows, since the page before had filled the line.
    QCOMPARE(line->isHidden(), views.isEmpty());
    if (!views.isEmpty())
        QCOMPARE(line->text(), views);
    QCOMPARE(part<QLabel>(panel, "searchItemDuration")->isHidden(), duration.trimmed().isEmpty());
}

void TestWebParsePanel::headerReadsTheEnginesNumbers_data()
{
    // JSON numbers are doubles, so the columns are doubles too and reach the panel as numbers, not
    // as text.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("viewCount");
    QTest::addColumn<QString>("duration"); // empty: no badge
    QTest::addColumn<QString>("views");    // empty: the line is hidden
    // 307 seconds are 5 * 60 + 7, shown as 05:07. 3725 are 3600 + 2 * 60 + 5, shown as 01:02:05
    // with the hours added. The count 1250 becomes 1.2K. A length of 0.4 has no whole second and
    // gives no badge.
    QTest::newRow("minutes, thousands") << 307.0 << 1250.0 << "05:07" << "1.2K views - today";
    QTest::newRow("hours, millions") << 3725.0 << 104000000.0 << "01:02:05" << "104M views - today";
    QTest::newRow("under a second, a few") << 0.4 << 7.0 << "" << "7 views - today";
    // The engine's 0: the page named neither.
    QTest::newRow("unknown") << 0.0 << 0.0 << "" << "today";
}

// The generic parser answers with numbers where other sources give text.
void TestWebParsePanel::headerReadsTheEnginesNumbers()
{
    QFETCH(double, seconds);
    QFETCH(double, viewCount);
    QFETCH(QString, duration);
    QFETCH(QString, views);
    WebParseWd *panel = openPanel();
    feedPanel(panel, replyWithInfo(reply({audio("mp3", "128k", "a")}, {}),
                                   {{"title", "t"}, {"view_count", viewCount}, {"publishedAt", "today"},
                                    {"duration", seconds}}));
    auto *badge = part<QLabel>(panel, "searchItemDuration");
    QCOMPARE(badge->isHidden(), duration.isEmpty());
    // The badge has to be empty as well as hidden, so its text is compared in the hidden case too.
    QCOMPARE(badge->text(), duration);
    QCOMPARE(part<QLabel>(panel, "searchViewsLabel")->text(), views);
}

void TestWebParsePanel::videoWithoutQuality()
{
    WebParseWd *panel = openPanel();
    feedPanel(panel, reply({}, {video("mp4", "720p", "v1"), video("mp4", "", "v2")}));
    QStringList shown;
    for (SearchListItemQualityWd *row : panel->findChildren<SearchListItemQualityWd *>()) {
        // A page without audios gets mp3 rows that the panel adds itself. Type 2 picks the rows
        // made from the page's videos.
        if (row->getType() != 2)
            continue;
        auto *quality = row->findChild<QLabel *>(QStringLiteral("qualityLabel"));
        // What the page left out is not shown as a gap.
        QCOMPARE(quality->isHidden(), row->getQuality().isEmpty());
        shown << row->getQuality();
    }
    // The video without a quality keeps its row and its place after the first one; its label is
    // merely hidden.
    QCOMPARE(shown, (QStringList{"720p", ""}));
}

void TestWebParsePanel::newPageReplacesTheLists()
{
    WebParseWd *panel = openPanel();
    const QJsonArray subtitles{QJsonObject{{"abbr", "en"}, {"showname", "English"}, {"url", "s-en"}}};
    // The first two tracks differ in the case of their format and in language, but share format
    // and bit rate. They become one row, which together with the webm and the mp4 row makes three.
    feedPanel(panel, reply({audio("m4a", "128k", "t1", "English original"), audio("M4A", "128k", "t2", "French"),
                            audio("webm", "160k", "t3", "German")},
                           {video("mp4", "720p", "v")}, subtitles));
    // One row for the m4a tracks, every track in the drop-down.
    QCOMPARE(panel->qualityGroup()->buttons().size(), 3);
    QCOMPARE(comboTexts(part<QComboBox>(panel, "audioTrackCom")),
             (QStringList{"English original", "French", "German"}));
    QCOMPARE(part<QComboBox>(panel, "audioTrackCom")->currentText(), QStringLiteral("English original"));
    QVERIFY(!part(panel, "audioTrackWd")->isHidden());
    // These pointers are kept for comparison alone. The rows behind them are gone after the next
    // page, so they must not be followed.
    const QList<QAbstractButton *> firstRows = panel->qualityGroup()->buttons();
    QCOMPARE(panel->findChildren<SearchListItemQualityWd *>().size(), 3);

    // A new address starts a new parse with its own id, and the reply below arrives under that.
    // This page has pictures but no formats, which still counts as a result and not as a failure.
    panel->setUrl(m_server.url(QStringLiteral("/stalled?second")));
    feedPanel(panel, reply({}, {}, {}, {QJsonObject{{"url", "i"}}}));
    QVERIFY(shows(panel, part(panel, "detailBlock")));
    // Only the two placeholder rows remain; "320k" is checked.
    QCOMPARE(panel->qualityGroup()->buttons().size(), 2);
    QCOMPARE(panel->findChildren<SearchListItemQualityWd *>().size(), 2);
    for (QAbstractButton *old : firstRows)
        QVERIFY(!panel->qualityGroup()->buttons().contains(old));
    auto *checked = qobject_cast<SearchListItemQualityWd *>(panel->qualityGroup()->checkedButton()->parentWidget());
    QCOMPARE(checked->getQuality(), QStringLiteral("320k"));
    QVERIFY(part<QComboBox>(panel, "subtitlesCombo")->isHidden());
    // Both drop-downs have to be emptied and not just hidden, or a request for this page could
    // pick up a track or subtitle of the first one.
    QCOMPARE(part<QComboBox>(panel, "subtitlesCombo")->count(), 0);
    QVERIFY(part<QLabel>(panel, "subtitleLab")->isHidden());
    QCOMPARE(part<QComboBox>(panel, "audioTrackCom")->count(), 0);
    QVERIFY(part(panel, "audioTrackWd")->isHidden());

    // With the brand's mp4 preference the last placeholder row is checked.
    AppInfo::instance()->setUseMP4ForTest(1);
    panel->setUrl(m_server.url(QStringLiteral("/stalled?third")));
    feedPanel(panel, reply({}, {}, {}, {QJsonObject{{"url", "i"}}}));
    // The preference is needed while the reply is handled, as the row is checked there. It is put
    // back before the comparisons, because a failing one returns from the test at once and cleanup
    // does not reset it.
    AppInfo::instance()->setUseMP4ForTest(-1);
    checked = qobject_cast<SearchListItemQualityWd *>(panel->qualityGroup()->checkedButton()->parentWidget());
    QCOMPARE(checked->getQuality(), QStringLiteral("128k"));
}

// The panel lies over a page with its shadow outside its own rectangle;
// the formats it shows after a parse must not leave the shadow beside them
// unpainted.
void TestWebParsePanel::shadowWholeOnceTheFormatsShow()
{
    QWidget page;
    page.resize(640, 560);
    // Under it a view drawn on the graphics card, as the browser's page is.
    auto *view = new WhiteGlView(&page);
    view->setGeometry(page.rect());
    auto *panel = new WebParseWd(&page);
    // The page owns this panel and lives on the stack, so the panel is gone when cleanup runs and
    // the guarded pointer is null by then.
    m_panel = panel;
    panel->setGeometry(40, 40, 538, 475);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(TextFit::settleLayouts(&page));
    // Delivers the pending repaints now, so the panel is fully painted in its loading state before
    // the formats change it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

    feedPanel(panel, reply({audio("mp3", "", "a")}, {video("mp4", "720p", "v1"), video("mp4", "360p", "v2")}));
    QVERIFY(shows(panel, part(panel, "detailBlock")));
    // The changes paint as the event loop would paint them, part by part.
    QVERIFY(TextFit::settleLayouts(&page));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

    // The picture is taken from the screen. Grabbing the widget would paint it afresh as a whole
    // and so cover up a part that the partial repaint had left out.
    const QImage screen = page.screen()->grabWindow(page.winId()).toImage();
    // Widget positions are in logical pixels and the screenshot is in device pixels. The panel's
    // right edge is 40 + 538 - 1 = 577, so the sampled column is 580 at a scale of 1 and 1160 at a
    // scale of 2.
    const qreal scale = screen.devicePixelRatio();
    // Three pixels right of the panel, down its whole right side but for
    // the rounded corners: as dark at every height.
    const int x = qRound((panel->geometry().right() + 3) * scale);
    int lightest = 0;
    int darkest = 255;
    // The heights run from 60 to 493, leaving out 20 pixels at the top and about as many at the
    // bottom for the corners.
    for (int y = panel->geometry().top() + 20; y < panel->geometry().bottom() - 20; ++y) {
        const int grey = qGray(screen.pixel(x, qRound(y * scale)));
        lightest = qMax(lightest, grey);
        darkest = qMin(darkest, grey);
    }
    // The page is white, 255, so a darkest value near that means the column holds no shadow.
    // Without this check an evenly missing shadow would pass the next one.
    QVERIFY2(darkest < 250, "no shadow at all");
    // One unpainted stretch shows the white page and drives the lightest value up, while an intact
    // shadow varies by a few steps at most.
    QVERIFY2(lightest - darkest <= 6, qPrintable(QStringLiteral("shadow from %1 to %2").arg(darkest).arg(lightest)));
}

void TestWebParsePanel::videosFirstForCorlimo()
{
    AppInfo::instance()->setAppNameForTest(QStringLiteral("Corlimo"));
    WebParseWd *panel = openPanel();
    feedPanel(panel, reply({audio("mp3", "128k", "a")}, {video("mp4", "720p", "v")}));
    // Reset as soon as the panel has arranged itself and before the first check, since a failed
    // check leaves the test and the cleanup of this class does not touch the name.
    AppInfo::instance()->setAppNameForTest(QString());
    QLayout *columns = part(panel, "qualityWd")->layout();
    QVERIFY(columns->itemAt(0)->widget()->findChild<SearchListItemVideoWd *>());
    QVERIFY(columns->itemAt(1)->widget()->findChild<SearchListItemAudioWd *>());
    auto *checked = qobject_cast<SearchListItemQualityWd *>(panel->qualityGroup()->checkedButton()->parentWidget());
    // The check mark follows the column order: the video row is selected here although the page
    // offers an mp3.
    QCOMPARE(checked->getType(), 2);
}

void TestWebParsePanel::languageChangeRetranslates()
{
    WebParseWd *panel = openPanel();
    feedPanel(panel, reply({audio("mp3", "128k", "a")}, {}));
    panel->setTitle(QStringLiteral("Kept title"));
    auto *change = part<QPushButton>(panel, "searchItemChangeBtn");
    QCOMPARE(change->text(), QStringLiteral("Change "));
    // No translator is installed; the event alone makes the panel set its texts again. The form's
    // text ends in a blank and the one set in code does not, which proves that the handler ran.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel, &languageChange);
    QCOMPARE(change->text(), QStringLiteral("Change"));
    // The title comes from the page and not from the translations, so the event must not reset it.
    QCOMPARE(part<QLabel>(panel, "searchItemTitle")->text(), QStringLiteral("Kept title"));
    QCOMPARE(part<QLabel>(panel, "mp3BtnIcon_2")->text(), QStringLiteral("Download"));
}

void TestWebParsePanel::titleShowsAsTyped()
{
    // A page's title is text, in the panel and in its rich-text tool tip.
    const QString title = QStringLiteral("<b>Rock</b> & Roll <3 &amp; more");
    WebParseWd *panel = openPanel();
    panel->setTitle(title);
    auto *label = part<QLabel>(panel, "searchItemTitle");
    // The title mixes a real tag, a bare ampersand, an open angle bracket and an entity spelled
    // out. The last one must still read "&amp;" and not shrink to a single character.
    QCOMPARE(shownText(label), title);
    QCOMPARE(plainText(label->toolTip()), title);
}

void TestWebParsePanel::placeholderRowSendsABatch()
{
    Config::instance()->setSearchSubtitleLanguage(QStringLiteral("kept"));
    // The page address matters here, because the item's icon address is built from its host: path
    // and query go and /favicon.ico takes their place.
    WebParseWd *panel = openPanel(QStringLiteral("/stalled/page?v=1"));
    const QJsonObject info{{"title", "  Placeholder \n page "}, {"duration", "3:07"}, {"thumbnail", "t.jpg"}};
    const QJsonObject data{{"info", info}, {"videos", QJsonArray{video("mp4", "720p", "v")}}};
    feedPanel(panel, QString::fromUtf8(QJsonDocument(QJsonObject{{"code", QJsonObject{{"error", "0000"}}},
                                                                 {"data", data}})
                                           .toJson()));
    // Blanks at the ends are removed, and the run of blank, line break and blank inside becomes a
    // single blank.
    QCOMPARE(panel->titleText(), QStringLiteral("Placeholder page"));
    // The reply has a video and no audio, so the 320k row is one that the panel added itself and
    // has no link of its own.
    check(panel, QStringLiteral("320k"));
    QSignalSpy hidden(panel, &WebParseWd::sHideWd);
    const QJsonObject logged = loggedRequest([&] { part<QPushButton>(panel, "searchItemQualityDownloadBtn")->click(); });
    QCOMPARE(hidden.count(), 1);
    // Such a row sends no single download request. The panel still closes, and the work shows up
    // as a library item.
    QVERIFY(logged.isEmpty());
    // The item is announced through a signal that may arrive from the event loop, so the test
    // waits for it under the cleaned title.
    QTRY_VERIFY(m_announced.contains(QStringLiteral("Placeholder page")));
    const LibraryItemPtr item = m_announced.value(QStringLiteral("Placeholder page"));
    QCOMPARE(item->favicon, m_server.url(QStringLiteral("/favicon.ico")));
    // The row's text "320k" arrives as the number 320, and the kind of output is part of the
    // item's source address.
    QCOMPARE(item->quality, 320);
    QVERIFY2(item->sourceUrl.contains(QLatin1String("type*music")), qPrintable(item->sourceUrl));
    QCOMPARE(item->format, QStringLiteral("mp3"));
    // The remembered choices stay on this path.
    QCOMPARE(Config::instance()->getSearchSubtitleLanguage(), QStringLiteral("kept"));
}

void TestWebParsePanel::videoWithoutSoundRequest()
{
    WebParseWd *panel = openPanel();
    // The video has no sound and names a separate sound address, while the page also offers two
    // audio tracks in different languages. The request below shows which of them is used.
    feedPanel(panel, reply({audio("m4a", "128k", "http://cdn/a1", "English original"),
                            audio("m4a", "128k", "http://cdn/a2", "French")},
                           {video("mp4", "1080p", "http://cdn/v", false, "http://cdn/sep")}, {}, {},
                           QJsonObject{{"album", "B"}}));
    check(panel, QStringLiteral("1080p"));
    // A folder of the panel's own: the chooser answers at once.
    const QString chosen = QDir::homePath() + QStringLiteral("/Chosen");
    QVERIFY(QDir().mkpath(chosen));
    SearchRowHooks::setFolderDialog([&](QWidget *, const QString &, const QString &) { return chosen; });
    part<QPushButton>(panel, "searchItemChangeBtn")->click();
    // The folder is handed in without a slash at the end and kept with one.
    QCOMPARE(panel->saveFolder(), chosen + QLatin1Char('/'));
    // The chosen folder became the download folder: nothing of its own.
    QVERIFY(!panel->customLocationSet());

    // The two tracks share one audio row but are separate entries in the drop-down; index 1 is the
    // French one.
    part<QComboBox>(panel, "audioTrackCom")->setCurrentIndex(1);
    const QJsonObject request = loggedRequest([&] { panel->onSearchItemQualityDownloadBtnClicked(); });
    QCOMPARE(request.value("ext").toString(), QStringLiteral("mp4"));
    QCOMPARE(request.value("downloadUrl").toString(), panel->url());
    // The location is empty because the chosen folder has become the global one. The request then
    // leaves the folder to the general setting.
    QCOMPARE(request.value("saveLocation").toString(), QString());
    QCOMPARE(request.value("totalSize").toInt(), 0);
    const QJsonObject downloadInfo = request.value("downloadInfo").toObject();
    // The value is 3 here, where a video and an audio link go out together, and 2 in
    // pageWithoutSoundOffersNoMp3, where the silent video is requested.
    QCOMPARE(downloadInfo.value("bit").toInt(), 3);
    QCOMPARE(downloadInfo.value("video").toObject(),
             (QJsonObject{{"link", "http://cdn/v"}, {"quality", 1080}}));
    // The sound comes from the track picked in the drop-down, not from the separate address the
    // video names.
    QCOMPARE(downloadInfo.value("audio").toObject(), (QJsonObject{{"link", "http://cdn/a2"}, {"quality", 0}}));
    QCOMPARE(downloadInfo.value("meta").toObject().value("album").toString(), QStringLiteral("B"));
    // The chosen track is remembered by its name when the request goes out. The page had no
    // subtitles, so nothing is stored for them.
    QCOMPARE(Config::instance()->getSearchAudioTrackLanguage(), QStringLiteral("French"));
    QCOMPARE(Config::instance()->getSearchSubtitleLanguage(), QString());
}

void TestWebParsePanel::pageWithoutSoundOffersNoMp3_data()
{
    QTest::addColumn<QJsonArray>("videos");
    QTest::addColumn<bool>("mp3Offered");
    // The fourth argument of video() tells whether the video has sound, and the fifth gives the
    // address of sound kept apart. Either source of sound is enough for mp3 rows, and so is one
    // video among several.
    QTest::newRow("video with sound") << QJsonArray{video("mp4", "720p", "http://cdn/v")} << true;
    QTest::newRow("sound apart") << QJsonArray{video("mp4", "720p", "http://cdn/v", false, "http://cdn/a")} << true;
    QTest::newRow("no sound") << QJsonArray{video("mp4", "720p", "http://cdn/v", false)} << false;
    QTest::newRow("one of two with sound")
        << QJsonArray{video("mp4", "720p", "http://cdn/v", false), video("mp4", "360p", "http://cdn/w")} << true;
}

// A page without audios of its own: its mp3 rows convert the video and the
// 320k one is checked, unless no video has sound to convert; then no mp3 is
// offered and Download takes the video.
void TestWebParsePanel::pageWithoutSoundOffersNoMp3()
{
    QFETCH(QJsonArray, videos);
    QFETCH(bool, mp3Offered);
    WebParseWd *panel = openPanel();
    feedPanel(panel, reply({}, videos));
    QVERIFY(shows(panel, part(panel, "detailBlock")));
    int mp3Rows = 0;
    for (QAbstractButton *b : panel->qualityGroup()->buttons())
        mp3Rows += qobject_cast<SearchListItemQualityWd *>(b->parentWidget())->getOutputExt() == QLatin1String("mp3");
    QCOMPARE(mp3Rows, mp3Offered ? 2 : 0);
    // With nothing to convert, the whole audio column is missing and not just empty.
    QCOMPARE(bool(panel->findChild<SearchListItemAudioWd *>()), mp3Offered);
    QVERIFY(part(panel, "audioTrackWd")->isHidden());
    auto *checked = qobject_cast<SearchListItemQualityWd *>(panel->qualityGroup()->checkedButton()->parentWidget());
    if (mp3Offered) {
        QCOMPARE(checked->getOutputExt(), QStringLiteral("mp3"));
        QCOMPARE(checked->getQuality(), QStringLiteral("320k"));
        return;
    }
    // With no mp3 row to prefer, the selection falls on the video, so Download works without a
    // further click.
    QCOMPARE(checked->getType(), 2);
    QCOMPARE(checked->getQuality(), QStringLiteral("720p"));
    const QJsonObject request = loggedRequest([&] { panel->onSearchItemQualityDownloadBtnClicked(); });
    QCOMPARE(request.value("ext").toString(), QStringLiteral("mp4"));
    const QJsonObject downloadInfo = request.value("downloadInfo").toObject();
    QCOMPARE(downloadInfo.value("bit").toInt(), 2);
    QCOMPARE(downloadInfo.value("video").toObject(), (QJsonObject{{"link", "http://cdn/v"}, {"quality", 720}}));
}

void TestWebParsePanel::acceptedDiskWarningSendsNothing()
{
    WebParseWd *panel = openPanel();
    feedPanel(panel, reply({audio("mp3", "128k", "http://cdn/a")}, {}));
    // A sent request would overwrite this value with the page's own track, so finding it unchanged
    // at the end proves that the download path was not taken.
    Config::instance()->setSearchAudioTrackLanguage(QStringLiteral("kept"));
    SearchRowHooks::setFreeSpaceProbe([](const QString &) { return false; });
    // The probe reports too little space and the question is answered with yes. That leads to the
    // settings page and closes the panel, and the download is dropped rather than sent anyway.
    SearchRowHooks::setDiskFullQuestion([](QWidget *) { return true; });
    QSignalSpy hidden(panel, &WebParseWd::sHideWd);
    QSignalSpy settings(Pages::instance(), &Pages::sShowSettingPage);
    const QJsonObject logged = loggedRequest([&] { panel->onSearchItemQualityDownloadBtnClicked(); });
    // The cleanup of this class does not reset the question hook, so it is done here, before the
    // first check that could leave the test.
    SearchRowHooks::setDiskFullQuestion({});
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(settings.count(), 1);
    QVERIFY(logged.isEmpty());
    QCOMPARE(Config::instance()->getSearchAudioTrackLanguage(), QStringLiteral("kept"));
}

// The engine parses a page of the local server; the chosen source is
// downloaded into the download folder and the log keeps no signed query.
void TestWebParsePanel::parsedPageLandsInTheDownloadFolder()
{
    // The two files differ in size, so the size of the new file tells which source was saved.
    const QByteArray large(64 * 1024, 'L');
    const QByteArray small(16 * 1024, 's');
    m_server.setRoute(QStringLiteral("/media/p720.mp4"), TestServer::Route::text(large, "video/mp4"));
    m_server.setRoute(QStringLiteral("/media/p360.mp4"), TestServer::Route::text(small, "video/mp4"));
    m_server.setRoute(QStringLiteral("/watch/panel"),
                      TestServer::Route::text("<html><head><title>Panel page</title></head><body><video>"
                                              "<source src=\"/media/p720.mp4\" size=\"720\">"
                                              "<source src=\"/media/p360.mp4?sig=secret\" size=\"360\"></video>"
                                              "</body></html>",
                                              "text/html"));
    // New items may start from here on. The pause comes back right after the click, when the
    // request has already been handed over, so the items of later tests stay idle.
    DataManage::instance()->setPauseNewItems(false);
    WebParseWd *panel = openPanel(QStringLiteral("/watch/panel"));
    // This reply comes from the engine and not from feedPanel, so it takes its time and needs the
    // event loop.
    QTRY_VERIFY_WITH_TIMEOUT(shows(panel, part(panel, "detailBlock")), 10000);
    QCOMPARE(panel->titleText(), QStringLiteral("Panel page"));
    // The 360p source is the smaller one and the one whose address carries a query.
    check(panel, QStringLiteral("360p"));

    const QString folder = DownloadFixture::downloadFolder();
    // The folder may hold files of other tests. The listing taken before the click is what makes
    // the new file recognisable.
    const QMap<QString, qint64> before = DownloadFixture::filesBelow(folder);
    QSignalSpy hidden(panel, &WebParseWd::sHideWd);
    const QJsonObject logged = loggedRequest([&] { part<QPushButton>(panel, "searchItemQualityDownloadBtn")->click(); });
    DataManage::instance()->setPauseNewItems(true);
    QCOMPARE(hidden.count(), 1);
    const QString link = logged.value("downloadInfo").toObject().value("video").toObject().value("link").toString();
    // The logged link ends at the file name: the sig query of the page's source has been cut off
    // in the log, while the download itself goes through.
    QVERIFY2(link.endsWith(QLatin1String("/media/p360.mp4")), qPrintable(link));
    QTRY_VERIFY_WITH_TIMEOUT(DownloadFixture::hasNewFile(folder, before, small.size()), 15000);
    // The server has seen no download of the other source, so just the checked row was fetched.
    QCOMPARE(downloadsOf(m_server, QStringLiteral("/media/p720.mp4")), 0);
}

// Builds the QApplication and runs the slots in the order of their declaration, with init and
// cleanup around each data row.
QTEST_MAIN(TestWebParsePanel)
#include "tst_web_parse_panel.moc"
