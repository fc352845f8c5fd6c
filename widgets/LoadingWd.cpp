#include "widgets/LoadingWd.h"

#include "ui_LoadingWd.h"
#include "widgets/WindowLook.h"

#include <QPainter>

LoadingWd::LoadingWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::LoadingWd)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    m_ui->loadingGif->start();
}

LoadingWd::~LoadingWd()
{
    delete m_ui;
}

void LoadingWd::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

void LoadingWd::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QColor(0, 0, 0, 20));
    if (m_borderRadius > 0) {
        // Over a rounded panel the veil takes the panel's corners.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(rect()), m_borderRadius, m_borderRadius);
        return;
    }
    // One pixel larger on the top and left, so the outline lies outside.
    painter.drawRect(-1, -1, width() + 1, height() + 1);
}

void LoadingWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Loading"));
        return;
    }
    QFrame::changeEvent(event);
}
