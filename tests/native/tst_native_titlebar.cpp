// The native title bar in a dialog-base window, as the native main window
// holds it: the clipboard watch and its paste dialog, the paste button, the
// search edit (Return, focus, suggestions), the brand variants, the account
// block and its pop-up, the window buttons and the placement on resize.
#include "tests/engine/DownloadFixture.h"
#include "tests/native/TitleBarHarness.h"
#include "tests/support/EngineSiteRules.h"
#include "tests/support/HoverContrast.h"
#include "tests/support/ModalAutoAnswer.h"
#include "tests/support/QueuedSpy.h"
#include "tests/support/WindowActivation.h"

#include "account/UcNormal.h"
#include "account/User.h"
#include "app/AppInfo.h"
#include "app/ClipboardWatch.h"
#include "app/FileHelpers.h"
#include "app/LinkTranslatorManage.h"
#include "pages/HowToDownload10.h"
#include "paste/PasteUrlDialog.h"
#include "store/Config.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/IconRedPointButton.h"
#include "widgets/MessageDialog.h"
#include "widgets/OwnPrompt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTextEdit>
#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {

const QString kFirst = QStringLiteral("https://sample.example/watch?v=1");
const QString kSecond = QStringLiteral("https://sample.example/watch?v=2");
const QString kElsewhere = QStringLiteral("https://elsewhere.example/watch?v=3");

using Harness = TitleBarHarness;

void setClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    QTRY_COMPARE(clipboardText(), text);
    // The bar looks at what the watch read last.
    ClipboardWatch *watch = ClipboardWatch::instance();
    QTRY_VERIFY2(watch->isCurrent() && watch->text() == text,
                 qPrintable(QStringLiteral("the watch %1 \"%2\"; the clipboard %3 \"%4\"")
                                .arg(watch->isCurrent() ? QStringLiteral("read") : QStringLiteral("is still reading after"),
                                     watch->text().left(80),
                                     QGuiApplication::clipboard()->ownsClipboard() ? QStringLiteral("is ours and holds")
                                                                                   : QStringLiteral("is another's and holds"),
                                     clipboardText().left(80))));
}

// Paste dialogs that opened while it exists: the text they held and whether
// the red dot showed at the time. Each is closed at once.
struct PasteDialogs
{
    QStringList texts;
    QList<bool> dotShown;
    ModalAutoAnswer answer;

    explicit PasteDialogs(const Harness &h)
        : answer([this, &h](QWidget *modal) {
            if (auto *dialog = qobject_cast<PasteUrlDialog *>(modal)) {
                texts << dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText();
                dotShown << h.dotVisible();
            }
            modal->close();
        })
    {
    }
};

} // namespace

namespace {

// Asks made by the test itself, to learn when the engine has answered
// everything asked before them.
QSet<int> g_testAsks;

// For a check that the title bar asked for no (further) suggestions: the
// engine's answer to an ask of the test's own, made now, comes after those
// to the asks made before it.
bool engineAnsweredAsk(const QueuedSpy &answers)
{
    const int id = Zarovudoridera::instance()->associate(QStringLiteral("turn"));
    g_testAsks << id;
    return QTest::qWaitFor(
        [&answers, id] {
            return std::any_of(answers.cbegin(), answers.cend(),
                               [id](const QList<QVariant> &a) { return a.at(0).toInt() == id; });
        },
        10000);
}

int answersBesideAsks(const QueuedSpy &answers)
{
    return int(std::count_if(answers.cbegin(), answers.cend(),
                             [](const QList<QVariant> &a) { return !g_testAsks.contains(a.at(0).toInt()); }));
}

} // namespace

class TestNativeTitlebar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void clipboardWatch_data();
    void clipboardWatch();
    void pasteDialogWaitsForACard_data();
    void pasteDialogWaitsForACard();
    void waitingPromptGoesBeforeThePasteDialog();
    void ownCopyIsNotOffered();
    void copiedWhileDialogOpenIsOffered_data();
    void copiedWhileDialogOpenIsOffered();
    void clipboardTextBound_data();
    void clipboardTextBound();
    void pasteButton_data();
    void pasteButton();
    void returnStartsSearch_data();
    void returnStartsSearch();
    void focusWidensEdit();
    void typingAsksSuggestions();
    void otherSearchTextAndPlaylistUrl();
    void compactBrand();
    void longVersionSetBeforeShowFits();
    void accountBlockFollowsUser();
    void accountPopupUnderButton();
    void windowButtonsFollowState();
    void hoveredButtonsShowOnTheBar_data();
    void hoveredButtonsShowOnTheBar();
    void minimiseLeavesNoHover();
    void resizePlacesBlocksAndClosesMenu();
    void narrowBarKeepsItsButtons_data();
    void narrowBarKeepsItsButtons();

