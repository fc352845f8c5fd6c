#pragma once

#include <QPixmap>
#include <QWidget>

// A plain container painted with one picture, tiled from its top-left
// corner as a style sheet's background-image is, but read from exactly the
// named file. A style sheet asks for "name@2x" first on a screen scaled
// above 100 %, which shows the wrong picture where another file happens to
// carry that name.
class PictureBackground : public QWidget
{
    Q_OBJECT
public:
    PictureBackground(const QString &file, QWidget *parent = nullptr);

    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
