/*
 * Passes NavButtonBase a fixed set of options, then builds the form and hands its parts over;
 * everything after that is left to the base.
 */
#include "widgets/MenuSubButton.h"

#include "ui_MenuSubButton.h"

namespace {

NavButtonBase::Look look()
{
    NavButtonBase::Look look;
    look.iconSide = 14;
    look.iconsShowCheck = false;
    look.titleFollowsCheck = false;
    look.showsNumber = true;
    return look;
}

} // namespace

MenuSubButton::MenuSubButton(QWidget *parent)
    : NavButtonBase(look(), parent)
    , m_ui(new Ui::MenuSubButton)
{
    m_ui->setupUi(this);
    // The part pointers are valid only once setupUi has run.
    attachParts(m_ui->head, m_ui->title, m_ui->number, m_ui->tail);
}

MenuSubButton::~MenuSubButton()
{
    delete m_ui;
}
