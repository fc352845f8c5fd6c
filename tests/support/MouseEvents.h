#pragma once

#include <QEvent>
#include <QPoint>

class QWidget;

// Sends a mouse event at a global position straight to the widget, with the
// button held as a real drag would hold it (no button on a release; moves
// carry the held button in buttons(), none in button()).
void sendMouseAt(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButton button);
