#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// What a picture of a window shows unreadably: a text whose colour does not
// stand out from the ground it is drawn on (4.5:1, 3:1 for large text, as
// WcagContrast measures it).
namespace TextContrast {

enum class Judged {
    // Every text on a plain ground.
    All,
    // Grey texts (and see-through dark ones) on a light ground: the
    // secondary texts of the program's pages and dialogs.
    GreysOnLight,
};

// Visible, enabled labels, push buttons, check boxes and radio buttons with
// text among the widgets whose text is too faint on its ground; each entry
// names the widget, the colours and the ratio.
QStringList unreadableTexts(const QList<QWidget *> &widgets, Judged judged = Judged::All);

} // namespace TextContrast
