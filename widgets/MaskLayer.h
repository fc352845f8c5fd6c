#pragma once

#include <QMargins>
#include <QWidget>

#include <functional>

// The layer laid over a window while a modal window blocks it: dimmed, or
// clear where it only holds the window's clicks back. It covers what the
// window shows as itself (the whole window, or the panel inside its shadow
// margin) and follows the window's resizes while it shows. A direct child
// of the window named "maskLayer", raised over every other child.
class MaskLayer : public QWidget
{
public:
    // inset: the room round the covered area, asked anew at each placing
    // (a window's shadow margin comes and goes with its maximised state).
    MaskLayer(QWidget *window, std::function<QMargins()> inset);

    void showOver(bool transparent);
    // The sheet of the layer: rgba(16, 20, 23, 0.5), alpha 0 when
    // transparent.
    static QString styleSheetFor(bool transparent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    std::function<QMargins()> m_inset;
};