private:
    TestServer m_server;
};

void TestNativeTitlebar::initTestCase()
{
    QVERIFY(m_server.start());
    // The site rules and suggestions must be in place before the engine
    // reads its folder.
    QVERIFY(EngineSiteRules::write(QDir::homePath() + QStringLiteral("/appdata")));
    QFile words(QDir::homePath() + QStringLiteral("/appdata/.link/suggest.json"));
    QVERIFY(words.open(QIODevice::WriteOnly));
    words.write(R"(["lofi beats", "lofi hip hop"])");
    words.close();
    QVERIFY(DownloadFixture::setUp(m_server));
    QVERIFY(DownloadFixture::setUpAnalytics(m_server));
    QVERIFY(Zarovudoridera::instance()->isUrlInSupportedSites(kFirst));
    QVERIFY(!Zarovudoridera::instance()->isUrlInSupportedSites(kElsewhere));
}

void TestNativeTitlebar::cleanupTestCase()
{
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    DownloadFixture::tearDown();
}

void TestNativeTitlebar::init()
{
    Config::instance()->setPasteurlNoAutoClipboard(false);
    setClipboard(QString());
    AppInfo::instance()->setAppNameForTest(QString());
    AppInfo::instance()->setHideUserForTest(-1);
    User::instance()->setUserState(User::LoggedOut, QString());
}

void TestNativeTitlebar::clipboardWatch_data()
{
    // atStart: on the clipboard when the bar is built; handled: copied and
    // answered through the paste dialog first; dotBefore: a supported
    // address copied first with the automatic dialog off, so that the dot
    // shows; then clipboard is copied and watched twice.
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("handled");
    QTest::addColumn<bool>("dotBefore");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("noAuto");
    QTest::addColumn<QStringList>("dialogTexts");
    QTest::addColumn<bool>("dot");

    const QString two = kFirst + QStringLiteral(",") + kSecond;
    QTest::newRow("two supported, comma") << QString() << QString() << false << two << false
                                          << QStringList{two} << false;
    QTest::newRow("same set reordered") << QString() << two << false
                                        << kSecond + QStringLiteral("\n") + kFirst << false << QStringList()
                                        << false;
    QTest::newRow("same set repeated") << QString() << two << false
                                       << kFirst + QStringLiteral(" | ") + kSecond + QStringLiteral(" ") + kFirst
                                       << false << QStringList() << false;
    QTest::newRow("unsupported only, dot kept") << QString() << QString() << true << kElsewhere << false
                                                << QStringList() << true;
    QTest::newRow("unsupported only, no dot") << QString() << QString() << false << kElsewhere << false
                                              << QStringList() << false;
    QTest::newRow("automatic dialog off") << QString() << QString() << false << kFirst << true << QStringList()
                                          << true;
    QTest::newRow("present at construction") << two << QString() << false << two << false << QStringList()
                                              << false;
    QTest::newRow("no address") << QString() << QString() << true << QStringLiteral("just words") << false
                                << QStringList() << false;
}

void TestNativeTitlebar::clipboardWatch()
{
    QFETCH(QString, atStart);
    QFETCH(QString, handled);
    QFETCH(bool, dotBefore);
    QFETCH(QString, clipboard);
    QFETCH(bool, noAuto);
    QFETCH(QStringList, dialogTexts);
    QFETCH(bool, dot);

    setClipboard(atStart);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));

    if (!handled.isEmpty()) {
        PasteDialogs first(h);
        setClipboard(handled);
        h.bar->checkClipboard();
        QCOMPARE(first.texts, QStringList{handled});
    }
    if (dotBefore) {
        Config::instance()->setPasteurlNoAutoClipboard(true);
        setClipboard(kSecond);
        h.bar->checkClipboard();
        QVERIFY(h.dotVisible());
        Config::instance()->setPasteurlNoAutoClipboard(false);
    }

    Config::instance()->setPasteurlNoAutoClipboard(noAuto);
    PasteDialogs dialogs(h);
    setClipboard(clipboard);
    h.bar->checkClipboard();
    QCOMPARE(dialogs.texts, dialogTexts);
    for (bool shown : dialogs.dotShown)
        QVERIFY(shown);
    // Watched again: a handled clipboard hides the dot and opens nothing.
    h.bar->checkClipboard();
    QCOMPARE(dialogs.texts, dialogTexts);
    QCOMPARE(h.dotVisible(), dot);
    QVERIFY(!PasteUrlDialog::isShowing());
}

enum class Card { Guide, Question, QuietDialog, Menu, Tip };
Q_DECLARE_METATYPE(Card)

