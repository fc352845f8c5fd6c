#pragma once

class QComboBox;

// The popup list of a combo box as the program's boxes show it: a
// frameless, shadowless, translucent window that opens below the box (above
// it when the screen has no room there), as wide as the box, with a soft
// shadow of its own and only the list's own border (no square frame
// around it). The combo-box popup animation is switched off for the whole
// application, since it would slide the list from the wrong place.
namespace ComboPopup {

void install(QComboBox *box);

} // namespace ComboPopup
