/*
 * Turns the close button and page messages into closing an exit page's window, and lays out the
 * frame, page view, navigation and close button again at each resize. The widgets come from the
 * generated form, and the accessors hand two of them to an owner. Loading here sets only the page
 * type and the look; the address is not used.
 */
#include "web/OpenFrameWebviewClose.h"

#include "ui_OpenFrameWebviewClose.h"
#include "widgets/WindowLook.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace {

const char kFrameRule[] = "QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: "
                          "solid;border-color: #cccccc;border-radius:6px;}";

} // namespace

OpenFrameWebviewClose::OpenFrameWebviewClose(QWidget *parent)
    : FramedWebDialog(parent)
    , m_ui(new Ui::OpenFrameWebViewClose)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
}

OpenFrameWebviewClose::~OpenFrameWebviewClose()
{
    delete m_ui;
}

QWidget *OpenFrameWebviewClose::webView() const
{
    return m_ui->webView;
}

QWidget *OpenFrameWebviewClose::closeButton() const
{
    return m_ui->closeBtn;
}

void OpenFrameWebviewClose::loadUrl(const QString &, bool backgroundTrans, PAGE_TYPE pageType)
{
    m_pageType = pageType;
    setBackgroundTrans(backgroundTrans);
    // An empty sheet takes away the white box and border that an earlier opaque load had set, so
    // the two looks can alternate.
    setStyleSheet(backgroundTrans ? QString() : QString::fromLatin1(kFrameRule));
}

void OpenFrameWebviewClose::onCloseBtnClicked()
{
    close();
}

void OpenFrameWebviewClose::onWebJsNotify(const QString &key, const QJsonValue &)
{
    if (key == QLatin1String("close-exit-ads"))
        close();
    else if (key == QLatin1String("hide-exit-ads-x"))
        m_ui->closeBtn->hide();
}

void OpenFrameWebviewClose::resizeEvent(QResizeEvent *event)
{
    FramedWebDialog::resizeEvent(event);
    layoutFrame(m_ui->frame, m_ui->webView, m_ui->openFrameWebNav, m_ui->closeBtn, 10);
}