void TestNativeTitlebar::pasteDialogWaitsForACard_data()
{
    QTest::addColumn<Card>("card");
    QTest::newRow("guide") << Card::Guide;
    QTest::newRow("question") << Card::Question;
    QTest::newRow("modal dialog that took no focus") << Card::QuietDialog;
    QTest::newRow("menu") << Card::Menu;
    QTest::newRow("tip pointing at a control") << Card::Tip;
}

// A card is up when a supported address is copied: no paste dialog opens
// over it or under it; the dot says the address waits. Once the card is
// gone, the next look opens the dialog, once.
void TestNativeTitlebar::pasteDialogWaitsForACard()
{
    QFETCH(Card, card);
    // The tip stays until the test closes it, however slow the machine.
    const int tipDelay = AutoCloseFloatTip::closeDelay();
    const auto restoreTipDelay = qScopeGuard([tipDelay] { AutoCloseFloatTip::setCloseDelay(tipDelay); });
    AutoCloseFloatTip::setCloseDelay(600000);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QStringList texts;
    ModalAutoAnswer answer([&texts](QWidget *modal) {
        if (auto *dialog = qobject_cast<PasteUrlDialog *>(modal)) {
            texts << dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText();
            dialog->close();
        }
    });

    QPointer<QWidget> up;
    switch (card) {
    case Card::Guide:
        up = new HowToDownload10(&h.window);
        up->show();
        break;
    case Card::Question:
        up = new MessageDialog(QStringLiteral("Quit while downloading?"), &h.window, 0, false);
        up->show();
        break;
    case Card::QuietDialog: {
        auto *dialog = new QDialog(&h.window);
        dialog->setAttribute(Qt::WA_ShowWithoutActivating);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->resize(300, 200);
        up = dialog;
        up->show();
        break;
    }
    case Card::Menu: {
        auto *menu = new QMenu(&h.window);
        menu->addAction(QStringLiteral("Copy Link"));
        up = menu;
        menu->popup(h.window.mapToGlobal(QPoint(200, 200)));
        break;
    }
    case Card::Tip: {
        // Neither modal nor a pop-up: the tip the browser pane shows.
        auto *tip = new AutoCloseFloatTip;
        tip->setText(QStringLiteral("Learn how to download directly with the web browser."));
        tip->move(h.window.mapToGlobal(QPoint(600, 300)));
        up = tip;
        up->show();
        break;
    }
    }
    const auto gone = qScopeGuard([&up] { delete up; });
    QVERIFY(QTest::qWaitForWindowExposed(up));

    setClipboard(kFirst);
    // Several looks, as the window's poll makes them while the card is up.
    for (int i = 0; i < 3; ++i)
        h.bar->checkClipboard();
    QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char(' '))));
    QVERIFY(h.dotVisible());

    up->close();
    delete up;
    QTRY_VERIFY(!QApplication::activeModalWidget() && !QApplication::activePopupWidget());
    h.bar->checkClipboard();
    h.bar->checkClipboard();
    QCOMPARE(texts, QStringList{kFirst});
    QVERIFY(!h.dotVisible());
}

// A guide closes while a tip of the program's own accord waits for it and
// a copied address waits for the paste dialog: one card at a time, the
// waiting tip first, whichever looks first; the dialog once the tip is gone.
void TestNativeTitlebar::waitingPromptGoesBeforeThePasteDialog()
{
    const int tipDelay = AutoCloseFloatTip::closeDelay();
    const auto restoreTipDelay = qScopeGuard([tipDelay] { AutoCloseFloatTip::setCloseDelay(tipDelay); });
    AutoCloseFloatTip::setCloseDelay(600000);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QStringList opened;
    ModalAutoAnswer answer([&opened](QWidget *modal) {
        if (qobject_cast<PasteUrlDialog *>(modal)) {
            opened << QStringLiteral("paste dialog");
            modal->close();
        }
    });
    QPointer<QWidget> guide = new HowToDownload10(&h.window);
    const auto gone = qScopeGuard([&guide] { delete guide; });
    guide->show();
    QVERIFY(QTest::qWaitForWindowExposed(guide));

    QPointer<AutoCloseFloatTip> tip;
    const auto tipGone = qScopeGuard([&tip] { delete tip; });
    OwnPrompt prompt(OwnPrompt::Need::NothingInTheWay, nullptr);
    prompt.request(&h.window, [&opened, &tip, &h] {
        opened << QStringLiteral("tip");
        tip = new AutoCloseFloatTip;
        tip->setText(QStringLiteral("Learn how to download directly with the web browser."));
        tip->move(h.window.mapToGlobal(QPoint(600, 300)));
        tip->show();
    });
    setClipboard(kFirst);
    h.bar->checkClipboard();
    QVERIFY(opened.isEmpty());
    QVERIFY(prompt.isWaiting());

    // The poll's tick comes before the prompt looks again: it leaves the
    // turn to the prompt.
    delete guide;
    QVERIFY(!QGuiApplication::modalWindow());
    h.bar->checkClipboard();
    QCOMPARE(opened, QStringList());
    QTRY_COMPARE(opened, QStringList{QStringLiteral("tip")});
    QVERIFY(QTest::qWaitForWindowExposed(tip.data()));
    // Not over the tip while it shows.
    for (int i = 0; i < 3; ++i) {
        h.bar->checkClipboard();
        QTest::qWait(2 * OwnPrompt::kRetryMs / 3);
    }
    QCOMPARE(opened, QStringList{QStringLiteral("tip")});
    QVERIFY(h.dotVisible());

    tip->close();
    QTRY_VERIFY(tip.isNull());
    h.bar->checkClipboard();
    QCOMPARE(opened, (QStringList{QStringLiteral("tip"), QStringLiteral("paste dialog")}));
}

