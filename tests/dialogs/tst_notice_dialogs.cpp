/*
 * Checks what the notice and translation dialogs show, which buttons close them and which
 * addresses they open. Most tests put notice texts into the remote configuration, set the stored
 * youtubeupdate flag where the outcome depends on it, then build a repair_dialog and call
 * initContent before looking up its widgets by object name. Opened links and mails are read from a
 * shared recorder. The configuration and the recorder are reset before each test and each data
 * row, but the flag and the other singletons are not, so tests set those themselves.
 */
#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "dialogs/TranslateHelpDialog.h"
#include "dialogs/repair_dialog.h"
#include "store/Config.h"
#include "tests/support/RemoteUrlConfig.h"
#include "tests/support/RichText.h"
#include "tests/support/UrlRecorder.h"
#include "tests/support/WcagContrast.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrlQuery>

namespace {

const QJsonObject kProgressEn{{"title", "Fixing downloads"}, {"content", "We are on it."}, {"button", "Got It"}};
// The braces in the content mark the part that is to become a link. The three texts differ from
// those of the progress notice, so a comparison shows which of the two notices was used.
const QJsonObject kCompletedEn{
    {"title", "Downloads are back"}, {"content", "All fixed. {Contact us} if not."}, {"button", "Great"}};

bool applyRemoteConfig(const QJsonObject &brand, const QJsonObject &extra)
{
    return RemoteUrlConfig::apply(brand, extra);
}

// The language code is itself the key of the texts: notice(true, "en", t) gives {"open": true,
// "en": t}. Passing another language therefore makes a notice that is open but has nothing for
// "en", the language the tests expect to be shown.
QJsonObject notice(bool open, const QString &language, const QJsonObject &texts)
{
    return QJsonObject{{"open", open}, {language, texts}};
}

// The anchors of a label's rich text: (text, href, colour).
QList<QStringList> anchors(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    QList<QStringList> found;
    // A fragment is a run of text with one character format, so a link whose text were partly
    // styled would come back as several entries. The tests that expect exactly one entry thus also
    // check that the link text is uniform.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor())
                found << QStringList{fragment.text(), fragment.charFormat().anchorHref(),
                                     fragment.charFormat().foreground().color().name(QColor::HexArgb)};
        }
    }
    return found;
}

} // namespace

// QtTest runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name without the ending, which then runs once per row.
class TestNoticeDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void youtubeUpdateRows_data();
    void youtubeUpdateRows();
    void completionShownOnce();
    void linkText_data();
    void linkText();
    void contactAddressReachesOpenerUnchanged();
    void remoteTextsShowAsText();
    void supportMail();
    void linkTargets_data();
    void linkTargets();
    void buttons();

    void translateHelpMails();

private:
    UrlRecorder m_recorder;
    // The loaded configuration as it was before any test changed it.
    QJsonObject m_brand;
};

void TestNoticeDialogs::initTestCase()
{
    // Loading has to come first, as the copy taken next is what every later test starts from.
    QVERIFY(loadAppConfig());
    m_brand = g_urlJson;
}

// QtTest calls this before every test and also before every data row, so neither notices set by
// one row nor addresses it opened are seen by the next.
void TestNoticeDialogs::init()
{
    g_urlJson = m_brand;
    m_recorder.opened.clear();
}

// The before and after columns hold the stored flag around initContent: "1" means a progress
// notice has been shown and its completion is still due. The title is only compared in rows that
// show something.
void TestNoticeDialogs::youtubeUpdateRows_data()
{
    QTest::addColumn<QJsonObject>("config");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("title");

    const QJsonObject both{{"fix_dialog_progress", notice(true, "en", kProgressEn)},
                           {"fix_dialog_completed", notice(true, "en", kCompletedEn)}};
    QTest::newRow("progress") << both << "0" << true << "1" << "Fixing downloads";
    // The progress notice is open but only in "de", so for "en" just the completion is left.
    const QJsonObject completedOnly{{"fix_dialog_progress", notice(true, "de", kProgressEn)},
                                    {"fix_dialog_completed", notice(true, "en", kCompletedEn)}};
    QTest::newRow("completion after progress") << completedOnly << "1" << true << "0" << "Downloads are back";
    // Without an earlier progress notice the completion stays hidden and the flag remains "0".
    QTest::newRow("completion without progress") << completedOnly << "0" << false << "0" << "";
    // Each notice is ruled out by a different cause: progress is closed, completion lacks the
    // language. The flag must stay "1", so a completion can still be shown later.
    const QJsonObject none{{"fix_dialog_progress", notice(false, "en", kProgressEn)},
                           {"fix_dialog_completed", notice(true, "de", kCompletedEn)}};
    QTest::newRow("nothing for the language") << none << "1" << false << "1" << "";
}

