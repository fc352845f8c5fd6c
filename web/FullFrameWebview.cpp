/*
 * Shows one browser view in a dialog that ends by its button, by a message of its page or by a
 * failed load. loadUrl leads to createView, which registers the view with the bridge under a new
 * page id. Page calls go from the view to the bridge, and the bridge's notifications are filtered
 * by that id. Without a bridge no view is made, and pageId stays -1.
 */
#include "web/FullFrameWebview.h"

#include "platform/cef/QCefSetting.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"

#include "ui_FullFrameWebview.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

FullFrameWebview::FullFrameWebview(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::FullFrameWebview)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_ui->webView->setStyleSheet(QStringLiteral("background: transparent;"));
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &FullFrameWebview::onCloseBtnClicked);
    if (CefBridge *bridge = CefBridge::instance())
        connect(bridge, &CefBridge::webJsNotify, this, &FullFrameWebview::onWebJsNotify);
}

FullFrameWebview::~FullFrameWebview()
{
    // The bridge holds the view until it is closed through it; closing by
    // page id destroys it at once.
    if (m_view) {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->closeAppView(m_view->pageId(), -1);
        else
            delete m_view.data();
    }
    m_view = nullptr;
    delete m_ui;
}

int FullFrameWebview::pageId() const
{
    return m_view ? m_view->pageId() : -1;
}

void FullFrameWebview::loadUrl(const QString &url, bool backgroundTrans, PAGE_TYPE pageType)
{
    // Stored before createView, which hands the type to the view's constructor.
    m_pageType = pageType;
    m_backgroundTrans = backgroundTrans;
    if (!m_view)
        createView(url);
}

void FullFrameWebview::createView(const QString &url)
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    QCefSetting setting;
    // Alpha 0 makes the white fully transparent.
    setting.setBackgroundColor(QColor(0xFF, 0xFF, 0xFF, 0));
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    const int pageId = bridge->newPageId();
    // Made without a parent; adding it to the layout below makes it a child of m_ui->webView.
    auto *view = new CefViewWidget(url, &setting, m_pageType, nullptr);
    connect(view, &CefViewWidget::sWebCall, bridge, &CefBridge::onWebCall);
    m_view = view;
    // The id has to be set before the view is registered, since closing and message filtering
    // refer to the view by it.
    view->setPageId(pageId);
    auto *layout = new QVBoxLayout(m_ui->webView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    bridge->addAppView(view);
    connect(view, &CefViewWidget::sLoadFinished, this, &FullFrameWebview::onWebviewLoadFinish);
}

void FullFrameWebview::onCloseBtnClicked()
{
    close();
}

void FullFrameWebview::onWebJsNotify(const QString &key, const QJsonValue &, const PageSender &sender)
{
    if (!m_view || sender.pageId != m_view->pageId())
        return;
    if (key == QLatin1String("main-full-page-close"))
        close();
    else if (key == QLatin1String("hide-webview-close"))
        m_ui->closeBtn->hide();
}

void FullFrameWebview::onWebviewLoadFinish(bool ok)
{
    // A failed load leaves no page that could close the dialog, so the dialog closes itself.
    if (!ok) {
        close();
        return;
    }
    // The page takes the close over only where its close counts: the exit
    // page from any host, other pages from the page host. Any other page
    // keeps the button, or nothing would end the dialog.
    if (m_pageType == PAGE_EXIT_BROADCAST || (m_view && CefBridge::isPageHostUrl(m_view->currentUrl())))
        m_ui->closeBtn->hide();
}

void FullFrameWebview::onMainWindowSizeChange(const QRect &geo)
{
    setGeometry(geo);
}

void FullFrameWebview::mousePressEvent(QMouseEvent *event)
{
    if (m_backgroundTrans)
        return;
    m_pressPos = event->pos();
    m_dragging = true;
}

void FullFrameWebview::mouseReleaseEvent(QMouseEvent *)
{
    if (m_backgroundTrans)
        return;
    m_dragging = false;
}

void FullFrameWebview::mouseMoveEvent(QMouseEvent *event)
{
    if (m_backgroundTrans || !m_dragging)
        return;
    // Pressed at (40, 12) with the pointer now at (55, 20), the dialog moves by (15, 8), which
    // brings the pressed point back under the pointer.
    move(pos() + (event->pos() - m_pressPos));
}

void FullFrameWebview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The page view follows by itself through the layout that createView put into webView.
    m_ui->webView->setGeometry(rect());
    QWidget *nav = m_ui->openFrameWebNav;
    nav->setGeometry(nav->x(), nav->y(), width(), nav->height());
    QPushButton *close = m_ui->closeBtn;
    // Right edge (x + width - 1) at the dialog's width minus 10.
    close->move(width() - 10 - close->width() + 1, close->y());
}
