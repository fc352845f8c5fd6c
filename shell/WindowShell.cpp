#include "shell/WindowShell.h"

#include "account/Ad.h"
#include "app/AppInfo.h"
#include "app/LinkTranslatorManage.h"
#include "dialogs/CloseTipDialog.h"
#include "engine/DataManage.h"
#include "platform/cef/QCefContext.h"
#include "store/Config.h"
#include "store/Database.h"
#include "web/FullFrameWebview.h"
#include "web/PageType.h"
#include "widgets/BaseDialog.h"
#include "widgets/DeviceSizeFit.h"
#include "widgets/MaskLayer.h"
#include "widgets/ScreenAreaFit.h"
#include "widgets/StdMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QEvent>
#include <QMenu>
#include <QThread>
#include <QtConcurrent>

namespace {

int g_trayAvailableOverride = -1;

std::function<bool()> &batchProbe()
{
    static std::function<bool()> probe;
    return probe;
}

} // namespace

WindowShell::WindowShell(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Only the quit routine ends the program, not a hidden or closed window.
    QApplication::setQuitOnLastWindowClosed(false);
    m_window->installEventFilter(this);
    // A window the window manager sizes: its last row and column drawn at
    // every scale.
    new DeviceSizeFit(m_window);
    // Its minimum can be more device pixels than a small screen at a large
    // scale has.
    new ScreenAreaFit(m_window);
    registerLanguageNotify();
}

bool WindowShell::isSystemTrayAvailable()
{
    if (g_trayAvailableOverride >= 0)
        return g_trayAvailableOverride != 0;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void WindowShell::setSystemTrayAvailableOverride(int available)
{
    g_trayAvailableOverride = available;
}

void WindowShell::setBatchRunningProbe(std::function<bool()> probe)
{
    batchProbe() = std::move(probe);
}

bool WindowShell::isBatchRunning()
{
    if (batchProbe())
        return batchProbe()();
    // Only the manager inserts a batch: asking makes none.
    DataManage *manager = DataManage::existing();
    return manager && manager->isBatchRunning();
}

void WindowShell::initTray()
{
    m_trayIcon = new QSystemTrayIcon(m_window);
    // The brand key is fixed here, whatever the brand configuration says.
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(QStringLiteral("velkora"))));
    m_trayIcon->setToolTip(AppInfo::instance()->appName());
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &WindowShell::onTrayActived);

    m_trayMenu = new QMenu(m_window);
    auto *show = new QAction(m_trayMenu);
    auto *exit = new QAction(m_trayMenu);
    m_showAction = show;
    m_exitAction = exit;
    languageChanged();
    QFont font = QApplication::font();
    font.setPointSize(8);
    show->setFont(font);
    exit->setFont(font);
    m_trayMenu->addAction(show);
    m_trayMenu->addAction(exit);
    // The text colours are set with the grounds: the style's own text
    // colour stays dark on the dark hover ground.
    m_trayMenu->setStyleSheet(
        QStringLiteral("QMenu { background-color: rgb(255, 255, 255); color: rgb(0, 0, 0); }"
                       "QMenu::item:selected { background-color: rgb(40, 40, 40); color: rgb(255, 255, 255); }"));
    connect(show, &QAction::triggered, this, &WindowShell::onShowTrayWindow);
    connect(exit, &QAction::triggered, this, &WindowShell::onTrayClose);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
}

void WindowShell::languageChanged()
{
    if (!m_showAction)
        return;
    m_showAction->setText(tr("Show Window"));
    m_exitAction->setText(tr("Exit"));
}

void WindowShell::onTrayActived(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick)
        onShowTrayWindow();
}

void WindowShell::onShowTrayWindow()
{
    // As a second start does: a window minimised while maximised comes
    // back maximised.
    bringToFront();
}

