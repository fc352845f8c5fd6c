// The windows whose texts run longest in other languages, in every language
// the program ships: the three settings pages and the count badge of the
// navigation. No text is cut, no page scrolls sideways, the badge stays
// whole and clear of its title; in English every check box keeps its one
// line.
#include "tests/support/TestEnv.h"
#include "tests/support/TextFit.h"
#include "tests/support/WebTestMain.h"

#include "app/AppConfig.h"
#include "app/AppUrl.h"
#include "app/StoragePath.h"
#include "app/LinkTranslatorManage.h"
#include "app/StartupHelpers.h"
#include "app/TextHelpers.h"
#include "dialogs/DownloadCompleteTips.h"
#include "engine/DataManage.h"
#include "native/MainMidWidget.h"
#include "pages/ReportAnIssue.h"
#include "pages/downloading/DownloadingWd.h"
#include "paste/PasteUrlDialog.h"
#include "settings/SettingDialog.h"
#include "shell/LanguageSwitch.h"
#include "web/CefBridge.h"
#include "widgets/NetworkError.h"
#include "widgets/WrapCheckBox.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

class TestLanguagesFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void settingsPages_data();
    void settingsPages();
    void downloadingBadge_data();
    void downloadingBadge();
    void reportAnIssue_data();
    void reportAnIssue();
    void downloadCompleteTip_data();
    void downloadCompleteTip();
    void networkErrorPanel_data();
    void networkErrorPanel();
    void networkErrorTextOnPageWidePanel_data();
    void networkErrorTextOnPageWidePanel();
    void pasteDialog_data();
    void pasteDialog();
    void wrappedTextsOnlyInWidgets();

private:
    void languages();
};

void TestLanguagesFit::initTestCase()
{
    QVERIFY(loadAppConfig());
    applyBrandLook(qApp);
    CefBridge::createInstance(nullptr);
    // What the pages ask the maker's services goes to a closed local port.
    for (AppUrl::Origin origin : {AppUrl::Origin::BackendBase, AppUrl::Origin::ConfigService,
                                  AppUrl::Origin::DefaultPageServer, AppUrl::Origin::SoftwareDownload})
        QVERIFY(AppUrl::setOrigin(origin, QStringLiteral("http://127.0.0.1:9")));
}

void TestLanguagesFit::cleanup()
{
    LanguageSwitch::load(QStringLiteral("en"));
}

// Every language with a translation file.
void TestLanguagesFit::languages()
{
    QTest::addColumn<QString>("code");
    const QStringList files = QDir(TestEnv::sourceDir() + QStringLiteral("/resources/translations"))
                                  .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 14);
    for (const QString &file : files) {
        const QString code = file.chopped(3);
        // "zh" holds the same texts as "zh-cn" and is not offered.
        if (StoragePath::isInterfaceLanguage(code))
            QTest::newRow(qPrintable(code)) << code;
    }
}

void TestLanguagesFit::settingsPages_data()
{
    languages();
}

void TestLanguagesFit::settingsPages()
{
    QFETCH(QString, code);
    // Built in the language, as the settings window is opened after a
    // switch.
    LanguageSwitch::load(code);
    QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), code);
    SettingDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog's own later steps: the Download page's second load fills
    // its quality list, and the Account entry goes for a signed-out user.
    auto *quality = dialog.findChild<QComboBox *>(QStringLiteral("settingQuality"));
    auto *account = dialog.findChild<QPushButton *>(QStringLiteral("settingsNavAccountBtn"));
    QVERIFY(quality && account);
    QTRY_VERIFY(quality->count() > 0);
    QTRY_VERIFY(account->isHidden());

    const QList<QPair<const char *, const char *>> pages{{"settingsNavGeneralBtn", "generalPage"},
                                                         {"settingsNavDownloadBtn", "downloadPage"},
                                                         {"settingsNotificationBtn", "notificationPage"}};
    for (const auto &[name, pageName] : pages) {
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
        auto *page = dialog.findChild<QWidget *>(QLatin1String(pageName));
        QVERIFY2(button && page, name);
        button->click();
        QTRY_VERIFY(button->isChecked() && page->isVisible());
        QVERIFY(TextFit::settleLayouts(&dialog));
        const QList<QWidget *> all = TextFit::withDescendants(&dialog);
        const QStringList problems = TextFit::clippedTexts(all) + TextFit::sidewaysScrollBars(all);
        QVERIFY2(problems.isEmpty(), qPrintable(QLatin1String(name) + QLatin1String(": ") + problems.join(QLatin1String("; "))));
        // A page whose options fit shows them all without scrolling: the
        // wheel does not move its heading away.
        auto *scroll = qobject_cast<QScrollArea *>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
        QVERIFY2(scroll, pageName);
        if (qstrcmp(pageName, "notificationPage") == 0)
            QVERIFY2(scroll->verticalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("scrolls by %1 px").arg(scroll->verticalScrollBar()->maximum())));
        // A wrapped text leaves no character alone on a line.
        for (WrapCheckBox *box : page->findChildren<WrapCheckBox *>()) {
            if (!box->isVisible() || !box->isWrapped())
                continue;
            const QStringList lines = box->wrappedLines();
            for (const QString &line : lines)
                QVERIFY2(line.trimmed().size() > 1, qPrintable(lines.join(QLatin1String(" | "))));
        }
        if (code == QLatin1String("en")) {
            for (WrapCheckBox *box : dialog.findChildren<WrapCheckBox *>())
                QVERIFY2(!box->isVisible() || !box->isWrapped(), qPrintable(box->text()));
        }
    }
}

