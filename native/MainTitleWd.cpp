#include "native/MainTitleWd.h"

#include "account/GAnalytics.h"
#include "account/UcNormal.h"
#include "account/User.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/ClipboardWatch.h"
#include "app/Pages.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "dialogs/TranslateHelpDialog.h"
#include "engine/Zarovudoridera.h"
#include "native/OptionLangStyle.h"
#include "paste/PasteUrlDialog.h"
#include "shell/LanguageSwitch.h"
#include "shell/TitleBarLook.h"
#include "shell/UpgradeActions.h"
#include "store/Config.h"
#include "ui_MainTitleWd.h"
#include "web/CefBridge.h"
#include "widgets/BaseDialog.h"
#include "widgets/OwnPrompt.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// Where the red dot of the paste button sits; the button sizes the dot
// from it.
const QRect kRedPointGeometry(19, 4, 8, 8);
// The paste button's side padding (the right side keeps the text clear of
// the red dot) and the gap its style draws between icon and text.
constexpr int kPasteLeftPadding = 8;
constexpr int kPasteRightPadding = 16;
constexpr int kPasteIconGap = 4;

constexpr int kCollapsedSearchWidth = 240;
constexpr int kExpandedSearchWidth = 420;
// How narrow the search edit may get where the window is cut down to a
// small screen: the window buttons to its right stay in the bar.
constexpr int kLeastSearchWidth = 120;
// The paste button's width in the form, for short texts.
constexpr int kPasteLeastWidth = 108;
// The suggestion list closes this long after the edit lost the focus, so
// that a click on one of its rows still lands.
constexpr int kAssociateCloseDelayMs = 200;

// The clipboard's text as last read. The GUI thread never reads the
// clipboard itself: under X11 that waits for the program owning it, which
// may not answer.
QString clipboardNow()
{
    return ClipboardWatch::instance()->text().trimmed();
}

// The clipboard's addresses as the watch compares them: each once, in text
// order, each followed by a line feed.
QString clipboardUrlKey()
{
    QString joined;
    for (const QString &url : extractValidUrls(clipboardNow()))
        joined += url + QLatin1Char('\n');
    return joined;
}

} // namespace

