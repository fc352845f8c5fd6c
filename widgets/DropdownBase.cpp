/*
 * Draws and lays out a combo box whose icon and arrow are labels placed over it, with the
 * differences between variants read from a constant Look. The constructor builds the labels and
 * installs the list view; later resizes recompute the sizes from the stored height. A mouse press
 * and hidePopup() share the open flag and the arrow picture: the press sets them, hidePopup() puts
 * them back.
 */
#include "widgets/DropdownBase.h"

#include "widgets/ComboPopup.h"
#include "widgets/ComboView.h"
#include "widgets/WindowLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace {

// Rows are 28 px; a popup that fits its rows counts at most eight of them.
constexpr int kRowHeight = 28;
constexpr int kMaxRowsForHeight = 8;

} // namespace

DropdownBase::DropdownBase(const Look &look, QWidget *parent)
    : QComboBox(parent)
    , m_look(look)
{
    // Set before setStyleSheet() and the sizes below, which all compute from it: 30 gives a 20 px
    // icon and margins of 15 and 7.
    m_height = 30;
    WindowLook::setTranslucent(this);
    ComboPopup::install(this);
    setMaxVisibleItems(6);
    setStyleSheet(QString());

    const int side = m_height * 2 / 3;
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    if (m_look.sizesFollowHeight)
        m_layout->setContentsMargins(m_height / 2, 0, m_height / 4, 0);
    else
        m_layout->setContentsMargins(10, 0, 4, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(m_look.sizesFollowHeight ? QSize(side, side) : QSize(12, 12));
    m_iconLabel->hide();
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setScaledContents(m_look.arrowScaled);
    // A default QSize is -1 by -1 and counts as empty, so such a Look gets the square.
    m_arrowLabel->setFixedSize(m_look.arrowSize.isEmpty() ? QSize(side, side) : m_look.arrowSize);
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch(0);
    m_layout->addWidget(m_arrowLabel);

    m_popupShown = false;
    if (m_look.flipsArrow) {
        m_closedArrow = QPixmap(QStringLiteral(":/image/std_dropdown.png"));
        m_openArrow = QPixmap(QStringLiteral(":/image/std_dropup.png"));
        m_arrowLabel->setPixmap(m_closedArrow);
    }

    setView(new ComboView);
}

DropdownBase::~DropdownBase() = default;

void DropdownBase::setStyleSheet(const QString &sheet)
{
    // QWidget::setStyleSheet is not virtual: a call through a QWidget pointer skips this method
    // and its defaults.
    if (!m_look.defaultSheet) {
        QWidget::setStyleSheet(sheet);
        return;
    }
    const QString defaults = QString::fromLatin1(m_look.defaultSheet).arg(m_height / 5);
    // Defaults go first so that equally specific rules in the given sheet win. The check keeps a
    // sheet read back with styleSheet() from gaining the same block twice.
    QWidget::setStyleSheet(sheet.contains(defaults) ? sheet : defaults + sheet);
}

void DropdownBase::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void DropdownBase::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->show();
    m_iconLabel->setPixmap(pixmap);
}

void DropdownBase::setArrowPixmap(const QPixmap &pixmap)
{
    // Without flipsArrow, hidePopup() never touches the label, so the given pixmap stays either
    // way.
    if (m_look.keepsGivenArrow)
        m_closedArrow = pixmap;
    m_arrowLabel->setPixmap(pixmap);
}

void DropdownBase::mousePressEvent(QMouseEvent *event)
{
    if (m_popupShown) {
        m_popupShown = false;
        clearFocus();
    } else {
        m_popupShown = true;
        // Done before the base class handles the press, since that call may open the popup.
        if (m_look.flipsArrow)
            m_arrowLabel->setPixmap(m_openArrow);
    }
    QComboBox::mousePressEvent(event);
}

void DropdownBase::hidePopup()
{
    if (m_look.flipsArrow)
        m_arrowLabel->setPixmap(m_closedArrow);
    m_popupShown = false;
    QComboBox::hidePopup();
}

void DropdownBase::wheelEvent(QWheelEvent *event)
{
    // Never changes the item; the parent may scroll instead.
    event->ignore();
}

void DropdownBase::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    // Only this local option loses the icon; the item in the model keeps its own.
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DropdownBase::resizeEvent(QResizeEvent *)
{
    m_height = geometry().height();
    if (m_look.sizesFollowHeight) {
        const int side = m_height * 2 / 3;
        m_layout->setContentsMargins(m_height / 2, 0, m_height / 2, 0);
        m_iconLabel->setFixedSize(side, side);
    } else {
        m_layout->setContentsMargins(10, 0, 4, 0);
    }
    // Tests isValid(), not isEmpty(): a default QSize is invalid and leaves the label's size
    // alone.
    if (m_look.arrowSizeAfterResize.isValid())
        m_arrowLabel->setFixedSize(m_look.arrowSizeAfterResize);
    setStyleSheet(styleSheet());
}

void DropdownBase::changeEvent(QEvent *event)
{
    if (m_look.popupFitsRows) {
        const int rows = qMin(count(), kMaxRowsForHeight);
        // Three rows give 4 * 28 - 18 = 94 px; eight or more give 234. The rows are counted when a
        // change event arrives, not when items are added.
        view()->window()->setMinimumHeight((rows + 1) * kRowHeight - 18);
    }
    QComboBox::changeEvent(event);
}