void TestNoticeDialogs::youtubeUpdateRows()
{
    QFETCH(QJsonObject, config);
    QFETCH(QString, before);
    QFETCH(bool, shown);
    QFETCH(QString, after);
    QFETCH(QString, title);
    QVERIFY(applyRemoteConfig(m_brand, config));
    Config::instance()->setConfigKeyValue(QStringLiteral("youtubeupdate"), before);

    repair_dialog dialog(nullptr);
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("pushButton"));
    auto *titleLabel = dialog.findChild<QLabel *>(QStringLiteral("title_lab"));
    auto *content = dialog.findChild<QLabel *>(QStringLiteral("content_lab"));
    // Read before initContent, so that the case with nothing to show can prove the title was left
    // alone.
    const QString formTitle = titleLabel->text();
    QCOMPARE(dialog.initContent(), shown);
    QCOMPARE(Config::instance()->getConfigValue(QStringLiteral("youtubeupdate")), after);
    if (shown) {
        QCOMPARE(plainText(titleLabel->text()), title);
        // When something is shown, the resulting flag tells which notice it was: "1" after
        // progress, "0" after completion.
        const QJsonObject texts = after == QLatin1String("1") ? kProgressEn : kCompletedEn;
        QCOMPARE(button->text(), texts.value("button").toString());
        QVERIFY(content->text().contains(QLatin1String("color: rgba(16, 20, 23, 0.7)")));
    } else {
        QCOMPARE(titleLabel->text(), formTitle);
        QCOMPARE(button->text(), QStringLiteral("Got It"));
    }
}

void TestNoticeDialogs::completionShownOnce()
{
    QVERIFY(applyRemoteConfig(m_brand, {{"fix_dialog_completed", notice(true, "en", kCompletedEn)}}));
    // The completion depends on this flag. Showing it in the first dialog uses the flag up, so the
    // second dialog has nothing to show.
    Config::instance()->setYoutubeUpdate(true);
    repair_dialog first(nullptr);
    QVERIFY(first.initContent());
    repair_dialog second(nullptr);
    QVERIFY(!second.initContent());
}

void TestNoticeDialogs::linkText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("one group") << "Please {contact us} today" << "contact us" << "Please [L] today";
    QTest::newRow("no braces") << "All fixed." << "" << "All fixed.";
    // Only the first group supplies the link text, while every group is replaced.
    QTest::newRow("two groups") << "{a} and {b}" << "a" << "[L] and [L]";
    // A group ends at the first closing brace, so "{a}b}" yields "a" and the rest, "b}", stays as
    // text.
    QTest::newRow("shortest match") << "{a}b}" << "a" << "[L]b}";
    // The link text is empty here just as it is without braces, yet the group is still replaced.
    QTest::newRow("empty group") << "x{}y" << "" << "x[L]y";
    QTest::newRow("not across lines") << "{a\nb}" << "" << "{a\nb}";
    // Per cent and backslash sequences inside a group are plain characters and must come out
    // unexpanded.
    QTest::newRow("markers kept") << "100% {%1 \\1}" << "%1 \\1" << "100% [L]";
}

void TestNoticeDialogs::linkText()
{
    QFETCH(QString, text);
    QFETCH(QString, linkText);
    QFETCH(QString, replaced);
    QCOMPARE(repair_dialog::getLinkText(text), linkText);
    QCOMPARE(repair_dialog::replaceLinkText(text, QStringLiteral("[L]")), replaced);
    // The replacement is taken literally.
    QCOMPARE(repair_dialog::replaceLinkText(QStringLiteral("{x}"), QStringLiteral("\\1 $1 %1")),
             QStringLiteral("\\1 $1 %1"));
}

