#include "web/OpenFrameWebview.h"

#include "platform/cef/QCefSetting.h"
#include "web/CefBridge.h"
#include "web/CefViewWidget.h"
#include "web/PageType.h"

#include "ui_OpenFrameWebview.h"
#include "widgets/WindowLook.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kFrameRule[] = "QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: "
                          "solid;border-color: #cccccc;border-radius:6px;}";
const char kTimeLeftScript[] = "window.timeLeft();";
// The shadow of the program's dialogs (as the dialog base draws it): a
// picture whose middle is the white card, drawn over the whole window.
constexpr int kCardShadow = 20;
const char kCardShadowRule[] = "QFrame#frame{border-width: %1px; border-image: url(:/image/main_window_shadow.png) %1;}";
// Where windows are opaque: room for the window's edge line on white.
constexpr int kCardEdge = 1;
const char kCardEdgeRule[] = "QFrame#frame{border: 0; background-color: #ffffff;}";

} // namespace

OpenFrameWebview::OpenFrameWebview(QWidget *parent, bool silentClose)
    : FramedWebDialog(parent)
    , m_ui(new Ui::OpenFrameWebView)
    , m_silentClose(silentClose)
{
    m_ui->setupUi(this);
    m_ui->frame->setFrameShape(QFrame::NoFrame);
    setWindowTitle(QString());
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    auto *layout = new QVBoxLayout(m_ui->webView);
    layout->setContentsMargins(0, 0, 0, 0);
    m_ui->closeBtn->clearFocus();
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &OpenFrameWebview::onCloseBtnClicked);
    // The page has the keyboard and keeps the keys it does not use: the
    // dialog's own Escape would never come. As a shortcut it does, and
    // closes the dialog as its close button does, where it shows one.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_ui->closeBtn->isVisible())
            m_ui->closeBtn->click();
    });
    QTimer::singleShot(300, this, [this] { placeCloseButton(); });
}

OpenFrameWebview::~OpenFrameWebview()
{
    // Closed some other way than its own paths (Escape, the owner): the
    // bridge must not keep a view that is about to be destroyed.
    releaseView();
    delete m_ui;
}

int OpenFrameWebview::pageId() const
{
    return m_view ? m_view->pageId() : -1;
}

void OpenFrameWebview::loadUrl(const QString &url, bool backgroundTrans)
{
    m_ui->closeBtn->show();
    setBackgroundTrans(backgroundTrans);
    if (!m_view)
        createView(url);
    setStyleSheet(backgroundTrans ? QString() : QString::fromLatin1(kFrameRule));
    m_ui->closeBtn->setVisible(!backgroundTrans);
}

void OpenFrameWebview::createView(const QString &url)
{
    CefBridge *bridge = CefBridge::instance();
    if (!bridge)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    setting.setJavascriptAccessClipboard(true);
    CefViewWidget *view = bridge->newAppView(url, &setting, PAGE_FRAME_DIALOG, m_ui->webView);
    m_ui->webView->layout()->addWidget(view);
    m_view = view;
}

void OpenFrameWebview::releaseView()
{
    if (!m_view)
        return;
    const int pageId = m_view->pageId();
    m_view = nullptr;
    if (CefBridge *bridge = CefBridge::instance())
        bridge->closeAppView(pageId, PAGE_FRAME_DIALOG);
}

void OpenFrameWebview::onCloseBtnClicked()
{
    close();
    releaseView();
}

void OpenFrameWebview::closeWebview()
{
    if (m_view) {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->runJsEx(m_view->pageId(), PAGE_FRAME_DIALOG, QString::fromLatin1(kTimeLeftScript), false);
    }
    releaseView();
    close();
}

void OpenFrameWebview::placeCentredOver(const QWidget *owner)
{
    if (!owner)
        return;
    const QWidget *window = owner->window();
    // Its frame, where the window manager draws one: the centre of what the
    // user sees.
    QRect place(window->frameGeometry().center() - QPoint(width() / 2, height() / 2), size());
    if (const QScreen *screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        place.moveLeft(qBound(area.left(), place.left(), qMax(area.left(), area.right() - place.width() + 1)));
        place.moveTop(qBound(area.top(), place.top(), qMax(area.top(), area.bottom() - place.height() + 1)));
    }
    move(place.topLeft());
}

void OpenFrameWebview::frameAsCard(const QSize &pageSize)
{
    // The page would cover the whole frame, its border included: round the
    // page lies the shadow's band, or, where windows are opaque, a band as
    // wide as the window's edge line. Nothing of the page lies under that
    // line: the browser's picture is laid over the widgets' paint and
    // would hide the line on the sides it reaches.
    const bool shadow = WindowLook::shadowsShow(this);
    m_cardMargin = shadow ? kCardShadow : kCardEdge;
    setStyleSheet(shadow ? QString::fromLatin1(kCardShadowRule).arg(m_cardMargin)
                         : QString::fromLatin1(kCardEdgeRule));
    resize(pageSize + QSize(2 * m_cardMargin, 2 * m_cardMargin));
}

void OpenFrameWebview::placeCloseButton()
{
    m_ui->closeBtn->move(width() - m_cardMargin - m_ui->closeBtn->width(), m_cardMargin);
}

void OpenFrameWebview::resizeEvent(QResizeEvent *event)
{
    FramedWebDialog::resizeEvent(event);
    layoutFrame(m_ui->frame, m_ui->webView, m_ui->openFrameWebNav, m_ui->closeBtn, 27);
    if (m_cardMargin > 0) {
        const QRect page = rect().marginsRemoved(QMargins(m_cardMargin, m_cardMargin, m_cardMargin, m_cardMargin));
        m_ui->webView->setGeometry(page);
        m_ui->openFrameWebNav->setGeometry(page.left(), page.top(), page.width(), m_ui->openFrameWebNav->height());
        placeCloseButton();
    }
}

void OpenFrameWebview::changeEvent(QEvent *event)
{
    // Built inside its owner and taken out as a window of its own: see-
    // through only where the desktop blends windows. Left as it was made,
    // a child's clear ground, it would show black round its page.
    if (event->type() == QEvent::ParentChange && isWindow())
        WindowLook::setTranslucent(this);
    FramedWebDialog::changeEvent(event);
}

void OpenFrameWebview::closeEvent(QCloseEvent *event)
{
    // Only the dialog's own page, and only while the bridge still holds it:
    // another dialog's page must not hear that this one closed.
    if (!m_silentClose && m_view) {
        if (CefBridge *bridge = CefBridge::instance())
            bridge->runJsEx(m_view->pageId(), PAGE_FRAME_DIALOG, QString::fromLatin1(kTimeLeftScript), false);
    }
    event->accept();
}
