#pragma once

#include <QList>
#include <QStringList>

class QLabel;
class QRect;
class QWidget;

// What a picture of a window shows wrongly when a text is longer than the
// room it was given: a label, check box or button whose text does not fit
// and is cut, by its own edges or by a parent's or the window's; a label or
// text box with more lines than its height shows; and a scroll area that
// scrolls sideways because its content grew wider. Each entry says which
// widget and by how much.
namespace TextFit {

// Visible labels, check boxes, radio buttons, push buttons and text boxes
// among the widgets whose text needs more room than they have, or runs past
// what their parents show.
QStringList clippedTexts(const QList<QWidget *> &widgets);
// Visible horizontal scroll bars of scroll areas among the widgets.
QStringList sidewaysScrollBars(const QList<QWidget *> &widgets);

// What is wrong with the place of a count badge on a navigation button:
// empty when it lies whole inside the button and right of the text of the
// button's title label.
QString badgeMisplaced(QWidget *badge, QWidget *button, QLabel *title);

// How a scroll area's viewport counts where it cuts a widget off: as the
// picture shows it now, or not at all in a direction the area can scroll
// in (what lies beyond can be scrolled to; lists may scroll with their bars
// hidden).
enum class Scrolling { AsShown, CanScroll };

// The part of w its ancestors leave to be seen, in w's coordinates, up to
// its window.
QRect visibleRect(QWidget *w, Scrolling scrolling);

// Where w draws its text, in its own coordinates: a label's text as its
// alignment places it in its contents, a push button's line of text inside
// its border and padding, a check box's or radio button's text beside its
// mark. Empty for other widgets.
QRect textArea(QWidget *w);

// The widget and all its descendants.
QList<QWidget *> withDescendants(QWidget *top);

// Runs the events a change leaves pending for the layouts of top and its
// descendants (polish, layout requests and the resizes they bring) until a
// pass moves, resizes, shows or hides none of them; false when they never
// came to rest. Waits for no clock, so a check after it reads the places
// the user sees, on a busy machine as on an idle one.
bool settleLayouts(QWidget *top);

} // namespace TextFit