void TestNoticeDialogs::contactAddressReachesOpenerUnchanged()
{
    // The escapes %2F and %3D would turn into "/" and "=" if the address were decoded on the way,
    // which changes its meaning.
    const QString contact = QStringLiteral("https://host.example/a%2Fb?x%3Dy");
    QJsonObject completed = kCompletedEn;
    // The "%1" in the text would be swallowed if the text were used as a pattern for QString::arg.
    completed.insert(QStringLiteral("content"), QStringLiteral("100% fixed, %1 left. {Contact us} if not."));
    QVERIFY(applyRemoteConfig(m_brand, {{"fix_dialog_completed", notice(true, "en", completed)},
                                        {"contactUs", contact}}));
    Config::instance()->setYoutubeUpdate(true);

    repair_dialog dialog(nullptr);
    QVERIFY(dialog.initContent());
    auto *content = dialog.findChild<QLabel *>(QStringLiteral("content_lab"));
    QCOMPARE(plainText(content->text()), QStringLiteral("100% fixed, %1 left. Contact us if not."));
    const QList<QStringList> links = anchors(content->text());
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.first().value(0).trimmed(), QStringLiteral("Contact us"));
    QCOMPARE(links.first().value(1), contact);
    // Both colours are parsed first, since the anchor reports #AARRGGBB and the theme's value may
    // be written differently.
    QCOMPARE(WcagContrast::parse(links.first().value(2)), WcagContrast::parse(AppColor::instance()->appAccentText()));

    // What the label hands on when the link is clicked.
    emit content->linkActivated(links.first().value(1));
    QCOMPARE(m_recorder.opened.size(), 1);
    // Compared fully encoded, so an escape lost between label and opener shows up.
    QCOMPARE(m_recorder.opened.first().toString(QUrl::FullyEncoded), contact);
}

void TestNoticeDialogs::remoteTextsShowAsText()
{
    const QJsonObject progress{{"title", "<a href=\"file:///etc\">Fix</a>"},
                               {"content", "<b>Soon</b> & <img src=x>"},
                               {"button", "OK"}};
    QVERIFY(applyRemoteConfig(m_brand, {{"fix_dialog_progress", notice(true, "en", progress)}}));
    repair_dialog dialog(nullptr);
    QVERIFY(dialog.initContent());
    auto *title = dialog.findChild<QLabel *>(QStringLiteral("title_lab"));
    auto *content = dialog.findChild<QLabel *>(QStringLiteral("content_lab"));
    // The visible text equals the markup as sent, which holds only if the tags were escaped rather
    // than rendered.
    QCOMPARE(plainText(content->text()), QStringLiteral("<b>Soon</b> & <img src=x>"));
    QCOMPARE(plainText(title->text()), QStringLiteral("<a href=\"file:///etc\">Fix</a>"));
    QVERIFY(anchors(title->text()).isEmpty());
    QVERIFY(!title->openExternalLinks());

    // A completion link whose target or text tries to leave its attribute
    // stays one link with the target as given.
    QJsonObject completed = kCompletedEn;
    completed.insert(QStringLiteral("content"), QStringLiteral("{<i>us</i>}"));
    QVERIFY(applyRemoteConfig(m_brand, {{"fix_dialog_completed", notice(true, "en", completed)},
                                        {"contactUs", "https://host.example/\" onclick=\"x"}}));
    Config::instance()->setYoutubeUpdate(true);
    repair_dialog completion(nullptr);
    QVERIFY(completion.initContent());
    const QList<QStringList> links =
        anchors(completion.findChild<QLabel *>(QStringLiteral("content_lab"))->text());
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.first().value(0).trimmed(), QStringLiteral("<i>us</i>"));
    QCOMPARE(links.first().value(1), QStringLiteral("https://host.example/\" onclick=\"x"));
}