// A row's Copy Link puts the program's own copy on the clipboard: it opens
// no paste dialog and shows no dot; the user's next copy is offered.
void TestNativeTitlebar::ownCopyIsNotOffered()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    PasteDialogs dialogs(h);
    ClipboardWatch *watch = ClipboardWatch::instance();
    setClipboardText(kFirst);
    QTRY_VERIFY(watch->isCurrent() && watch->text() == kFirst);
    QVERIFY(watch->isOwnCopy());
    h.bar->checkClipboard();
    h.bar->checkClipboard();
    QVERIFY(dialogs.texts.isEmpty());
    QVERIFY(!h.dotVisible());

    setClipboard(kSecond);
    QVERIFY(!watch->isOwnCopy());
    h.bar->checkClipboard();
    QCOMPARE(dialogs.texts, QStringList{kSecond});
}

void TestNativeTitlebar::copiedWhileDialogOpenIsOffered_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("dialog opened by itself") << false;
    QTest::newRow("dialog opened by the paste button") << true;
}

// A batch of addresses copied while the paste dialog is open is offered
// once it has closed, and once only.
void TestNativeTitlebar::copiedWhileDialogOpenIsOffered()
{
    QFETCH(bool, byButton);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    const QString batch = kFirst + QLatin1Char('\n') + kSecond;
    QStringList texts;
    ModalAutoAnswer answer([&texts, &batch](QWidget *modal) {
        if (auto *dialog = qobject_cast<PasteUrlDialog *>(modal)) {
            texts << dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText();
            if (texts.size() == 1)
                setClipboard(batch);
        }
        modal->close();
    });
    setClipboard(kFirst);
    if (byButton)
        h.child("title_pasteBtn")->click();
    else
        h.bar->checkClipboard();
    QCOMPARE(texts, QStringList{kFirst});
    QVERIFY(ClipboardWatch::instance()->isCurrent());
    h.bar->checkClipboard();
    QCOMPARE(texts, (QStringList{kFirst, batch}));
    h.bar->checkClipboard();
    QCOMPARE(texts.size(), 2);
}

void TestNativeTitlebar::clipboardTextBound_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("read");
    // The bound is written out: the test holds the reader to it.
    QTest::newRow("at the bound") << (1 << 20) << true;
    QTest::newRow("a byte over") << (1 << 20) + 1 << false;
}

// Text that addresses are pasted from is small: the watch reads a
// clipboard of up to 1 MiB of text, and a larger one as empty.
void TestNativeTitlebar::clipboardTextBound()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the bound is the X11 reader's");
    QFETCH(int, bytes);
    QFETCH(bool, read);
    const QString address = kFirst + QLatin1Char(' ');
    const QString text = address + QString(bytes - address.size(), QLatin1Char('x'));
    ClipboardWatch *watch = ClipboardWatch::instance();
    const quint64 before = watch->changeCount();
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    // The answer to this change, whatever it holds.
    QTRY_VERIFY_WITH_TIMEOUT(watch->changeCount() > before && watch->isCurrent(), 10000);
    QCOMPARE(watch->text().size(), read ? bytes : 0);
    QCOMPARE(watch->text() == text, read);
}

void TestNativeTitlebar::pasteButton_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("dialogText");
    QTest::newRow("address") << QStringLiteral("  ") + kElsewhere + QStringLiteral(" more\n") << kElsewhere + QStringLiteral(" more");
    QTest::newRow("no address") << QStringLiteral("some words") << QString();
}

