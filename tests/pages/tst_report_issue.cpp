/*
 * Drives the report dialog through its widgets and checks what it shows and what it posts to a
 * local HTTP server. A typical test opens a filled dialog, types an email, clicks submit, reads
 * the logged request and waits for the submit button to come back. The server, the global address
 * table and the looked-up location outlive a single test. The setup before each test resets the
 * log, the feedback route and the addresses, but not the location.
 */
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/SystemServices.h"
#include "pages/CountryCityQuery.h"
#include "pages/ReportAnIssue.h"
#include "tests/support/ServerTurn.h"
#include "tests/support/TestServer.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/StdLoading.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QThreadPool>
#include <QTranslator>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QString kFeedbackPath = QStringLiteral("/feedback/addFeedback");

// Looks a widget up by object name at any depth below the parent. Callers use the result
// unchecked, so the warning names the missing widget before a null pointer ends the run.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

// Splits the form body while it is still percent-encoded, so an "&" sent as %26 stays inside its
// value and does not start a new field.
QUrlQuery bodyOf(const TestServer::Request &request)
{
    return QUrlQuery(QString::fromLatin1(request.body));
}

// Decodes one value fully. A missing key and an empty value both give an empty string, so a test
// for presence needs hasQueryItem.
QString field(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

// A German interface as far as the quality's names go.
class BestInGerman : public QTranslator
{
public:
    // No catalogue is loaded, so the base class would report itself empty and installTranslator
    // would return false.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "not translated here", and the lookup falls back to the source text.
        // Only "Best" in the context "QualityName" changes.
        return qstrcmp(context, "QualityName") == 0 && qstrcmp(source, "Best") == 0 ? QStringLiteral("Beste")
                                                                                      : QString();
    }
};

} // namespace

// The report-an-issue dialog against the feedback route of the local server.
class TestReportIssue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void emailCheck_data();
    void emailCheck();
    void submitButtonFollowsTheEmail();
    void submitRefusals_data();
    void submitRefusals();
    void reportWithoutLocation();
    void summaryQualityInEnglish_data();
    void summaryQualityInEnglish();
    void bodyCarriesEachFieldOnce();
    void replies_data();
    void replies();
    void stalledRouteEndsInErrorLine();
    void unusableAddressEndsInErrorLine();
    void languageChangeKeepsReportAndMessage();
    // Stays last: slots run in the order of their declaration, nothing here takes the location
    // back, and the earlier tests expect a report without one.
    void locationReachesReportAndBody();

private:
    ReportAnIssue *openDialog();
    void submit(ReportAnIssue *dialog, const QString &email);

    TestServer m_server;
    // The addresses as loaded, from which init() undoes what a test changed in g_urlJson.
    QJsonObject m_brandUrls;
};

// The copy of the addresses needs the loaded configuration, and both origins need the running
// server, whose base address they take. With the lookup pointed at the local server too, no test
// depends on the real location.
void TestReportIssue::initTestCase()
{
    QVERIFY(loadAppConfig());
    m_brandUrls = g_urlJson;
    QVERIFY(m_server.start());
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::BackendBase, m_server.baseUrl()));
    setCountryLookupOrigin(m_server.baseUrl());
    // Nothing answers the lookup until the location test sets a route.
    m_server.setRoute(QStringLiteral("/json"), TestServer::Route::json("{}", 503));
}

// Runs before every test and every data row. The default reply is a refusal, so the modal success
// toast shows only where a test sets a success reply itself.
void TestReportIssue::init()
{
    g_urlJson = m_brandUrls;
    m_server.clearLog();
    m_server.setRoute(kFeedbackPath, TestServer::Route::json(R"({"code":{"error":"10001","msg":"no"}})"));
}

ReportAnIssue *TestReportIssue::openDialog()
{
    auto *dialog = new ReportAnIssue(nullptr);
    // The dialog deletes itself once closed, so callers hold it in a QPointer and end with close()
    // instead of delete.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setErrorInfo(28, QStringLiteral("https://example.com/watch?v=1&list=2"));
    dialog->setFormat(QStringLiteral("mp4"));
    dialog->setQuality(720);
    dialog->show();
    return dialog;
}