void TestNoticeDialogs::supportMail()
{
    // With contactUs empty, the link is expected to carry the support address instead, as a bare
    // address without a scheme.
    QVERIFY(applyRemoteConfig(m_brand, {{"fix_dialog_completed", notice(true, "en", kCompletedEn)},
                                        {"contactUs", ""},
                                        {"supportEmail", "help@host.example"}}));
    Config::instance()->setYoutubeUpdate(true);
    // Of the two values only the second, "Freedonia", appears in the mail, as the country.
    User::instance()->setLocation(QStringLiteral("Springfield"), QStringLiteral("Freedonia"));
    AppInfo::instance()->setLinkVersion(QStringLiteral("77"));

    repair_dialog dialog(nullptr);
    QVERIFY(dialog.initContent());
    const QList<QStringList> links = anchors(dialog.findChild<QLabel *>(QStringLiteral("content_lab"))->text());
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.first().value(1), QStringLiteral("help@host.example"));
    dialog.contectLink(links.first().value(1));
    // AppInfo is shared by all tests and init does not restore it. The reset stands before the
    // checks on the mail because a failing QCOMPARE returns at once.
    AppInfo::instance()->setLinkVersion(QString());

    QCOMPARE(m_recorder.opened.size(), 1);
    const QUrl mail = m_recorder.opened.first();
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    QCOMPARE(mail.path(), QStringLiteral("help@host.example"));
    const QUrlQuery query(mail);
    const QString name = AppInfo::instance()->appName();
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), name + " Update Complete");
    // Splitting at line breaks lets the comparison catch a missing, extra or reordered line, not
    // just wrong words.
    const QStringList body =
        query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).split(QLatin1Char('\n'));
    // The link version follows the application version after an underscore, so a version 1.2 would
    // give "1.2_77".
    QCOMPARE(body,
             (QStringList{QStringLiteral("Please describe your problem and attach the screenshot, so we can help "
                                         "you solve the problem."),
                          QStringLiteral("Product: %1 linux %2_77").arg(name, AppInfo::instance()->version()),
                          QStringLiteral("Os Version: ") + QSysInfo::prettyProductName(),
                          QStringLiteral("Country: Freedonia")}));
}

void TestNoticeDialogs::linkTargets_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");
    QTest::newRow("https") << "https://host.example/help" << "https://host.example/help";
    QTest::newRow("www") << "www.host.example/help" << "http://www.host.example/help";
    QTest::newRow("ftp") << "ftp://host.example/help" << "";
}

void TestNoticeDialogs::linkTargets()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    repair_dialog dialog(nullptr);
    dialog.contectLink(link);
    QCOMPARE(m_recorder.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
}

void TestNoticeDialogs::buttons()
{
    QVERIFY(applyRemoteConfig(m_brand, {{"fix_dialog_progress", notice(true, "en", kProgressEn)}}));
    // Each button gets a new dialog. The second round also shows that a progress notice, unlike a
    // completion, appears again after it has been shown once.
    for (const char *name : {"pushButton", "close_btn"}) {
        repair_dialog dialog(nullptr);
        QVERIFY(dialog.initContent());
        dialog.show();
        // The window must be on screen before the simulated click, or the click may not reach the
        // button.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        // Needed beside the result check: Rejected is 0, which is also the result of a dialog
        // nobody has closed.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), qstrcmp(name, "pushButton") == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

void TestNoticeDialogs::translateHelpMails()
{
    // Written straight into the global configuration; init puts the loaded one back before another
    // test runs.
    g_urlJson.insert(QStringLiteral("supportEmail"), QStringLiteral("help@host.example"));
    const QString name = AppInfo::instance()->appName();
    // An empty name would make the contains checks below pass for any text.
    QVERIFY(!name.isEmpty());
    TranslateHelpDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(676, 530));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_2"))->text(),
             QStringLiteral("Can you help us translate %1?").arg(name));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("clickHereLabel_3"))->text().contains(name));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("clickHereLabel"))->text().contains(name));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto *send = dialog.findChild<QPushButton *>(QStringLiteral("sendEmailBtn"));
    QTest::mouseClick(send, Qt::LeftButton);
    // The second click checks that sending neither closes the dialog nor disables the button: two
    // mails are expected.
    QTest::mouseClick(send, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_recorder.opened.size(), 2);
    for (const QUrl &mail : qAsConst(m_recorder.opened)) {
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QStringLiteral("help@host.example"));
        const QUrlQuery query(mail);
        // Decoded in full before comparing, since spaces and braces are percent-encoded in a
        // mailto address.
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), "Help to translate " + name);
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 "I would like to translate " + name + " in { REPLACE THIS WITH LANGUAGE YOU WANT TO TRANLATE }");
    }
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Supplies main with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestNoticeDialogs)
#include "tst_notice_dialogs.moc"
