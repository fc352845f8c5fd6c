#pragma once

class QComboBox;
class QStyleOptionComboBox;

// What the three drop-down boxes share.
namespace DropdownSupport {

// Makes the popup window frameless, shadowless and translucent, and switches
// the combo-box popup animation off for the whole application.
void preparePopup(QComboBox *box);

// Paints the closed box with its current text only, never the item's icon.
// option comes from the box's own initStyleOption.
void paintWithoutIcon(QComboBox *box, QStyleOptionComboBox option);

} // namespace DropdownSupport