// The email has to go in first: the button is disabled while the field is empty, and a disabled
// button ignores the click. The click is handled before this returns, so callers can read an
// immediate refusal without waiting.
void TestReportIssue::submit(ReportAnIssue *dialog, const QString &email)
{
    child<QLineEdit>(dialog, "emailLineEdit")->setText(email);
    QTest::mouseClick(child<QPushButton>(dialog, "submitBtn"), Qt::LeftButton);
}

// The rows fix the rule: the name may hold letters of other scripts and signs such as "+" and "%",
// the domain needs a dot and no empty label, and blanks are refused, not trimmed.
void TestReportIssue::emailCheck_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dotted name") << "john.doe@example.com" << true;
    QTest::newRow("signs in the name") << "a_b-c+d%e@mail.example.org" << true;
    QTest::newRow("ideographs") << QStringLiteral("\u4e2d\u6587@qq.com") << true;
    QTest::newRow("dashed domain") << "me@my-host.co.uk" << true;
    QTest::newRow("blank in domain") << "a@b c" << false;
    QTest::newRow("single word domain") << "a@b" << false;
    QTest::newRow("empty label") << "a@b..c" << false;
    QTest::newRow("no name") << "@b.c" << false;
    QTest::newRow("blank in name") << "a b@c.d" << false;
    QTest::newRow("two at signs") << "a@b@c.d" << false;
    QTest::newRow("trailing blank") << "a@b.c " << false;
}

void TestReportIssue::emailCheck()
{
    QFETCH(QString, email);
    QFETCH(bool, valid);
    QCOMPARE(ReportAnIssue::isValidEmail(email), valid);
}

// The button depends on the field being non-empty, not on a valid address: a single "a" enables
// it, and the address is judged on submit. This dialog is never closed, so the scoped pointer
// deletes it.
void TestReportIssue::submitButtonFollowsTheEmail()
{
    QScopedPointer<ReportAnIssue> dialog(new ReportAnIssue(nullptr));
    auto *submitBtn = child<QPushButton>(dialog.data(), "submitBtn");
    auto *email = child<QLineEdit>(dialog.data(), "emailLineEdit");
    QVERIFY(email->text().isEmpty()); // no account known
    QVERIFY(!submitBtn->isEnabled());
    QVERIFY(submitBtn->styleSheet().contains(QStringLiteral("color: #9C9C9C")));
    QTest::keyClick(email, Qt::Key_A);
    QVERIFY(submitBtn->isEnabled());
    QVERIFY(submitBtn->styleSheet().contains(QStringLiteral("background: rgba(83, 251, 213, 1)")));
    QTest::keyClick(email, Qt::Key_Backspace);
    QVERIFY(!submitBtn->isEnabled());
    QCOMPARE(child<StdLoading>(dialog.data(), "spinner")->isVisible(), false);
}

void TestReportIssue::submitRefusals_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::newRow("invalid") << "someone@nowhere" << "Please enter a valid email address.";
    // A leading blank is refused as typed; the dialog does not trim it away.
    QTest::newRow("blank name") << " a@b.c" << "Please enter a valid email address.";
}

void TestReportIssue::submitRefusals()
{
    QFETCH(QString, email);
    QFETCH(QString, message);
    QPointer<ReportAnIssue> dialog = openDialog();
    submit(dialog, email);
    QCOMPARE(child<QLabel>(dialog, "reportAnIssure_errorLabel")->text(), message);
    // A request of the test's own goes through first. A report sent by mistake would have had time
    // to arrive, so the count of zero below means something.
    QVERIFY(testRequestArrives(m_server));
    QCOMPARE(m_server.requestCount(kFeedbackPath), 0);
    QVERIFY(child<QPushButton>(dialog, "submitBtn")->isEnabled());
    dialog->close();
}

