#pragma once

#include <QString>

class BaseDialog;
class QWidget;

// The construction shared by the small question windows (close tip,
// disk-full question): frameless tool windows that stay on top, ignore
// clicks elsewhere and drag from anywhere.
namespace QuestionWindow {

// Before the form is built: window flags, hidden caption, drag zone.
void prepare(BaseDialog *dialog);
// After the dialog has its size: the form's close button goes near the
// top-right corner, and 100 ms later a little further in. The delayed move
// is bound to the dialog and never runs after it is gone.
void placeCloseButton(BaseDialog *dialog, QWidget *closeBtn);
// The sheet of their check boxes, drawn with the program's own pictures.
QString checkBoxSheet(int fontSize);

} // namespace QuestionWindow
