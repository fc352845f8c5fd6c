#pragma once

#include <QPoint>
#include <QSize>

// Where the rows open their pop-up menus: the point moved back inside the
// primary screen's work area at the right and bottom edges (the left and
// top edges are left as they are).
QPoint keepMenuInWorkArea(QPoint pt, QSize menuSize);

// The start point of a row menu: 186 pixels further left while the main
// window is maximised, where its left navigation is not in the way.
QPoint menuStartPoint(QPoint globalPos);