MainTitleWd::MainTitleWd(QWidget *parent)
    : LanguageMenuWidget(parent)
    , ui(new Ui_TitleWd)
{
    ui->setupUi(this);
    setMouseTracking(true);
    m_parentWindow = parent;

    // The compact brand: a larger logo closer to the left edge.
    if (AppInfo::instance()->appName() == QLatin1String("Dovrel")) {
        ui->widget_2->setFixedHeight(44);
        ui->appLogo->setFixedSize(44, 44);
        ui->label_logo->setFixedSize(44, 44);
        ui->horizontalLayout_4->setContentsMargins(6, 0, 16, 0);
        ui->horizontalLayout_3->setSpacing(4);
        ui->horizontalSpacer_3->changeSize(44, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
        ui->horizontalLayout_4->invalidate();
    }

    setButtonStyleSheets();
    setCursor(Qt::ArrowCursor);
    onUserInfoUpdate(0);
    rememberClipboard();
    ui->title_searchedit->setAttribute(Qt::WA_MacShowFocusRect, false);

    const QPixmap paste(QStringLiteral(":/image/nav_paste.png"));
    ui->title_pasteBtn->setNormalPixmap(paste);
    ui->title_pasteBtn->setPressedPixmap(paste);
    ui->title_pasteBtn->setHoverPixmap(paste);
    ui->title_pasteBtn->setDisabledPixmap(paste);

    TitleBarLook::fillProductBlock(ui->label_logo, ui->appTitle, ui->appVersion);
    TitleBarLook::fitProductBlock(ui->widget_2);

    connect(ui->title_pasteBtn, &QPushButton::clicked, this, &MainTitleWd::onPasteAndQuery);
    connect(ui->title_optbtn, &QPushButton::clicked, this, &MainTitleWd::onOptBtnClicked);
    connect(ui->title_minbtn, &QPushButton::clicked, this, &MainTitleWd::onMinBtnClicked);
    connect(ui->title_maxbtn, &QPushButton::clicked, this, &MainTitleWd::onMaxBtnClicked);
    connect(ui->title_resbtn, &QPushButton::clicked, this, &MainTitleWd::onResBtnClicked);
    ui->title_resbtn->hide();
    connect(ui->title_closebtn, &QPushButton::clicked, this, &MainTitleWd::onCloseBtnClicked);
    connect(ui->title_enterbtn, &QPushButton::clicked, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(ui->title_clearbtn, &QPushButton::clicked, this, &MainTitleWd::onClearSearchEdit);
    connect(ui->title_question_btn, &QPushButton::clicked, this, &MainTitleWd::onHelpClicked);
    connect(ui->title_searchedit, &QLineEdit::textEdited, this, &MainTitleWd::onSearchKeyword);
    connect(ui->title_searchedit, &QLineEdit::returnPressed, this, &MainTitleWd::onSearchEditReturnPressed);
    connect(ui->title_searchedit, &FocusLineEdit::sFocus, this, &MainTitleWd::onSearchEditFocused);
    connect(ui->title_searchedit, &FocusLineEdit::clicked, this, &MainTitleWd::onSearchEditFocused);
    connect(ui->title_searchedit, &FocusLineEdit::sUnfocus, this, &MainTitleWd::onSearchEditUnfocused);
    connect(ui->title_login2btn, &QPushButton::clicked, this, &MainTitleWd::sLoginBtnClicked);
    connect(ui->title_userbtn, &QPushButton::clicked, this, &MainTitleWd::onUserBtnClicked);

    if (CefBridge *bridge = CefBridge::instance()) {
        connect(bridge, &CefBridge::sShowCurrentPageHistory, this, &MainTitleWd::onShowCurrentPageHistory);
        connect(bridge, &CefBridge::pageActionChanged, this, &MainTitleWd::onPageActionChanged);
    }
    connect(User::instance(), &User::sUserInfoUpdate, this, &MainTitleWd::onUserInfoUpdate);

    ui->title_clearbtn->hide();
    resolveParentWindow();
    languageChanged();

    // The red dot sits 12 px from the button's right end: the right
    // padding keeps the text clear of it however long the translation.
    ui->title_pasteWidget->setStyleSheet(
        ui->title_pasteWidget->styleSheet()
        + QStringLiteral("QPushButton#title_pasteBtn { background: %1; color: %3;font-size:14px;font-weight:460;"
                         "padding: 0 %4px 0 %5px;}"
                         "QPushButton#title_pasteBtn:hover { background: %2; }")
              .arg(QStringLiteral("rgba(83, 170, 255, 1)"), QStringLiteral("rgba(83, 170, 255, 1)"),
                   AppColor::instance()->navPasteButtonText())
              .arg(kPasteRightPadding)
              .arg(kPasteLeftPadding));
    // The style sheet's font reaches the button only as it is polished.
    ui->title_pasteBtn->installEventFilter(this);
    keepPasteTextWhole();
    ui->widget_4->hide();

    registerLanguageNotify();
}

MainTitleWd::~MainTitleWd()
{
    delete ui;
}

FocusLineEdit *MainTitleWd::searchEdit() const
{
    return ui->title_searchedit;
}

void MainTitleWd::setVersionText(const QString &text)
{
    ui->appVersion->setText(text);
    TitleBarLook::fitProductBlock(ui->widget_2);
}

void MainTitleWd::setButtonStyleSheets()
{
    TitleBarLook::setWindowButtonSheets(TitleBarLook::BarTone::Light, ui->title_closebtn, ui->title_maxbtn,
                                        ui->title_minbtn, ui->title_optbtn, ui->title_resbtn);
}

void MainTitleWd::languageChanged()
{
    ui->retranslateUi(this);
    ui->title_login2btn->setText(QCoreApplication::translate("TitleWd", tr("Login").toUtf8().constData()));
    ui->title_pasteBtn->setToolTip(smallLabelHtml(tr("Paste URL")));
    ui->title_minbtn->setToolTip(smallLabelHtml(tr("Minimize")));
    ui->title_maxbtn->setToolTip(smallLabelHtml(tr("Maximize")));
    ui->title_resbtn->setToolTip(smallLabelHtml(tr("Restore")));
    ui->title_closebtn->setToolTip(smallLabelHtml(tr("Close")));
    keepPasteTextWhole();
}

void MainTitleWd::keepPasteTextWhole()
{
    // Never narrower than its icon and text with the padding round them:
    // where the window is cut down to a small screen, the search edit and
    // the gap before the product block give way instead. (Its style
    // centres the two in whatever width it gets, cutting both ends.)
    QPushButton *paste = ui->title_pasteBtn;
    const int whole = kPasteLeftPadding + paste->iconSize().width() + kPasteIconGap
        + paste->fontMetrics().horizontalAdvance(paste->text()) + kPasteRightPadding;
    paste->setMinimumWidth(qMax(kPasteLeastWidth, whole));
}

bool MainTitleWd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->title_pasteBtn && event->type() == QEvent::FontChange)
        keepPasteTextWhole();
    return LanguageMenuWidget::eventFilter(watched, event);
}