void TestReportIssue::reportWithoutLocation()
{
    QPointer<ReportAnIssue> dialog = openDialog();
    const AppInfo *info = AppInfo::instance();
    const QString expected = QStringLiteral("Product: %1 linux %2\nOs Version: %3\nErrorCode: 28\n"
                                            "Url: https://example.com/watch?v=1&list=2\nFormat: mp4\nQuality: 720P")
                                 .arg(info->appName(), info->version(), QSysInfo::prettyProductName());
    QCOMPARE(child<QLabel>(dialog, "label")->text(), expected);
    // A person reads the quality's name: 8640 is the code of "Best".
    dialog->setQuality(8640);
    QVERIFY2(child<QLabel>(dialog, "label")->text().endsWith(QLatin1String("\nQuality: Best")),
             qPrintable(child<QLabel>(dialog, "label")->text()));
    // The second argument marks audio, which turns the unit from P to K.
    dialog->setQuality(320, true);
    QVERIFY(child<QLabel>(dialog, "label")->text().endsWith(QLatin1String("\nQuality: 320K")));
    dialog->close();
}

void TestReportIssue::summaryQualityInEnglish_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<QString>("line");
    QTest::newRow("best video") << 8640 << false << "Quality: Best";
    QTest::newRow("video") << 1080 << false << "Quality: 1080P";
    QTest::newRow("audio") << 320 << true << "Quality: 320K";
    // No quality known: the number that the report sends.
    QTest::newRow("unknown") << 0 << false << "Quality: 0";
    QTest::newRow("unknown audio") << 0 << true << "Quality: 0";
}

// The summary is read by the support team: English labels, and an English
// quality, whatever the interface's language.
void TestReportIssue::summaryQualityInEnglish()
{
    QFETCH(int, quality);
    QFETCH(bool, audio);
    QFETCH(QString, line);
    BestInGerman german;
    // Installed before the dialog is built, so that a quality name taken through translation would
    // come out as "Beste".
    QVERIFY(QCoreApplication::installTranslator(&german));
    QPointer<ReportAnIssue> dialog = openDialog();
    dialog->setQuality(quality, audio);
    const QString text = child<QLabel>(dialog, "label")->text();
    // The text is copied before this step, since removing a translator announces a language
    // change, which the dialog reacts to.
    QCoreApplication::removeTranslator(&german);
    QVERIFY2(text.endsWith(QLatin1Char('\n') + line), qPrintable(text));
    submit(dialog, QStringLiteral("me@example.com"));
    QVERIFY(m_server.waitForRequests(kFeedbackPath, 1));
    // The body carries the number, not the name: 8640 goes out where the summary says "Best".
    QCOMPARE(field(bodyOf(m_server.requests(kFeedbackPath).first()), QStringLiteral("quality")),
             QString::number(quality));
    // The button comes back once the reply is dealt with; closing earlier would leave a request
    // running into the next row.
    QTRY_VERIFY(child<QPushButton>(dialog, "submitBtn")->isEnabled());
    dialog->close();
}

