/*
 * Prepares a combo box's popup window and paints its closed state, as two independent functions
 * that keep no state of their own.
 */
#include "widgets/DropdownSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace DropdownSupport {

void preparePopup(QComboBox *box)
{
    QWidget *popup = box->view()->window();
    // Replaces the whole set of flags and hides a visible popup, so call this before it is shown.
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
}

void paintWithoutIcon(QComboBox *box, QStyleOptionComboBox option)
{
    QStylePainter painter(box);
    painter.setPen(box->palette().color(QPalette::Text));
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace DropdownSupport
