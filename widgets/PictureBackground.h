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
    // The size of the picture as it is painted at 100 %.
    QSize pictureSize() const { return m_picture.size(); }
    // The part of the picture that covers what lies under it (no clear or
    // shadowed pixel), as it is painted over an area of the given size.
    QRect opaqueArea(const QSize &at) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture for a window that cannot show what lies under it: its
    // card square and whole, each clear or shadowed pixel in the card's
    // corners (and round it) taking the colour of the card beside it in
    // the same row. The window's own ground would show there instead, a
    // light wedge on a coloured card; the window is shaped to the card.
    const QPixmap &squarePicture() const;

    QPixmap m_picture;
    QPixmap m_highResolution;
    mutable QPixmap m_square;
    mutable QPixmap m_squareHighResolution;
};
