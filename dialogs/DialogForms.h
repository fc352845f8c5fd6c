#pragma once

#include "widgets/BaseDialog.h"

#include <QString>

class QWidget;

// Set-up shared by the application dialogs built on BaseDialog.
namespace DialogForms {

// Builds the Designer form into the dialog's frame under a hidden caption
// whose drag zone (plus the shadow margin) reaches down dragZone pixels, so
// the dialog drags from any point there that is not a control; then sizes
// and rounds the dialog.
template <typename Form>
void build(BaseDialog *dialog, Form *form, int dragZone, int radius)
{
    dialog->setTitleVisible(false);
    dialog->setMovable(true);
    dialog->setTitleHeight(dragZone);
    form->setupUi(dialog->baseMainFrame);
    dialog->fitToMainFrame();
    dialog->setBorderRadius(radius);
}

// The small question windows (close tip, disk-full question): frameless
// tool windows that stay on top and ignore clicks elsewhere. Called before
// build(), which they use with a zone taller than themselves.
void makeQuestionWindow(BaseDialog *dialog);
constexpr int kQuestionDragZone = 500;
// After the question window has its size: the form's close button goes
// near the top-right corner, and 100 ms later a little further in. The
// delayed move is bound to the dialog and never runs after it is gone.
void placeCloseButton(BaseDialog *dialog, QWidget *closeBtn);
// The sheet of their check boxes, drawn with the program's own pictures.
QString checkBoxSheet(int fontSize);

} // namespace DialogForms