// ---- Window buttons

void MainTitleWd::resolveParentWindow()
{
    QWidget *target = window();
    if (target == this)
        target = nullptr;
    m_parentWindow = target;
    auto *dialog = qobject_cast<BaseDialog *>(target);
    if (dialog == m_stateSource)
        return;
    if (m_stateSource)
        disconnect(m_stateSource, &BaseDialog::windowShowState, this, &MainTitleWd::onWindowShowState);
    m_stateSource = dialog;
    if (dialog)
        connect(dialog, &BaseDialog::windowShowState, this, &MainTitleWd::onWindowShowState);
}

void MainTitleWd::onWindowShowState(bool showmax)
{
    ui->title_maxbtn->setVisible(!showmax);
    ui->title_resbtn->setVisible(showmax);
}

void MainTitleWd::onMinBtnClicked()
{
    resolveParentWindow();
    if (m_parentWindow)
        m_parentWindow->showMinimized();
    // The window goes from under the pointer and no leave event reaches the
    // button: it would still show its hover when the window comes back.
    ui->title_minbtn->setAttribute(Qt::WA_UnderMouse, false);
    ui->title_minbtn->update();
}

void MainTitleWd::onMaxBtnClicked()
{
    resolveParentWindow();
    if (m_stateSource) {
        // The dialog base reports the new state, and the buttons follow it.
        m_stateSource->maximizedOrNormalWindow();
        return;
    }
    if (!m_parentWindow)
        return;
    const bool maximize = !m_parentWindow->isMaximized();
    if (maximize)
        m_parentWindow->showMaximized();
    else
        m_parentWindow->showNormal();
    onWindowShowState(maximize);
}

void MainTitleWd::onResBtnClicked()
{
    onMaxBtnClicked();
}

void MainTitleWd::onCloseBtnClicked()
{
    resolveParentWindow();
    if (m_parentWindow)
        m_parentWindow->close();
}

void MainTitleWd::resizeEvent(QResizeEvent *event)
{
    TitleBarLook::moveRightEdgeTo(ui->title_syswd, rect().right() - 10);
    TitleBarLook::moveRightEdgeTo(ui->title_userwd, ui->title_syswd->geometry().left() - 16);

    onUseLang(StoragePath::savedLanguage());

    if (m_optionMenu && m_optionMenu->isVisible())
        m_optionMenu->hide();
    QWidget::resizeEvent(event);
}

// ---- Search edit

void MainTitleWd::onSearchKeyword(QString txt)
{
    ui->title_clearbtn->setVisible(!txt.trimmed().isEmpty());
    if (!txt.isEmpty()) {
        if (AppInfo::instance()->appName() != QLatin1String("Wexalo"))
            Zarovudoridera::instance()->associate(txt);
    } else {
        emit showAssociate(false);
    }
}

void MainTitleWd::onSearchEditFocused()
{
    setSearchExpanded(true);
    Zarovudoridera::instance()->associateHistory();
}

void MainTitleWd::onSearchEditUnfocused()
{
    QTimer::singleShot(kAssociateCloseDelayMs, this, [this] { emit showAssociate(false); });
    setSearchExpanded(false);
}

