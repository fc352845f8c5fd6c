#include "dialogs/QuestionWindow.h"

#include "widgets/BaseDialog.h"

#include <QTimer>

namespace QuestionWindow {

void prepare(BaseDialog *dialog)
{
    // Qt::Popup shares the window-type bits of Qt::Dialog: together they
    // make a Qt::Tool window, which stays on top without closing on a click
    // elsewhere as a popup would.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint
                           | Qt::BypassWindowManagerHint);
    dialog->setTitleVisible(false);
    dialog->setMovable(true);
    // Taller than the window: a press anywhere off the controls drags it.
    dialog->setTitleHeight(500);
}

void placeCloseButton(BaseDialog *dialog, QWidget *closeBtn)
{
    closeBtn->move(dialog->width() - 55, 15);
    QTimer::singleShot(100, dialog, [dialog, closeBtn] { closeBtn->move(dialog->width() - 71, 15); });
}

QString checkBoxSheet(int fontSize)
{
    return QStringLiteral("QCheckBox { font-size: %1px;  color: #000000; }"
                          "QCheckBox::indicator{ width:18px; height:18px; } "
                          "QCheckBox::indicator:unchecked{ image: url(:/image/checkbox_unchecked.png); } "
                          "QCheckBox::indicator:checked{ image: url(:/image/checkbox_checked.png); } ")
        .arg(fontSize);
}

} // namespace QuestionWindow
