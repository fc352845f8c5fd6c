#include "shell/VelkoraMainWindow.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Pages.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeActions.h"
#include "shell/WindowShell.h"
#include "store/Config.h"
#include "ui_VelkoraMainWindow.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/PageLoadGuard.h"
#include "web/PageType.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/NetworkError.h"
#include "widgets/ScreenAreaFit.h"
#include "widgets/WindowLook.h"

#include <QCloseEvent>
#include <QColor>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

int g_updateCheckDelayMs = VelkoraMainWindow::kUpdateCheckDelayMs;

// The title bar's dark, under the page: the window's first frame shows it
// before the page exists, and the page view shows it until the page paints.
QColor pageGround()
{
    return QColor(22, 21, 23);
}

} // namespace

VelkoraMainWindow::VelkoraMainWindow(QWidget *parent, Page page)
    : QMainWindow(parent)
    , ui(new Ui::VelkoraMainWindow)
{
    // Before the form's widgets exist: a change of the flags re-parents the
    // window, and under the style sheet every child would be polished anew.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    m_shell = new WindowShell(this);
    setAcceptDrops(true);
    initConnections();
    // Dark on a dark desktop, it would have no visible border of its own.
    WindowLook::setEdge(this);
    setWindowTitle(AppInfo::instance()->appName());
    Config::instance()->checkFirstInstall();
    // The ground under the page: where the page's picture leaves its last
    // device pixel to the widgets below (at a fractional scale), no light
    // line shows along the dark product.
    ui->webWd->setAttribute(Qt::WA_StyledBackground);
    ui->webWd->setStyleSheet(QStringLiteral("QWidget#webWd { background-color: %1; }").arg(pageGround().name()));
    if (page == Page::WithWindow)
        startPage();
    g_mainWindow = this;
    setCentralWidget(ui->widget);
    initTray();
}

VelkoraMainWindow::~VelkoraMainWindow()
{
    m_shell->stopWatchingWindow();
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    delete ui;
}

QString VelkoraMainWindow::productPageUrl()
{
    // The page host the bridge trusts, never an address from the remote
    // configuration.
    return AppUrl::origin(AppUrl::Origin::DefaultPageServer) + QStringLiteral("/generate/?device=client");
}

void VelkoraMainWindow::setUpdateCheckDelayMs(int ms)
{
    g_updateCheckDelayMs = ms;
}

void VelkoraMainWindow::initConnections()
{
    connect(Pages::instance(), &Pages::sOpenAboutDialog, this, &VelkoraMainWindow::onOpenAboutDialog);
    Upgrade *upgrade = Upgrade::instance();
    connect(upgrade, &Upgrade::sNeedUpgrade, this, &VelkoraMainWindow::onNeedUpgrade);
    upgrade->setDialogParent(this);
    QTimer::singleShot(g_updateCheckDelayMs, this, &VelkoraMainWindow::onCheckUpdate);
}

void VelkoraMainWindow::startPage()
{
    if (m_pageView)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    // No white flash between the window's dark first frame and the page.
    setting.setBackgroundColor(pageGround());

    const QString address = productPageUrl();
    CefBridge *bridge = CefBridge::instance();
    const int pageId = bridge->newPageId(false);
    m_pageView = new CefViewWidget(address, &setting, PAGE_PRODUCT_APP, ui->webWd);
    m_pageView->setAcceptDrops(true);
    m_pageView->setPageId(pageId);
    connect(m_pageView, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    connect(m_pageView, &CefViewWidget::sNewBrowser, this, &VelkoraMainWindow::openPopupWindow);

    auto *layout = new QVBoxLayout(ui->webWd);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pageView, 0);
    // Registered after the id is set: the bridge files it under that id.
    bridge->addAppView(m_pageView);
    qDebug() << "[VelkoraMainWindow] product page" << address << "page id" << pageId;
    initNetworkError();
}

void VelkoraMainWindow::initNetworkError()
{
    // Over the view rather than in the layout: the view keeps its size and
    // goes on loading underneath.
    m_networkError = new NetworkError(ui->webWd);
    m_networkError->setObjectName(QStringLiteral("productNetworkError"));
    m_networkError->hide();
    ui->webWd->installEventFilter(this);
    auto *guard = new PageLoadGuard(m_pageView, m_networkError);
    connect(guard, &PageLoadGuard::sShowPanel, this, [this] { showNetworkError(true); });
    connect(guard, &PageLoadGuard::sHidePanel, this, [this] { showNetworkError(false); });
}