void WindowShell::bringToFront()
{
    // A window closed to quit stays closed while the quit runs its course.
    if (m_exiting)
        return;
    m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void WindowShell::onShowTrayIcon()
{
    if (m_trayIcon)
        m_trayIcon->show();
    // Without a tray nothing could bring a hidden window back.
    if (isSystemTrayAvailable())
        m_window->hide();
    else
        m_window->showMinimized();
}

void WindowShell::onTrayClose()
{
    m_bTrayExit = true;
    m_window->close();
}

void WindowShell::showMaskLayer(bool show, bool transparent)
{
    if (auto *dialog = qobject_cast<BaseDialog *>(m_window)) {
        dialog->showMaskLayer(show, transparent);
        return;
    }
    // A plain window has no shadow margin: all of it is covered.
    if (!m_maskLayer)
        m_maskLayer = new MaskLayer(m_window, [] { return QMargins(); });
    if (show)
        m_maskLayer->showOver(transparent);
    else
        m_maskLayer->hide();
}

QWidget *WindowShell::maskLayer() const
{
    return m_maskLayer;
}

void WindowShell::stopWatchingWindow()
{
    m_window->removeEventFilter(this);
}

bool WindowShell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::WindowBlocked) {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *widget : windows) {
                if (widget->inherits("QFileDialog"))
                    return true;
                if (widget->isVisible() && widget->property("m_bNoUseMaskLayer").toString() == QLatin1String("true"))
                    return true;
            }
            showMaskLayer(true, false);
            return true;
        }
        if (event->type() == QEvent::WindowUnblocked) {
            showMaskLayer(false, false);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool WindowShell::askQuitWhileDownloading(QWidget *parent, bool translatedButtons)
{
    // The question dialogs' own "Yes" and "No".
    const QString yes =
        translatedButtons ? QCoreApplication::translate("QuestionDialog", "Yes") : QStringLiteral("Yes");
    const QString no = translatedButtons ? QCoreApplication::translate("QuestionDialog", "No") : QStringLiteral("No");
    return StdMessageBox::question(tr("<html><p>Download in progress.<br/>Are you sure you want to quit? Some files may "
                                      "fail to download or retrieve data.</p></html>"),
                                   yes, no, parent);
}

WindowShell::CloseOutcome WindowShell::handleClose(QCloseEvent *event)
{
    if (m_exiting)
        return CloseOutcome::Quit;
    if (isBatchRunning()) {
        if (!askQuitWhileDownloading(m_window, false)) {
            event->ignore();
            return CloseOutcome::Stays;
        }
        DataManage::instance()->setBatchAbort(true);
        exitApp();
        return CloseOutcome::Quit;
    }

    bool toTray = Config::instance()->isUseSystemTrayWhenClose();
    if (!Config::instance()->isHideCloseTipDialog()) {
        if (m_window->isMinimized())
            m_window->showNormal();
        else
            m_window->show();
        m_window->raise();
        m_window->activateWindow();
        if (!m_bTrayExit) {
            CloseTipDialog tip(m_window);
            if (tip.exec() != QDialog::Accepted) {
                event->ignore();
                return CloseOutcome::Stays;
            }
            toTray = !tip.isExitChosen();
        }
        // Only a quit ends the running downloads: in the tray they go on,
        // so the question is asked once the close is known to quit.
        if ((m_bTrayExit || !toTray) && m_downloadQuestion
            && m_downloadQuestion() == DownloadAnswer::Stay) {
            m_bTrayExit = false;
            event->ignore();
            return CloseOutcome::Stays;
        }
    }
    if (m_bTrayExit || !toTray) {
        exitApp();
        return CloseOutcome::Quit;
    }
    onShowTrayIcon();
    event->ignore();
    return CloseOutcome::Tray;
}

void WindowShell::exitApp()
{
    if (m_exiting)
        return;
    m_exiting = true;
    Database::instance()->setWorkState(0);
    qDebug() << "[exitApp] stopping the batch worker";
    // Not made here: a run that never made the manager inserted no batch,
    // and making it would bring up the engine, and with it what binds to
    // the browser, in a quit that may come before the browser's start.
    DataManage *manager = DataManage::existing();
    std::function<bool()> probe = batchProbe();
    QPointer<WindowShell> self(this);
    QtConcurrent::run([self, manager, probe] {
        if (manager)
            manager->setWorkerRunning(0);
        while (probe ? probe() : manager && manager->isBatchRunning())
            QThread::msleep(1);
        // The window lives until the quit routine has run, which only the
        // queued step below calls.
        if (self)
            QMetaObject::invokeMethod(self.data(), &WindowShell::finishExit, Qt::QueuedConnection);
    });
}

void WindowShell::finishExit()
{
    // A quit begun before the browser started ends without the page: it
    // would load outside the program's browser context. Nor is the
    // broadcast list read then: it brings up the engine and what binds to
    // the browser.
    const std::shared_ptr<AdItem> item =
        QCefContext::instance() ? Ad::instance()->getAdItem(QStringLiteral("Exit")) : std::shared_ptr<AdItem>();
    if (item && !item->url.isEmpty()) {
        qDebug() << "[exitApp] exit broadcast page";
        // No parent: the page's frameless flags carry no window type, so as
        // a child of the (already hidden) window it would never show and its
        // modal run would never end.
        auto *page = new FullFrameWebview(nullptr);
        page->setGeometry(m_window->geometry());
        page->loadUrl(item->url, true, PAGE_EXIT_BROADCAST);
        page->exec();
        delete page;
    }
    LinkTranslatorManage::instance()->releaseTranslator();
    if (m_beforeQuit)
        m_beforeQuit();
    Config::quitApp();
    emit sExitFinished();
}