void TestLanguagesFit::downloadingBadge_data()
{
    languages();
}

void TestLanguagesFit::downloadingBadge()
{
    QFETCH(QString, code);
    LanguageSwitch::load(code);
    // After the library load at start, which counts the real rows.
    QSignalSpy library(DataManage::instance(), &DataManage::sAllLibraryData);
    MainMidWidget host;
    host.resize(1024, 612);
    host.onSwitchToPage(0x80, false);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTRY_VERIFY_WITH_TIMEOUT(!library.isEmpty(), MainMidWidget::kStartupLoadDelayMs + 10000);

    auto *button = host.findChild<QPushButton *>(QStringLiteral("mid_downloadingbtn"));
    auto *badge = host.findChild<QLabel *>(QStringLiteral("mid_download_number"));
    auto *title = button->findChild<QLabel *>(QStringLiteral("title"));
    auto *page = host.findChild<DownloadingWd *>(QStringLiteral("mid_downloadingwd"));
    QVERIFY(badge && title && page);
    for (int count : {7, 120}) {
        emit page->sDownloadingCountChanged(count);
        QTRY_VERIFY(badge->isVisible());
        QVERIFY(TextFit::settleLayouts(&host));
        const QString wrong = TextFit::badgeMisplaced(badge, button, title);
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(count).arg(wrong)));
        // The title itself is whole.
        QVERIFY2(!title->text().endsWith(QChar(0x2026)), qPrintable(title->text()));
    }
}

void TestLanguagesFit::reportAnIssue_data()
{
    languages();
}

// The dialog keeps its width in every language: its texts wrap, whole.
void TestLanguagesFit::reportAnIssue()
{
    QFETCH(QString, code);
    LanguageSwitch::load(code);
    ReportAnIssue dialog(nullptr);
    dialog.setErrorInfo(28, QStringLiteral("https://example.com/watch?v=1"));
    dialog.setFormat(QStringLiteral("mp4"));
    dialog.setQuality(720);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(TextFit::settleLayouts(&dialog));
    const QStringList problems = TextFit::clippedTexts(TextFit::withDescendants(&dialog));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
}

void TestLanguagesFit::downloadCompleteTip_data()
{
    languages();
}

// The note of a finished download shows its message whole in every
// language: a long one wraps and the card grows, still inside the work
// area, with the link below the message.
void TestLanguagesFit::downloadCompleteTip()
{
    QFETCH(QString, code);
    LanguageSwitch::load(code);
    QScopedPointer<DownloadCompleteTips> tip(new DownloadCompleteTips(nullptr));
    tip->setCloseDelay(60000);
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip.data()));
    QVERIFY(TextFit::settleLayouts(tip.data()));
    const QStringList problems = TextFit::clippedTexts(TextFit::withDescendants(tip.data()));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    auto *card = tip->findChild<QWidget *>(QStringLiteral("background"));
    auto *message = tip->findChild<QLabel *>(QStringLiteral("complete"));
    auto *check = tip->findChild<QPushButton *>(QStringLiteral("downloadcompletetips_checkBtn"));
    QVERIFY(card && message && check);
    QVERIFY(card->rect().contains(message->geometry()));
    QVERIFY(card->rect().contains(check->geometry()));
    QVERIFY(message->geometry().bottom() < check->geometry().top());
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(work.contains(QRect(card->mapToGlobal(QPoint(0, 0)), card->size())));
}

void TestLanguagesFit::networkErrorPanel_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("emptyPage");
    const QStringList files = QDir(TestEnv::sourceDir() + QStringLiteral("/resources/translations"))
                                  .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.chopped(3);
        if (!StoragePath::isInterfaceLanguage(code))
            continue;
        QTest::newRow(qPrintable(code + QStringLiteral(" network"))) << code << false;
        QTest::newRow(qPrintable(code + QStringLiteral(" nothing to show"))) << code << true;
    }
}