void TestNativeTitlebar::pasteButton()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, dialogText);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    m_server.clearLog();
    setClipboard(clipboard);

    QRect dialogGeometry;
    int dialogs = 0;
    QString text;
    ModalAutoAnswer answer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<PasteUrlDialog *>(modal)) {
            ++dialogs;
            text = dialog->findChild<QTextEdit *>(QStringLiteral("parseUrlTextEdit"))->toPlainText();
            dialogGeometry = dialog->frameGeometry();
        }
        modal->close();
    });
    h.child("title_pasteBtn")->click();
    QCOMPARE(dialogs, 1);
    QCOMPARE(text, dialogText);
    // Centred on the window.
    QVERIFY(qAbs(dialogGeometry.center().x() - h.window.frameGeometry().center().x()) <= 2);
    QCOMPARE(DownloadFixture::analyticsEventCount(m_server, QStringLiteral("paste_url_button")), 1);
}

void TestNativeTitlebar::returnStartsSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("typeEvent");
    QTest::newRow("address") << QStringLiteral("  ") + kFirst + QStringLiteral(" ") << kFirst
                             << QStringLiteral("search_url");
    QTest::newRow("two words") << QStringLiteral(" lo-fi   beats ") << QStringLiteral("lo-fi beats")
                               << QStringLiteral("search_keywords");
    QTest::newRow("blanks") << QStringLiteral("   ") << QString() << QString();
}

void TestNativeTitlebar::returnStartsSearch()
{
    QFETCH(QString, typed);
    QFETCH(QString, keyword);
    QFETCH(QString, typeEvent);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QSignalSpy searches(h.bar, &MainTitleWd::searchKeyword);
    m_server.clearLog();

    h.edit()->setText(typed);
    QTest::keyClick(h.edit(), Qt::Key_Return);

    const int expected = keyword.isEmpty() ? 0 : 1;
    QCOMPARE(searches.count(), expected);
    if (expected)
        QCOMPARE(searches.first().first().toString(), keyword);
    // The edit keeps the text as typed.
    QCOMPARE(h.edit()->text(), typed);
    for (const QString &name : {QStringLiteral("search_url"), QStringLiteral("search_keywords")})
        QCOMPARE(DownloadFixture::analyticsEventCount(m_server, name), name == typeEvent ? 1 : 0);
    QCOMPARE(DownloadFixture::analyticsEventCount(m_server, QStringLiteral("search_header")), expected);
}

void TestNativeTitlebar::focusWidensEdit()
{
    Harness h;
    QVERIFY(activateForTest(&h.window));
    QWidget *paste = h.child<QWidget>("title_pasteWidget");
    QCOMPARE(h.edit()->width(), 240);
    QVERIFY(paste->isVisible());

    QueuedSpy historyAsked(Zarovudoridera::instance(), &Zarovudoridera::sAssociateHistory);
    h.edit()->setFocus();
    QTRY_VERIFY(h.edit()->hasFocus());
    QTRY_COMPARE(h.edit()->width(), 420);
    QVERIFY(!paste->isVisible());
    QCOMPARE(h.child("title_enterbtn")->focusPolicy(), Qt::NoFocus);
    // Focusing asks the engine for the search history.
    QTRY_VERIFY(historyAsked.count() >= 1);

    QSignalSpy associate(h.bar, &MainTitleWd::showAssociate);
    h.child("title_optbtn")->setFocusPolicy(Qt::StrongFocus);
    h.child("title_optbtn")->setFocus();
    QTRY_COMPARE(h.edit()->width(), 240);
    QVERIFY(paste->isVisible());
    QCOMPARE(h.child("title_enterbtn")->focusPolicy(), Qt::StrongFocus);
    // The suggestion list is told to close a little later, not at once.
    QCOMPARE(associate.count(), 0);
    QTRY_COMPARE(associate.count(), 1);
    QCOMPARE(associate.first().first().toBool(), false);
}

