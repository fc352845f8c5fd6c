#pragma once

class QComboBox;

// The popup list of a combo box as the program's boxes show it: a
// frameless, shadowless, translucent window that opens below the box (above
// it when the screen has no room there), as wide as the box, with a soft
// shadow around it and only the list's own border (no square frame). The combo-box popup animation is switched off for the whole
// application, since it would slide the list from the wrong place.
class QWidget;

namespace ComboPopup {

// keepWhole, when given, is a widget under the box that the open list must
// not end across (its text would show cut in half): a list that would end
// inside it is made long enough to cover it.
void install(QComboBox *box, QWidget *keepWhole = nullptr);

} // namespace ComboPopup