// Both lines of the panel's explanation show whole, descenders too ("try",
// "später"), in the panel's own size.
void TestLanguagesFit::networkErrorPanel()
{
    QFETCH(QString, code);
    QFETCH(bool, emptyPage);
    LanguageSwitch::load(code);
    NetworkError panel;
    panel.setEmptyPage(emptyPage);
    panel.resize(264, 355);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(TextFit::settleLayouts(&panel));
    const QStringList problems = TextFit::clippedTexts(TextFit::withDescendants(&panel));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    // The explanation stays clear of the retry button.
    auto *check = panel.findChild<QLabel *>(QStringLiteral("labelCheck"));
    auto *retry = panel.findChild<QPushButton *>(QStringLiteral("retryBtn"));
    QVERIFY(check && retry);
    QVERIFY(!check->geometry().intersects(retry->geometry()));
    // Every line whole, down to the descenders of the last.
    const int lines = check->text().count(QLatin1Char('\n')) + 1;
    const int needed = (lines - 1) * check->fontMetrics().lineSpacing() + check->fontMetrics().height();
    QVERIFY2(check->contentsRect().height() >= needed,
             qPrintable(QStringLiteral("%1 lines need %2 px, have %3")
                            .arg(lines).arg(needed).arg(check->contentsRect().height())));
}

void TestLanguagesFit::networkErrorTextOnPageWidePanel_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"ja", "zh-cn", "zh-tw"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Over a page, in a language written without spaces, the explanation is
// one line across the panel's column, not a narrow column of two broken
// where the English breaks.
void TestLanguagesFit::networkErrorTextOnPageWidePanel()
{
    QFETCH(QString, code);
    LanguageSwitch::load(code);
    NetworkError panel;
    panel.resize(900, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(TextFit::settleLayouts(&panel));
    auto *check = panel.findChild<QLabel *>(QStringLiteral("labelCheck"));
    auto *retry = panel.findChild<QPushButton *>(QStringLiteral("retryBtn"));
    QVERIFY(check && retry);
    QVERIFY2(!check->text().contains(QLatin1Char('\n')), qPrintable(check->text()));
    const int advance = check->fontMetrics().horizontalAdvance(check->text());
    QVERIFY2(advance <= check->contentsRect().width(),
             qPrintable(QStringLiteral("%1 px in a column of %2").arg(advance).arg(check->contentsRect().width())));
    QVERIFY(check->width() >= retry->width());
    const QStringList problems = TextFit::clippedTexts(TextFit::withDescendants(&panel));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
}

void TestLanguagesFit::pasteDialog_data()
{
    languages();
}

// The paste dialog as the clipboard watch opens it, with an address in it:
// every text whole, the line of the clipboard choice beside the Download
// button and clear of it.
void TestLanguagesFit::pasteDialog()
{
    QFETCH(QString, code);
    LanguageSwitch::load(code);
    // At the size of its form: the clipboard watch does not fit it to its
    // content as the paste button does.
    PasteUrlDialog dialog(nullptr);
    dialog.setUrlText(QStringLiteral("https://site.example/watch?v=harbour-walk-4k"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(TextFit::settleLayouts(&dialog));
    const QStringList problems = TextFit::clippedTexts(TextFit::withDescendants(&dialog));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("parseAutoCheckLabel"));
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("parseDownloadBtn"));
    QVERIFY(label && button && button->isEnabled());
    const QRect text(label->mapTo(&dialog, QPoint(0, 0)), label->size());
    const QRect download(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    QVERIFY2(!text.intersects(download), qPrintable(QStringLiteral("%1 over the button").arg(label->text())));
}

// In Japanese a wrapping label gets the marks that keep its words whole,
// and keeps them at each change of its text; the window's title, which no
// widget wraps, does not.
void TestLanguagesFit::wrappedTextsOnlyInWidgets()
{
    LanguageSwitch::load(QStringLiteral("ja"));
    QScopedPointer<DownloadCompleteTips> tip(new DownloadCompleteTips(nullptr));
    tip->setCloseDelay(60000);
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip.data()));
    auto *message = tip->findChild<QLabel *>(QStringLiteral("complete"));
    QVERIFY(message && message->wordWrap());
    const QString translated = QCoreApplication::translate("DownloadCompleteTips", "File download completed.");
    QTRY_COMPARE(message->text(), guardCjkLineBreaks(translated));
    QVERIFY(message->text().contains(QChar(0x2060)));
    QVERIFY(!tip->windowTitle().isEmpty());
    QVERIFY2(!tip->windowTitle().contains(QChar(0x2060)), qPrintable(tip->windowTitle()));
    // A text set later is marked once it is drawn.
    message->setText(QCoreApplication::translate("UpgradeForce10Dlg", "You are using an outdated version. Please "
                                                                      "update now to continue. It only takes a few "
                                                                      "moments."));
    QTRY_VERIFY(message->text().contains(QChar(0x2060)));
}

VELKORA_WEB_TEST_MAIN(TestLanguagesFit)

#include "tst_languages_fit.moc"
