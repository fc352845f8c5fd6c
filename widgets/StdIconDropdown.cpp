/*
 * Configures the shared drop-down base with fixed options: sizes tied to the height and a scaled
 * 20 by 20 arrow.
 */
#include "widgets/StdIconDropdown.h"

namespace {

DropdownBase::Look look()
{
    DropdownBase::Look look;
    look.sizesFollowHeight = true;
    look.arrowSize = QSize(20, 20);
    look.arrowScaled = true;
    look.keepsGivenArrow = true;
    return look;
}

} // namespace

StdIconDropdown::StdIconDropdown(QWidget *parent)
    : DropdownBase(look(), parent)
{
}

StdIconDropdown::~StdIconDropdown() = default;