void MainTitleWd::onSearchEditReturnPressed()
{
    onSearchEditUnfocused();
    const QString text = ui->title_searchedit->text().simplified().trimmed();
    if (text.isEmpty())
        return;
    GAnalytics *analytics = GAnalytics::instance();
    analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search"), QStringLiteral("search_type"),
                         isValidUrl(text) ? QStringLiteral("url") : QStringLiteral("keywords"));
    analytics->sendEvent(QStringLiteral("User"), QStringLiteral("search"), QStringLiteral("search_id"),
                         QStringLiteral("header"));
    emit searchKeyword(text);
}

void MainTitleWd::onClearSearchEdit()
{
    ui->title_searchedit->clear();
    ui->title_clearbtn->hide();
}

void MainTitleWd::onOtherSearchTextChanged(QString txt)
{
    setSearchText(txt);
    ui->title_clearbtn->setVisible(!txt.isEmpty());
    ui->title_searchedit->clearFocus();
}

void MainTitleWd::onSearchPlaylistUrl(QString url)
{
    emit searchKeyword(url);
    setSearchText(url);
}

void MainTitleWd::setSearchText(const QString &text)
{
    ui->title_searchedit->setText(text);
    ui->title_clearbtn->setVisible(!text.isEmpty());
    // The start of a long address is the part worth seeing.
    if (isValidUrl(text))
        ui->title_searchedit->setCursorPosition(0);
}

void MainTitleWd::setSearchExpanded(bool expanded)
{
    ui->title_pasteWidget->setVisible(!expanded);
    ui->title_searchedit->setMinimumWidth(kLeastSearchWidth);
    ui->title_searchedit->setMaximumWidth(expanded ? kExpandedSearchWidth : kCollapsedSearchWidth);
    const Qt::FocusPolicy policy = expanded ? Qt::NoFocus : Qt::StrongFocus;
    ui->title_clearbtn->setFocusPolicy(policy);
    ui->title_enterbtn->setFocusPolicy(policy);
}

// ---- Clipboard and paste

void MainTitleWd::setRedPointVisible(bool visible)
{
    ui->title_pasteBtn->setRedPointVisible(visible, kRedPointGeometry);
}

void MainTitleWd::rememberClipboard()
{
    // Before the answer for the clipboard as it is now there is nothing to
    // remember yet: it is remembered when it comes, unless the clipboard
    // changed again meanwhile (that change is offered as any other).
    ClipboardWatch *watch = ClipboardWatch::instance();
    m_rememberFirstAnswer = !watch->isCurrent();
    if (m_rememberFirstAnswer) {
        m_rememberChange = watch->changeCount();
        connect(watch, &ClipboardWatch::textRead, this, &MainTitleWd::onFirstClipboardAnswer,
                Qt::UniqueConnection);
        return;
    }
    m_lastClipboardUrls = clipboardUrlKey();
}

void MainTitleWd::onFirstClipboardAnswer()
{
    ClipboardWatch *watch = ClipboardWatch::instance();
    disconnect(watch, &ClipboardWatch::textRead, this, &MainTitleWd::onFirstClipboardAnswer);
    if (!m_rememberFirstAnswer)
        return;
    m_rememberFirstAnswer = false;
    if (watch->changeCount() == m_rememberChange)
        m_lastClipboardUrls = clipboardUrlKey();
}

