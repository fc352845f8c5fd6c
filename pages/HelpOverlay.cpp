/*
 * Gives help overlays a one-time fit over the main window, a dimmed backdrop and a card colour, so
 * an overlay that must follow a later resize needs coverMainWindow again.
 */
#include "pages/HelpOverlay.h"

#include "app/AppInfo.h"
#include "widgets/BaseDialog.h"
#include "widgets/MainWindowPointer.h"

#include <QDialog>
#include <QFrame>
#include <QPainter>

namespace HelpOverlay {

void coverMainWindow(QDialog *overlay)
{
    auto *main = qobject_cast<BaseDialog *>(g_mainWindow);
    if (main && main->baseMainFrame) {
        QFrame *frame = main->baseMainFrame;
        // pos() counts from the frame's parent, so a frame without one adds no offset.
        const QPoint inParent = frame->parentWidget() ? frame->pos() : QPoint();
        overlay->move(g_mainWindow->pos() + inParent);
        overlay->setFixedSize(frame->size());
        return;
    }
    QWidget *parent = overlay->parentWidget();
    QWidget *window = parent ? parent->window() : g_mainWindow;
    // With no parent and no main window, the overlay keeps its geometry.
    if (!window)
        return;
    overlay->move(window->mapToGlobal(QPoint(0, 0)));
    overlay->setFixedSize(window->size());
}

void paintDim(QWidget *overlay)
{
    QPainter painter(overlay);
    painter.setBrush(QBrush(QColor(0, 0, 0, 127)));
    painter.drawRect(0, 0, overlay->width(), overlay->height());
}

const char *cardColour()
{
    // The match is exact and case-sensitive; an unlisted name gets the last colour.
    const QString name = AppInfo::instance()->appName();
    if (name == QLatin1String("Wexalo") || name == QLatin1String("Pramquist"))
        return "rgba(255, 249, 250, 1)";
    if (name == QLatin1String("Tesmaro"))
        return "rgba(250, 249, 255, 1)";
    return "#F7FBFF";
}

} // namespace HelpOverlay
