#include "web/OpenFrameWebviewClose.h"

#include "ui_OpenFrameWebviewClose.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace {

const char kFrameRule[] = "QFrame#frame{border-width: 1px 1px 1px 1px;background-color: #ffffff;border-style: "
                          "solid;border-color: #cccccc;border-radius:6px;}";

} // namespace

OpenFrameWebviewClose::OpenFrameWebviewClose(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::OpenFrameWebViewClose)
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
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
    m_backgroundTrans = backgroundTrans;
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

void OpenFrameWebviewClose::mousePressEvent(QMouseEvent *event)
{
    if (m_backgroundTrans)
        return;
    m_pressPos = event->pos();
    m_dragging = true;
}

void OpenFrameWebviewClose::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_backgroundTrans)
        m_dragging = false;
}

void OpenFrameWebviewClose::mouseMoveEvent(QMouseEvent *event)
{
    if (m_backgroundTrans || !m_dragging)
        return;
    move(geometry().topLeft() + (event->pos() - m_pressPos));
}

void OpenFrameWebviewClose::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_ui->frame->setGeometry(rect());
    m_ui->webView->setGeometry(rect());
    QWidget *nav = m_ui->openFrameWebNav;
    nav->setGeometry(nav->x(), nav->y(), width(), nav->height());
    QPushButton *close = m_ui->closeBtn;
    // Right edge (left + width - 1) at the dialog's width minus 10.
    close->move(width() - 10 - close->width() + 1, close->y());
}
