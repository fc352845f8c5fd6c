#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScreen;
class QWindow;
class QWidget;

// Keeps a large top-level window inside its screen's available area (the
// screen less the panels) when it is shown and whenever it goes to another
// screen. A window's size and minimum are in Qt's units; at a large scale
// (the desktop's scale times Qt's own for the display's dots per inch) they
// can be more device pixels than the screen has, and the window manager
// then puts the title bar's buttons out of reach. The minimum is lowered to
// the area only as far as the screen needs; on a screen that holds it, the
// window has its own again.
class ScreenAreaFit : public QObject
{
public:
    // A child of window; watches its showing and its screen.
    explicit ScreenAreaFit(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The geometry a window of geometry current, asked to be at least
    // minimum, takes inside area (all in Qt's units): no larger than the
    // area, moved into it when it reaches outside. The result's size is
    // also the window's new minimum bounded by the area.
    static QRect fitted(const QRect &current, const QSize &minimum, const QRect &area);

private:
    // placed: whether the window was placed by the user or the window
    // manager already, and is only moved as far as the area needs.
    void fit(bool placed);
    void watchScreen();

    QPointer<QWidget> m_window;
    // The minimum the window's form asks for, and the one set here in its
    // place (empty while the form's own holds).
    QSize m_own;
    QSize m_lowered;
    bool m_shown = false;
    // The native window and the screen whose signals are watched.
    QPointer<QWindow> m_handle;
    QPointer<QScreen> m_screen;
};