void VelkoraMainWindow::showNetworkError(bool show)
{
    if (!show) {
        m_networkError->hide();
        return;
    }
    m_networkError->setGeometry(ui->webWd->rect());
    m_networkError->raise();
    m_networkError->show();
}

bool VelkoraMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->webWd && event->type() == QEvent::Resize && m_networkError)
        m_networkError->setGeometry(ui->webWd->rect());
    return QMainWindow::eventFilter(watched, event);
}

void VelkoraMainWindow::openPopupWindow(const QString &, const QString &url, const QString &,
                                        QCefView::CefWindowOpenDisposition, QRect &, QCefSetting &)
{
    // The modal run must not start inside the browser's hook, whose
    // references die when it returns.
    const QString address = url;
    QTimer::singleShot(0, this, [this, address] { runPopup(address); });
}

void VelkoraMainWindow::runPopup(const QString &url)
{
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setMinimumSize(1024, 720);
    new ScreenAreaFit(&dialog);
    // The product's name until the page names itself.
    const QString productName = AppInfo::instance()->appName();
    dialog.setWindowTitle(productName);

    QCefSetting setting;
    QColor background(QStringLiteral("#FFFFFF"));
    background.setAlpha(0);
    setting.setBackgroundColor(background);
    setting.setWindowlessFrameRate(60);
    // Granted by the view only while it shows the page host.
    setting.setJavascriptAccessClipboard(true);

    CefBridge *bridge = CefBridge::instance();
    const int pageId = bridge->newPageId(false);
    QPointer<CefViewWidget> view = new CefViewWidget(url, &setting, PAGE_POPUP_WINDOW, nullptr);
    view->setAcceptDrops(true);
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    connect(view, &CefViewWidget::sNewBrowser, this, &VelkoraMainWindow::openPopupWindow);
    connect(view, &CefViewWidget::sTitleChanged, &dialog, [&dialog, productName](const QString &title) {
        dialog.setWindowTitle(title.trimmed().isEmpty() ? productName : title);
    });
    view->setPageId(pageId);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    bridge->addAppView(view);
    qDebug() << "[VelkoraMainWindow] popup page id" << pageId;

    dialog.exec();

    // Deletes the view at once and takes it out of the bridge's map.
    bridge->closeAppView(pageId, 0);
}

void VelkoraMainWindow::initTray()
{
    m_shell->initTray();
}

void VelkoraMainWindow::showMaskLayer(bool show, bool transparent)
{
    m_shell->showMaskLayer(show, transparent);
}

void VelkoraMainWindow::exitApp()
{
    m_shell->exitApp();
}

void VelkoraMainWindow::onTrayActived(QSystemTrayIcon::ActivationReason reason)
{
    m_shell->onTrayActived(reason);
}

void VelkoraMainWindow::onTrayClose()
{
    m_shell->onTrayClose();
}

void VelkoraMainWindow::onShowTrayWindow()
{
    m_shell->onShowTrayWindow();
}

void VelkoraMainWindow::onShowTrayIcon()
{
    m_shell->onShowTrayIcon();
}

void VelkoraMainWindow::onOpenAboutDialog()
{
    UpgradeActions::runAboutDialog(this);
}

void VelkoraMainWindow::onCheckUpdate()
{
    if (m_bUpdateChecked)
        return;
    m_bUpdateChecked = true;
    UpgradeActions::runAutomaticCheck();
}

void VelkoraMainWindow::onNeedUpgrade()
{
    UpgradeActions::offerUpdate();
}

void VelkoraMainWindow::onRaiseRequested()
{
    m_shell->bringToFront();
}

void VelkoraMainWindow::onQuitRequested()
{
    exitApp();
}

void VelkoraMainWindow::closeEvent(QCloseEvent *event)
{
    if (m_shell->handleClose(event) == WindowShell::CloseOutcome::Quit)
        QMainWindow::closeEvent(event);
}