void TestReportIssue::bodyCarriesEachFieldOnce()
{
    QPointer<ReportAnIssue> dialog = openDialog();
    // Sent unescaped, this text would add a second "email" and a second "quality" item, and the
    // lists compared below would hold two values each.
    child<QPlainTextEdit>(dialog, "questionTextEdit")->setPlainText(QStringLiteral("fails & stops&email=x&quality=1"));
    submit(dialog, QStringLiteral("me+tag@example.com"));
    QVERIFY(m_server.waitForRequests(kFeedbackPath, 1));
    const TestServer::Request request = m_server.requests(kFeedbackPath).first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    const QUrlQuery body = bodyOf(request);
    QCOMPARE(body.allQueryItemValues(QStringLiteral("email"), QUrl::FullyDecoded),
             QStringList{QStringLiteral("me+tag@example.com")});
    QCOMPARE(body.allQueryItemValues(QStringLiteral("quality")), QStringList{QStringLiteral("720")});
    QCOMPARE(field(body, QStringLiteral("description")), QStringLiteral("fails & stops&email=x&quality=1"));
    QCOMPARE(field(body, QStringLiteral("format")), QStringLiteral("mp4"));
    // Without a location both keys are still sent, with empty values.
    QVERIFY(body.hasQueryItem(QStringLiteral("Country")) && body.hasQueryItem(QStringLiteral("City")));
    QCOMPARE(field(body, QStringLiteral("Country")), QString());
    const QStringList keys = [&body] {
        QStringList names;
        for (const auto &item : body.queryItems())
            names << item.first;
        return names;
    }();
    QCOMPARE(keys, (QStringList{"system_info", "description", "email", "format", "quality", "Country", "City"}));

    // The system information: one line of JSON in key order.
    const QString system = field(body, QStringLiteral("system_info"));
    // Key order puts "ErrorCode" first and "Url" last, which is why these two checks look at the
    // start and the end of the line.
    QVERIFY2(system.startsWith(QStringLiteral("{ \"ErrorCode\": 28, \"Os Version\": ")), qPrintable(system));
    QVERIFY(system.endsWith(QStringLiteral("\"Url\": \"https://example.com/watch?v=1&list=2\" }")));
    QVERIFY(!system.contains(QLatin1Char('\n')));
    const QJsonObject parsed = QJsonDocument::fromJson(system.toUtf8()).object();
    // Without a link version the product still ends in "_".
    QCOMPARE(parsed.value("Product").toString(),
             QStringLiteral("%1 linux %2_").arg(AppInfo::instance()->appName(), AppInfo::instance()->version()));
    QTRY_VERIFY(child<QPushButton>(dialog, "submitBtn")->isEnabled());
    dialog->close();
}

// Only an HTTP error fills the error line. A refusal or an unreadable body with status 200 shows
// neither message nor toast.
void TestReportIssue::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("toast");
    QTest::newRow("success") << QByteArray(R"({"code":{"error":"00000","msg":"ok"}})") << 200 << "" << true;
    QTest::newRow("refused") << QByteArray(R"({"code":{"error":"10001"}})") << 200 << "" << false;
    QTest::newRow("not JSON") << QByteArray("<html>") << 200 << "" << false;
    QTest::newRow("array") << QByteArray("[1]") << 200 << "" << false;
    QTest::newRow("HTTP error") << QByteArray("{}") << 500 << "Network error. Please try again." << false;
}

void TestReportIssue::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, toast);
    m_server.setRoute(kFeedbackPath, TestServer::Route::json(reply, status));
    QPointer<ReportAnIssue> dialog = openDialog();
    bool toastSeen = false;
    // The success toast runs modally; it is looked for while it shows.
    QTimer probe;
    // The timer keeps firing inside the toast's own event loop. The flag stays set once the toast
    // was seen, because it has closed again by the time the flag is compared.
    connect(&probe, &QTimer::timeout, this, [&toastSeen] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<AutoCloseMessageBox *>(w) && w->isVisible())
                toastSeen = true;
        }
    });
    probe.start(50);
    submit(dialog, QStringLiteral("me@example.com"));
    QVERIFY(m_server.waitForRequests(kFeedbackPath, 1));
    // The modal toast holds this wait up until it closes, so the limit has to cover its display
    // time as well as the reply.
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "submitBtn")->isEnabled(), 8000);
    QCOMPARE(toastSeen, toast);
    QVERIFY(!child<StdLoading>(dialog, "spinner")->isVisible());
    QCOMPARE(child<QLabel>(dialog, "reportAnIssure_errorLabel")->text(), message);
    QVERIFY(dialog->isVisible());
    dialog->close();
}

