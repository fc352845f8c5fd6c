/*
 * Supplies the shared drop-down base with a grey default sheet and arrow settings, all handed over
 * once at construction. The class adds no behaviour of its own here.
 */
#include "widgets/StdIconDropdownGray.h"

namespace {

// The first two rules style the closed box and its arrow area, the QListView ones the popup. The
// %1 in the list's top margin is still unfilled when look() passes the text on.
const char kDefaultSheet[] =
    "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; padding-left: 12px; "
    "border: 1px solid rgba(243,243,243,1); font-size: 14px;  } "
    "StdIconDropdownGray::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
    "StdIconDropdownGray QListView { background-color: #FFF; border:1px solid rgba(243,243,243,1); "
    "font-size: 14px; border-radius: 4px; margin: %1px 0 0 0;}"
    "StdIconDropdownGray QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
    "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); "
    "background-color: rgba(247,247,247,1); }"
    "StdIconDropdownGray QListView::item:selected { background-color: rgba(255,255,255,1); }";

DropdownBase::Look look()
{
    DropdownBase::Look look;
    look.defaultSheet = kDefaultSheet;
    look.sizesFollowHeight = true;
    // Empty: 2h/3 square at construction.
    look.arrowSize = QSize();
    look.arrowScaled = true;
    // Matches the 8 by 5 px drop-down area in the sheet above.
    look.arrowSizeAfterResize = QSize(8, 5);
    look.flipsArrow = true;
    return look;
}

} // namespace

StdIconDropdownGray::StdIconDropdownGray(QWidget *parent)
    : DropdownBase(look(), parent)
{
}

StdIconDropdownGray::~StdIconDropdownGray() = default;