void MainTitleWd::checkClipboard()
{
    // A change whose answer is still out: the next tick looks again.
    if (m_rememberFirstAnswer || !ClipboardWatch::instance()->isCurrent())
        return;
    const QString text = clipboardNow();
    const QStringList urls = extractValidUrls(text);
    if (urls.isEmpty()) {
        setRedPointVisible(false);
        return;
    }
    QString joined;
    for (const QString &url : urls)
        joined += url + QLatin1Char('\n');
    if (joined == m_lastClipboardUrls || PasteUrlDialog::isShowing()) {
        setRedPointVisible(false);
        return;
    }
    // The program's own copy (a row's Copy Link) offers nothing: it counts
    // as handled, as if it had gone through the dialog.
    if (ClipboardWatch::instance()->isOwnCopy()) {
        m_lastClipboardUrls = joined;
        setRedPointVisible(false);
        return;
    }

    Zarovudoridera *engine = Zarovudoridera::instance();
    const bool supported
        = std::any_of(urls.cbegin(), urls.cend(), [engine](const QString &url) { return engine->isUrlInSupportedSites(url); });
    if (!supported)
        return;
    setRedPointVisible(true);
    if (Config::instance()->isPasteurlNoAutoClipboard())
        return;
    // Not over, or under, a card the user is answering: a later tick opens
    // the dialog once it is gone, if the clipboard still holds the address
    // then.
    if (!OwnPrompt::mayOpen(OwnPrompt::Need::NothingInTheWay, nullptr))
        return;

    // What the dialog offers is handled; what is copied while it is open is
    // offered once it has closed.
    m_lastClipboardUrls = joined;
    QPointer<MainTitleWd> self(this);
    QPointer<PasteUrlDialog> dialog = new PasteUrlDialog(m_parentWindow);
    dialog->setUrlText(text);
    connect(dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
    dialog->exec();
    // The window, and the bar with it, may have gone while the dialog ran.
    if (!self) {
        delete dialog;
        return;
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("paste_url_popup"),
                                      QStringLiteral("auto_popup"), QStringLiteral("1"));
    delete dialog;
}

void MainTitleWd::onPasteAndQuery()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("paste_url_button"));
    const QString text = clipboardNow();

    QPointer<PasteUrlDialog> dialog = new PasteUrlDialog(m_parentWindow);
    dialog->setPastePos(ui->title_pasteBtn->mapToGlobal(QPoint(50, 15)));
    if (isUrlLike(text))
        dialog->setUrlText(text);
    connect(dialog, &PasteUrlDialog::sSearchUrl, this, &MainTitleWd::onSearchPlaylistUrl);
    connect(dialog, &PasteUrlDialog::sShowSettingPage, this, &MainTitleWd::sShowSettingPage);
    dialog->adjustSize();
    if (m_parentWindow) {
        const QPoint centre(m_parentWindow->width() / 2 - dialog->width() / 2,
                            m_parentWindow->height() / 2 - dialog->height() / 2);
        dialog->move(m_parentWindow->mapToGlobal(centre));
    }
    // The clipboard as the dialog found it is handled; what is copied while
    // it is open is offered once it has closed.
    rememberClipboard();
    dialog->exec();
    delete dialog;
}

void MainTitleWd::onReadClipboard() {}

// ---- Account block

void MainTitleWd::onUserInfoUpdate(int type)
{
    Q_UNUSED(type);
    if (AppInfo::instance()->hideUser()) {
        ui->title_login2btn->hide();
        ui->title_userbtn->hide();
        return;
    }
    const bool loggedIn = User::instance()->isLogin();
    ui->title_login2btn->setVisible(!loggedIn);
    ui->title_userbtn->setVisible(loggedIn);
}

void MainTitleWd::onUserBtnClicked()
{
    delete m_userPopup;
    const QPoint anchor = ui->title_userwd->mapToGlobal(ui->title_userbtn->geometry().topLeft());
    auto *popup = new UcNormal(this);
    m_userPopup = popup;
    popup->setAttribute(Qt::WA_DeleteOnClose);
    connect(popup, &UcNormal::sChangePwd, this, &MainTitleWd::sChangePwd);
    popup->move(anchor + QPoint(-160, ui->title_userbtn->height() + 10));
    // Kept inside the screen the bar is on, not the primary one: on a
    // second screen to the right the panel would otherwise jump across.
    if (QScreen *screen = this->screen()) {
        const int excess = popup->geometry().topRight().x() - screen->availableGeometry().right();
        if (excess > 0)
            popup->move(popup->x() - excess, popup->y());
    }
    popup->show();
}

// ---- Other slots

void MainTitleWd::onHelpTranslateDialog()
{
    TranslateHelpDialog dialog(nullptr);
    dialog.exec();
}

void MainTitleWd::onPreBtnEnable(bool enable)
{
    Q_UNUSED(enable);
}

void MainTitleWd::onBackBtnEnable(bool enable)
{
    Q_UNUSED(enable);
}

void MainTitleWd::onHelpClicked() {}

void MainTitleWd::onShowCurrentPageHistory(int nPageId, bool bShow)
{
    Q_UNUSED(nPageId);
    Q_UNUSED(bShow);
}

void MainTitleWd::onPageActionChanged(int pageId, int action)
{
    Q_UNUSED(pageId);
    Q_UNUSED(action);
}