void TestNativeTitlebar::typingAsksSuggestions()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QPushButton *clear = h.child("title_clearbtn");
    QueuedSpy suggestions(Zarovudoridera::instance(), &Zarovudoridera::sAssociate);
    QSignalSpy associate(h.bar, &MainTitleWd::showAssociate);

    // Blanks keep the clear button hidden and still ask.
    QTest::keyClicks(h.edit(), QStringLiteral("  "));
    QVERIFY(!clear->isVisible());
    QTRY_COMPARE(suggestions.count(), 2);

    // Emptied by the user: the list closes and nothing is asked.
    h.edit()->selectAll();
    QTest::keyClick(h.edit(), Qt::Key_Delete);
    QCOMPARE(associate.count(), 1);
    QCOMPARE(associate.first().first().toBool(), false);
    QVERIFY(!clear->isVisible());

    QTest::keyClicks(h.edit(), QStringLiteral("lofi"));
    QVERIFY(clear->isVisible());
    QTRY_COMPARE(suggestions.count(), 6);
    QVERIFY(suggestions.last().at(1).toString().contains(QStringLiteral("lofi hip hop")));
    QVERIFY(engineAnsweredAsk(suggestions));
    QCOMPARE(answersBesideAsks(suggestions), 6);

    // The clear button empties the edit.
    QTest::keyClicks(h.edit(), QStringLiteral("x"));
    QTRY_COMPARE(answersBesideAsks(suggestions), 7);
    clear->click();
    QVERIFY(h.edit()->text().isEmpty());
    QVERIFY(!clear->isVisible());

    // One brand asks for no suggestions at all.
    AppInfo::instance()->setAppNameForTest(QStringLiteral("Wexalo"));
    const int before = answersBesideAsks(suggestions);
    QTest::keyClicks(h.edit(), QStringLiteral("lofi"));
    QVERIFY(engineAnsweredAsk(suggestions));
    QCOMPARE(answersBesideAsks(suggestions), before);
}

void TestNativeTitlebar::otherSearchTextAndPlaylistUrl()
{
    Harness h;
    QVERIFY(activateForTest(&h.window));
    QPushButton *clear = h.child("title_clearbtn");
    h.edit()->setFocus();
    QTRY_VERIFY(h.edit()->hasFocus());

    const QString longUrl = kFirst + QStringLiteral("&") + QString(200, QLatin1Char('a'));
    h.bar->onOtherSearchTextChanged(longUrl);
    QCOMPARE(h.edit()->text(), longUrl);
    QCOMPARE(h.edit()->cursorPosition(), 0);
    QVERIFY(clear->isVisible());
    QTRY_VERIFY(!h.edit()->hasFocus());

    h.bar->onOtherSearchTextChanged(QString());
    QVERIFY(!clear->isVisible());

    QSignalSpy searches(h.bar, &MainTitleWd::searchKeyword);
    h.bar->onSearchPlaylistUrl(kSecond);
    QCOMPARE(searches.count(), 1);
    QCOMPARE(searches.first().first().toString(), kSecond);
    QCOMPARE(h.edit()->text(), kSecond);
}

void TestNativeTitlebar::compactBrand()
{
    // The form names only a bar that has no name of its own.
    QCOMPARE(MainTitleWd().objectName(), QStringLiteral("TitleWd"));
    {
        Harness h;
        h.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window));
        QCOMPARE(h.child<QWidget>("widget_2")->height(), 34);
        QCOMPARE(h.child<QLabel>("label_logo")->size(), QSize(32, 32));
        QCOMPARE(h.child<QLabel>("appTitle")->text(), AppInfo::instance()->appName());
        QCOMPARE(h.child<QLabel>("appVersion")->text(), AppInfo::instance()->version());
        QVERIFY(h.child<QLabel>("label_logo")->pixmap(Qt::ReturnByValue).isNull() == false);
        h.bar->setVersionText(QStringLiteral("1.0.1_2026"));
        QCOMPARE(h.child<QLabel>("appVersion")->text(), QStringLiteral("1.0.1_2026"));
    }
    AppInfo::instance()->setAppNameForTest(QStringLiteral("Dovrel"));
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QCOMPARE(h.child<QWidget>("widget_2")->height(), 44);
    QCOMPARE(h.child<QWidget>("appLogo")->size(), QSize(44, 44));
    QCOMPARE(h.child<QLabel>("label_logo")->size(), QSize(44, 44));
    QCOMPARE(h.child<QLabel>("appTitle")->text(), QStringLiteral("Dovrel"));
    QCOMPARE(h.bar->height(), 48);
}

// The window sets the version with its build tag before it is first shown;
// the block must take the room of that text, not of the one it was built with.
void TestNativeTitlebar::longVersionSetBeforeShowFits()
{
    Harness h;
    const QString version = QStringLiteral("1.0.1_2026.12.01_0123456789");
    h.bar->setVersionText(version);
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    auto *label = h.child<QLabel>("appVersion");
    const int needed = label->fontMetrics().horizontalAdvance(version);
    QVERIFY2(label->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(needed)));
    QVERIFY(label->parentWidget()->width() >= needed);
}