void TestReportIssue::stalledRouteEndsInErrorLine()
{
    m_server.setRoute(kFeedbackPath, TestServer::Route::stalled());
    QPointer<ReportAnIssue> dialog = openDialog();
    // Set before submitting, and far below the 5 seconds waited further down, so that the dialog's
    // own timeout ends the request.
    dialog->setTransferTimeout(300);
    submit(dialog, QStringLiteral("me@example.com"));
    // No event loop has run since the click, so the busy state must be set by the click itself.
    QVERIFY(child<StdLoading>(dialog, "spinner")->isVisible());
    QVERIFY(!child<QPushButton>(dialog, "submitBtn")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(dialog, "reportAnIssure_errorLabel")->text(),
                              QStringLiteral("Network error. Please try again."), 5000);
    QVERIFY(child<QPushButton>(dialog, "submitBtn")->isEnabled());
    QVERIFY(!child<StdLoading>(dialog, "spinner")->isVisible());
    dialog->close();
}

void TestReportIssue::unusableAddressEndsInErrorLine()
{
    // Only the table entry changes; init() puts the real one back for the next test.
    g_urlJson.insert(QStringLiteral("addFeedback"), QStringLiteral("@elsewhere/feedback"));
    QPointer<ReportAnIssue> dialog = openDialog();
    submit(dialog, QStringLiteral("me@example.com"));
    // Compared without waiting: the message has to be there when the click returns, not after a
    // failed transfer.
    QCOMPARE(child<QLabel>(dialog, "reportAnIssure_errorLabel")->text(),
             QStringLiteral("Network error. Please try again."));
    QVERIFY(child<QPushButton>(dialog, "submitBtn")->isEnabled());
    QVERIFY(!child<StdLoading>(dialog, "spinner")->isVisible());
    QVERIFY(testRequestArrives(m_server));
    // Counts requests to every path, so a report sent to a wrong path would show too.
    QCOMPARE(m_server.requests().size(), 1); // the test's own
    dialog->close();
}

void TestReportIssue::languageChangeKeepsReportAndMessage()
{
    QPointer<ReportAnIssue> dialog = openDialog();
    submit(dialog, QStringLiteral("bad"));
    auto *report = child<QLabel>(dialog, "label");
    const QString reportText = report->text();
    // A marker text: without it the label would read "Cancel" already, and the check could not
    // tell whether the event sets the texts anew.
    child<QPushButton>(dialog, "cancelBtn")->setText(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(dialog, &change);
    QCOMPARE(child<QPushButton>(dialog, "cancelBtn")->text(), QStringLiteral("Cancel"));
    QCOMPARE(report->text(), reportText);
    QCOMPARE(child<QLabel>(dialog, "reportAnIssure_errorLabel")->text(),
             QStringLiteral("Please enter a valid email address."));
    // Cancel closes it.
    QTest::mouseClick(child<QPushButton>(dialog, "cancelBtn"), Qt::LeftButton);
    // Deletion on close is deferred to the event loop, hence the wait for the pointer to clear.
    QTRY_VERIFY(dialog.isNull());
}

void TestReportIssue::locationReachesReportAndBody()
{
    m_server.setRoute(QStringLiteral("/json"), TestServer::Route::json(R"({"country":"FR","city":"Saint-\u00c9tienne"})"));
    startCountryCityQuery();
    // The lookup runs in the global pool. The dialog is opened right after, with no event loop
    // turn between, so the location must be stored once the pool is idle.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
    QPointer<ReportAnIssue> dialog = openDialog();
    QVERIFY(child<QLabel>(dialog, "label")->text().endsWith(
        QStringLiteral("\nQuality: 720P\nCountry: FR\nCity: Saint-\u00c9tienne")));
    submit(dialog, QStringLiteral("me@example.com"));
    QVERIFY(m_server.waitForRequests(kFeedbackPath, 1));
    const QUrlQuery body = bodyOf(m_server.requests(kFeedbackPath).first());
    QCOMPARE(field(body, QStringLiteral("Country")), QStringLiteral("FR"));
    // The accented letter has to arrive as %C3%89; as raw UTF-8 bytes, bodyOf() would read it as
    // two Latin-1 characters.
    QCOMPARE(field(body, QStringLiteral("City")), QStringLiteral("Saint-\u00c9tienne"));
    QTRY_VERIFY(child<QPushButton>(dialog, "submitBtn")->isEnabled());
    dialog->close();
}

QTEST_MAIN(TestReportIssue)
#include "tst_report_issue.moc"
