#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

// At a fractional scale Qt draws a window into a picture of its size in
// Qt's units times the scale, rounded. The window system can give the
// window a size in its own pixels that no size in Qt's units maps to (a
// window manager fitting or maximising it): the window is then one pixel
// taller or wider than that picture, and its last row or column shows the
// window's bare ground, outside its edge and undimmed under a modal
// question; or the picture's last row, its edge, falls outside the window.
// Watches a top-level window and asks the window system again for the size
// its size in Qt's units maps to. A window system that insists on its size
// is asked once per size it gives, never in a loop. Built on Qt's private
// headers (QHighDpi, QPlatformWindow): bound to Qt 5.15.
class DeviceSizeFit : public QObject
{
public:
    // A child of window.
    explicit DeviceSizeFit(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QPointer<QWidget> m_window;
    // The size in the display's pixels last asked away from.
    QSize m_askedAwayFrom;
    bool m_pending = false;
};