void TestNativeTitlebar::accountBlockFollowsUser()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QPushButton *login = h.child("title_login2btn");
    QPushButton *user = h.child("title_userbtn");
    QVERIFY(login->isVisible());
    QVERIFY(!user->isVisible());
    QCOMPARE(login->text(), QStringLiteral("Login"));
    // The help button stays hidden.
    QVERIFY(!h.child("title_question_btn")->isVisible());

    QSignalSpy loginClicked(h.bar, &MainTitleWd::sLoginBtnClicked);
    login->click();
    QCOMPARE(loginClicked.count(), 1);

    User::instance()->setUserState(User::LoggedIn, QStringLiteral("Ann"));
    QVERIFY(!login->isVisible());
    QVERIFY(user->isVisible());
    User::instance()->setUserState(User::LoggedOut, QString());
    QVERIFY(login->isVisible());
    QVERIFY(!user->isVisible());

    // A brand without accounts never shows either.
    AppInfo::instance()->setHideUserForTest(1);
    Harness hidden;
    hidden.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden.window));
    for (int state : {User::LoggedIn, User::LoggedOut}) {
        User::instance()->setUserState(state, QStringLiteral("Ann"));
        QVERIFY(!hidden.child("title_login2btn")->isVisible());
        QVERIFY(!hidden.child("title_userbtn")->isVisible());
    }
}

void TestNativeTitlebar::accountPopupUnderButton()
{
    User::instance()->setUserState(User::LoggedIn, QStringLiteral("Ann"));
    Harness h;
    // At the right end of the screen, so the pop-up must be pulled back.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    h.window.move(screen.right() - h.window.width() + 1, 40);
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QPushButton *user = h.child("title_userbtn");
    QVERIFY(user->isVisible());

    user->click();
    QPointer<UcNormal> first = h.bar->findChild<UcNormal *>();
    QVERIFY(first);
    QTRY_VERIFY(first->isVisible());
    QVERIFY(first->geometry().right() <= screen.right());
    QCOMPARE(first->y(), user->mapToGlobal(QPoint(0, 0)).y() + user->height() + 10);

    QSignalSpy changePwd(h.bar, &MainTitleWd::sChangePwd);
    emit first->sChangePwd();
    QCOMPARE(changePwd.count(), 1);

    // A new press replaces the pop-up.
    user->click();
    QTRY_VERIFY(!first);
    QCOMPARE(h.bar->findChildren<UcNormal *>().size(), 1);
}

void TestNativeTitlebar::windowButtonsFollowState()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QPushButton *max = h.child("title_maxbtn");
    QPushButton *res = h.child("title_resbtn");
    QVERIFY(max->isVisible());
    QVERIFY(!res->isVisible());

    // The dialog base's own toggle (its double-click) reports the state.
    emit h.window.windowShowState(true);
    QVERIFY(!max->isVisible());
    QVERIFY(res->isVisible());
    emit h.window.windowShowState(false);
    QVERIFY(max->isVisible());
    QVERIFY(!res->isVisible());

    // The bar's buttons act on the window through the same toggle.
    max->click();
    QTRY_VERIFY(h.window.isMaximized());
    QVERIFY(res->isVisible());
    QVERIFY(!max->isVisible());
    res->click();
    QTRY_VERIFY(!h.window.isMaximized());
    QVERIFY(max->isVisible());

    h.child("title_minbtn")->click();
    QTRY_VERIFY(h.window.isMinimized());
    h.window.showNormal();

    h.child("title_closebtn")->click();
    QTRY_VERIFY(!h.window.isVisible());
}

void TestNativeTitlebar::hoveredButtonsShowOnTheBar_data()
{
    addWindowButtonRows();
}

// The bar is white: under the mouse its buttons must not turn white too.
void TestNativeTitlebar::hoveredButtonsShowOnTheBar()
{
    QFETCH(QString, button);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QVERIFY(hoverContrast(h.child(qPrintable(button))) >= 96);
}

// The window goes from under the pointer on a press of its minimise
// button: back again, the button shows no hover.
void TestNativeTitlebar::minimiseLeavesNoHover()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QVERIFY(noHoverAfterMinimise(&h.window, h.child("title_minbtn")));
}

void TestNativeTitlebar::resizePlacesBlocksAndClosesMenu()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    h.bar->onOptBtnClicked();
    QPointer<QMenu> menu = h.bar->optionMenu();
    QTRY_VERIFY(menu && menu->isVisible());

    h.window.resize(1500, 720);
    QTRY_COMPARE(h.bar->width(), 1500);
    QWidget *sys = h.child<QWidget>("title_syswd");
    QWidget *account = h.child<QWidget>("title_userwd");
    QCOMPARE(sys->geometry().right(), h.bar->rect().right() - 10);
    QCOMPARE(account->geometry().right(), sys->geometry().left() - 16);
    QVERIFY(!menu->isVisible());
    QCOMPARE(h.bar->height(), 48);
}

