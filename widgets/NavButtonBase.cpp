/*
 * Drives a navigation button's look through four labels that a subclass hands over in attachParts.
 * The setters and the toggle handler use those labels without a check, so attachParts has to run
 * before them. From then on the button's toggled signal switches the icon, the tail mark and,
 * where the Look asks for it, the title colour. Positions are computed from the button's size at
 * the call, so a later resize needs the setters again.
 */
#include "widgets/NavButtonBase.h"

#include "app/TextHelpers.h"
#include "widgets/WindowLook.h"

#include <QLabel>

namespace {

// Dark on the checked blue: white there reads at 2.5:1 only.
const char kCheckedTitle[] = "color: #101417;";
const char kUncheckedTitle[] = "color: #5C5C5C;";

} // namespace

NavButtonBase::NavButtonBase(const Look &look, QWidget *parent)
    : QPushButton(parent)
    , m_look(look)
{
}

NavButtonBase::~NavButtonBase() = default;

void NavButtonBase::attachParts(QLabel *head, QLabel *title, QLabel *number, QLabel *tail)
{
    m_head = head;
    m_title = title;
    m_number = number;
    m_tail = tail;

    setCheckable(true);
    setAutoExclusive(true);
    WindowLook::setTranslucent(m_head);
    WindowLook::setTranslucent(m_title);
    WindowLook::setTranslucent(m_tail);
    m_head->setScaledContents(true);
    m_tail->setScaledContents(true);
    // A new button is unchecked and emits no toggled for that state, so the tail is hidden by
    // hand.
    m_tail->hide();
    m_number->hide();

    connect(this, &QAbstractButton::toggled, this, &NavButtonBase::onToggled);
}

void NavButtonBase::setTitle(const QString &title)
{
    m_title->setGeometry(36, 0, width() - 36, height());
    // A title longer than the label ends in an ellipsis rather than being
    // cut through a letter; the label's font comes from the style sheet.
    m_title->ensurePolished();
    m_title->setText(elideTextRight(title, m_title->font(), m_title->contentsRect().width()));
}

void NavButtonBase::setIcons(const QPixmap &normal, const QPixmap &checked)
{
    m_normalIcon = normal;
    m_checkedIcon = checked;
    const int side = m_look.iconSide;
    m_head->setGeometry(11, (height() - side) / 2, side, side);
    m_head->setPixmap(m_look.iconsShowCheck && isChecked() ? m_checkedIcon : m_normalIcon);
}

void NavButtonBase::setTailPixmap(const QPixmap &pixmap)
{
    m_tail->setPixmap(pixmap);
    // Leaves 5 pixels free at the right: on a button 180 wide the mark spans x 161 to 174.
    m_tail->setGeometry(width() - 14 - 5, (height() - 14) / 2, 14, 14);
}

void NavButtonBase::setNumberGeometry(const QRect &geometry)
{
    m_number->setGeometry(geometry);
}

void NavButtonBase::setNumber(uint number)
{
    // Keeps the position given by setNumberGeometry and changes the width alone: 99 shows as is in
    // 20 pixels, 100 becomes "99+" in 24.
    QRect badge = m_number->geometry();
    if (number > 99) {
        m_number->setText(QStringLiteral("99+"));
        badge.setWidth(24);
    } else {
        m_number->setText(QString::number(number));
        badge.setWidth(20);
    }
    m_number->setGeometry(badge);
    m_number->setAlignment(Qt::AlignCenter);
    if (m_look.showsNumber)
        m_number->setVisible(number != 0);
}

void NavButtonBase::onToggled(bool checked)
{
    m_tail->setVisible(checked);
    m_head->setPixmap(checked ? m_checkedIcon : m_normalIcon);
    if (m_look.titleFollowsCheck)
        m_title->setStyleSheet(QLatin1String(checked ? kCheckedTitle : kUncheckedTitle));
    // State-dependent rules are evaluated only when a sheet is applied.
    setStyleSheet(styleSheet());
}

// Changes neither the checked state nor the tail mark; the next toggle sets the look again.
void NavButtonBase::showUncheckedLook()
{
    m_head->setPixmap(m_normalIcon);
    if (m_look.titleFollowsCheck)
        m_title->setStyleSheet(QLatin1String(kUncheckedTitle));
}
