#include "widgets/PictureBackground.h"

#include <QPainter>

PictureBackground::PictureBackground(const QString &file, QWidget *parent)
    : QWidget(parent)
    , m_picture(file)
{
}

void PictureBackground::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), m_picture);
}
