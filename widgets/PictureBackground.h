#pragma once

#include <QPair>
#include <QPixmap>
#include <QVector>
#include <QWidget>

// A plain container painted with one picture, tiled from its top-left
// corner as a style sheet's background-image is, but read from exactly the
// named file. A style sheet asks for "name@2x" first on a screen scaled
// above 100 %, which shows the wrong picture where another file happens to
// carry that name; a picture drawn at twice the size is named here instead.
class QPainter;

class PictureBackground : public QWidget
{
    Q_OBJECT
public:
    // highResolution: the same picture at twice the size, painted on a
    // screen scaled above 100 %; empty when there is none.
    PictureBackground(const QString &file, QWidget *parent = nullptr, const QString &highResolution = QString());

    // The picture painted at the widget's current scale.
    const QPixmap &picture() const;
    // The part of the picture that covers what lies under it (no clear or
    // shadowed pixel), as it is painted over an area of the given size.
    QRect opaqueArea(const QSize &at) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Under the clear pixels of the card's round corners, the colour of
    // the card next to them: where the window is opaque its own ground
    // would show there, a light wedge on a coloured card.
    void fillCardCorners(QPainter &painter);

    QPixmap m_picture;
    QVector<QPair<QRect, QColor>> m_cornerFills;
    bool m_cornersFound = false;
    QPixmap m_highResolution;
};
