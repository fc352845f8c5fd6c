/*
 * Sets up a navigation entry on top of NavButtonBase: look() fixes its options, the form supplies
 * the parts, and one sheet colours the states. The hover handlers then refresh the unchecked look
 * and re-apply the sheet, so its rules are evaluated again after each change.
 */
#include "widgets/MenuButton.h"

#include "app/AppColor.h"
#include "ui_MenuButton.h"

namespace {

QString menuButtonSheet()
{
    // The placeholders are filled in order: %1 the badge background, %2 the checked background, %3
    // the background of an unchecked entry under the pointer.
    return QStringLiteral(
               "QPushButton {background:transparent; text-align: left; padding-left:57px; font-size: 14px; "
               "font-weight:400; color: #FFFFFF; border-radius:0px; line-height: 22px; }"
               " "
               "QPushButton QLabel {font-size:14px; font-weight:400; color: #5C5C5C; }"
               "QPushButton[checked=\" true \"] QLabel {color: #101417; }"
               "QPushButton #number {border-radius:3px; line-height: 13px; text-align: center; font-size:11px; "
               "font-weight:600; color: #FFFFFF; background:%1; }"
               "QPushButton:checked{ background: %2; }"
               "QPushButton:!checked:hover { background: %3; }")
        .arg(AppColor::instance()->badge())
        .arg(QStringLiteral("rgba(83, 170, 255, 1)"))
        .arg(QStringLiteral("rgba(217, 236, 255, 1)"));
}

NavButtonBase::Look look()
{
    NavButtonBase::Look look;
    look.iconSide = 16;
    look.iconsShowCheck = true;
    look.titleFollowsCheck = true;
    look.showsNumber = false;
    return look;
}

} // namespace

MenuButton::MenuButton(QWidget *parent)
    : NavButtonBase(look(), parent)
    , m_ui(new Ui::MenuButton)
{
    m_ui->setupUi(this);
    setStyleSheet(menuButtonSheet());
    // Must follow setupUi, which creates the four parts.
    attachParts(m_ui->head, m_ui->title, m_ui->number, m_ui->tail);
}

MenuButton::~MenuButton()
{
    delete m_ui;
}

void MenuButton::enterEvent(QEvent *event)
{
    if (!isChecked()) {
        showUncheckedLook();
        // The text is unchanged, but setting it makes Qt work out the styles of the button and its
        // labels anew; selectors on properties are not checked again by themselves.
        setStyleSheet(styleSheet());
    }
    QWidget::enterEvent(event);
}

void MenuButton::leaveEvent(QEvent *event)
{
    if (!isChecked())
        showUncheckedLook();
    // Unlike on entering, the sheet is re-applied for a checked entry too.
    setStyleSheet(styleSheet());
    QWidget::leaveEvent(event);
}
