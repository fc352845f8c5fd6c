#pragma once

#include "dialogs/CloseTipDialog.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

// Answers what a top-level window's close handling asks: the close tip
// ("tray", "exit" or "reject") or a question by the text of one of its
// buttons. A question without that button is closed. buttons, when given,
// receives the question's button texts.
namespace CloseAnswer {

inline void answer(QWidget *modal, const QString &answer, QStringList *buttons = nullptr)
{
    if (auto *tip = qobject_cast<CloseTipDialog *>(modal)) {
        if (answer == QLatin1String("reject")) {
            tip->onCloseClicked();
            return;
        }
        if (answer == QLatin1String("tray"))
            tip->onTrayToggled(true);
        else
            tip->onExitToggled(true);
        tip->onOkBtnClicked();
        return;
    }
    QPushButton *chosen = nullptr;
    for (QPushButton *button : modal->findChildren<QPushButton *>()) {
        if (buttons && !button->text().isEmpty())
            *buttons << button->text();
        if (button->text() == answer)
            chosen = button;
    }
    if (chosen)
        chosen->click();
    else
        modal->close();
}

} // namespace CloseAnswer
