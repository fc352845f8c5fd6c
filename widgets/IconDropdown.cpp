/*
 * Hands DropdownBase a fixed look, built once by look() and passed to the base constructor, which
 * leaves this class with one step of its own: re-applying the sheet whenever an item is added.
 */
#include "widgets/IconDropdown.h"

namespace {

// The %1 is the popup list's top margin in pixels and is still open here, so the text is a
// template and not yet a usable sheet.
const char kDefaultSheet[] =
    "IconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding: 0 0 0 10px; "
    "border: 1px solid rgba(197,197,197,1); font-size: 14px; font-family:'Poppins', 'Open Sans'; } "
    "IconDropdown::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
    "IconDropdown QListView { background-color: #FFF; border:1px solid rgba(197,197,197,1); font-size: 14px; "
    "border-radius: 4px; margin: %1px 0 0 0;}"
    "IconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
    "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); }"
    "IconDropdown QListView::item:selected { background-color: rgba(247,247,247,1); }";

DropdownBase::Look look()
{
    DropdownBase::Look look;
    look.defaultSheet = kDefaultSheet;
    look.sizesFollowHeight = false;
    look.arrowSize = QSize(8, 5);
    look.arrowScaled = false;
    look.arrowSizeAfterResize = QSize(12, 12);
    look.flipsArrow = true;
    look.popupFitsRows = true;
    return look;
}

} // namespace

IconDropdown::IconDropdown(QWidget *parent)
    : DropdownBase(look(), parent)
{
}

IconDropdown::~IconDropdown() = default;

// QComboBox::addItem is not virtual, so a call through a QComboBox pointer adds the item without
// the sheet step.
void IconDropdown::addItem(const QString &text, const QVariant &data)
{
    setStyleSheet(styleSheet());
    QComboBox::addItem(text, data);
}