void TestNativeTitlebar::narrowBarKeepsItsButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("width");
    for (const char *language : {"en", "de", "ja"}) {
        for (const bool loggedIn : {false, true}) {
            // A window cut down to a screen of 1440 x 900 at twice the
            // scale, with and without its shadow margins; and a wide one.
            for (const int width : {720, 700, 1280})
                QTest::addRow("%s %s %d", language, loggedIn ? "in" : "out", width) << QString::fromLatin1(language)
                                                                                   << loggedIn << width;
        }
    }
}

// However narrow the window a small screen holds, the bar keeps every
// block whole and apart, the window buttons at its right end, and the
// paste button's red dot clear of its text.
void TestNativeTitlebar::narrowBarKeepsItsButtons()
{
    QFETCH(QString, language);
    QFETCH(bool, loggedIn);
    QFETCH(int, width);
    LinkTranslatorManage::instance()->load(language);
    auto restoreLanguage = qScopeGuard([] { LinkTranslatorManage::instance()->load(QStringLiteral("en")); });
    auto restoreUser = qScopeGuard([] { User::instance()->setUserState(User::LoggedOut, QString()); });
    User::instance()->setUserState(loggedIn ? User::LoggedIn : User::LoggedOut, QStringLiteral("Ann"));
    Harness h(width, 480);
    h.window.setMinimumSize(1, 1);
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    h.window.resize(width, 480);
    QTRY_COMPARE(h.window.width(), width);
    QTRY_VERIFY(h.bar->width() <= width);
    const QRect bar = h.bar->rect();
    const auto placed = [&h](const char *name) {
        QWidget *w = h.child<QWidget>(name);
        return QRect(w->mapTo(h.bar, QPoint(0, 0)), w->size());
    };
    // Left to right, each whole inside the bar and none over the next.
    QStringList order{QStringLiteral("widget_2"), QStringLiteral("title_searchedit"), QStringLiteral("title_pasteWidget"),
                      QStringLiteral("title_userwd"), QStringLiteral("title_syswd")};
    QRect previous;
    for (const QString &name : order) {
        QWidget *w = h.child<QWidget>(qPrintable(name));
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        const QRect r = placed(qPrintable(name));
        const QString where = QStringLiteral("%1 at %2..%3 in a bar of %4").arg(name).arg(r.left()).arg(r.right()).arg(bar.width());
        QVERIFY2(bar.contains(r), qPrintable(where));
        QVERIFY2(previous.isNull() || r.left() > previous.right(), qPrintable(where));
        previous = r;
    }
    for (const char *button : {"title_optbtn", "title_minbtn", "title_maxbtn", "title_closebtn"}) {
        const QRect r = placed(button);
        QVERIFY2(h.child(button)->isVisible() && bar.contains(r), button);
    }
    // At the right end, where the layout or the bar itself puts them.
    QVERIFY(placed("title_syswd").right() >= bar.right() - 16);
    const char *account = loggedIn ? "title_userbtn" : "title_login2btn";
    QVERIFY2(h.child(account)->isVisible() && bar.contains(placed(account)), account);
    // The text of the login button whole.
    if (!loggedIn) {
        QPushButton *login = h.child("title_login2btn");
        QVERIFY(login->width() >= login->fontMetrics().horizontalAdvance(login->text()));
    }

    // The red dot, drawn over the paste button's top right, leaves its text
    // clear: the rightmost column of the text lies left of the dot.
    // The form's paste button is the dot's button class, which has no
    // meta-object of its own.
    auto *paste = static_cast<IconRedPointButton *>(h.child("title_pasteBtn"));
    const QRect dotSize(19, 4, 8, 8);
    paste->setRedPointVisible(false, dotSize);
    const QImage plain = paste->grab().toImage();
    const QColor ground = plain.pixelColor(2, plain.height() / 2);
    int textRight = -1;
    for (int y = plain.height() / 4; y < plain.height() * 3 / 4; ++y) {
        for (int x = 2; x < plain.width() - 2; ++x) {
            const QColor c = plain.pixelColor(x, y);
            if (qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue()) > 90)
                textRight = qMax(textRight, x);
        }
    }
    paste->setRedPointVisible(true, dotSize);
    QVERIFY(h.dotVisible());
    const QWidget *dot = paste->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).first();
    QVERIFY2(textRight >= 0 && textRight < dot->x() - 1,
             qPrintable(QStringLiteral("text to %1, the dot from %2").arg(textRight).arg(dot->x())));
    paste->setRedPointVisible(false, dotSize);
}

QTEST_MAIN(TestNativeTitlebar)
#include "tst_native_titlebar.moc"