// ---- Option menu and languages

void MainTitleWd::onOptBtnClicked()
{
    qDebug() << "opt btn clicked\n";
    QString current = StoragePath::language(QString());
    if (current.isEmpty())
        current = QStringLiteral("en");

    // The menu of an earlier press goes, with its submenu and actions.
    delete m_optionMenu;
    m_optionMenu = new QMenu(this);
    m_optionMenu->setObjectName(QStringLiteral("option_menu"));

    auto *langMenu = new QMenu(tr("Language"), m_optionMenu);
    langMenu->setObjectName(QStringLiteral("option_menu_lang"));
    langMenu->setIcon(QIcon(QStringLiteral(":/image/opt_lang@2x.png")));
    auto *langStyle = new OptionLangStyle;
    langStyle->setParent(m_optionMenu);
    langMenu->setStyle(langStyle);
    langMenu->setStyleSheet(
        langMenu->styleSheet()
        + QStringLiteral("QMenu#option_menu_lang::item:checked { height: 33px; background: %1; font-size: 14px; "
                         "font-family: 'Open Sans'; font-weight: 400; color: %3; }"
                         "QMenu#option_menu_lang::item:checked:hover { background: %2; }")
              .arg(AppColor::instance()->menuHelpTranslate(), AppColor::instance()->menuHelpTranslateHover(),
                   AppColor::instance()->appAccentText()));

    int lastEntry = -1;
    for (int i = 0; i < 13; ++i) {
        if (InterfaceLanguages::kAll[i].menuText)
            lastEntry = i;
    }
    for (int i = 0; i <= lastEntry; ++i) {
        const InterfaceLanguage &language = InterfaceLanguages::kAll[i];
        if (!language.menuText)
            continue;
        auto *action = new QAction(QString::fromUtf8(language.menuText), m_optionMenu);
        if (current == QLatin1String(language.code))
            action->setIcon(QIcon(QStringLiteral(":/image/opt_lang_checked@2x.png")));
        connect(action, &QAction::triggered, this, languageSlot(i));
        langMenu->addAction(action);
        if (i != lastEntry)
            langMenu->addSeparator();
    }

    auto *settings = new QAction(QIcon(QStringLiteral(":/image/opt_settings@2x.png")), tr("Settings"), m_optionMenu);
    connect(settings, &QAction::triggered, this, &MainTitleWd::onOpenSettingPage);
    auto *help = new QAction(QIcon(QStringLiteral(":/image/opt_help@2x.png")), tr("Help Center"), m_optionMenu);
    connect(help, &QAction::triggered, this, &MainTitleWd::onOpenHelpCenter);
    auto *update
        = new QAction(QIcon(QStringLiteral(":/image/opt_update@2x.png")), tr("Check for Updates"), m_optionMenu);
    connect(update, &QAction::triggered, this, &MainTitleWd::onOptCheckUpdate);
    const QString aboutText = AppUrl::instance()->useOemSitePage() ? tr("About %1").arg(QString()) : tr("About");
    auto *about = new QAction(QIcon(QStringLiteral(":/image/opt_about@2x.png")), aboutText, m_optionMenu);
    connect(about, &QAction::triggered, this, &MainTitleWd::onOptAbout);

    m_optionMenu->addMenu(langMenu);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(settings);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(help);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(update);
    m_optionMenu->addSeparator();
    m_optionMenu->addAction(about);

    // Mapped through the account block, as the menu has always been placed:
    // it opens under the bar, to the left of the option button.
    QPoint position = ui->title_optbtn->geometry().bottomLeft();
    position += QPoint(-140, 30);
    m_optionMenu->popup(ui->title_userwd->mapToGlobal(position));
}

void MainTitleWd::onOpenSettingPage()
{
    emit sShowSettingPage();
}

void MainTitleWd::onOpenHelpCenter()
{
    Pages::instance()->gotoHelp();
}

void MainTitleWd::onOptCheckUpdate()
{
    UpgradeActions::checkForUpdates(this);
}

void MainTitleWd::onOptAbout()
{
    Pages::instance()->openAboutDialog();
}

void MainTitleWd::onUseLang(QString lan)
{
    LanguageSwitch::apply(lan);
}

