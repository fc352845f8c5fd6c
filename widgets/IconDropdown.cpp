#include "widgets/IconDropdown.h"

#include "widgets/ComboView.h"
#include "widgets/DropdownSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace {

const char kDefaultSheet[] =
    "IconDropdown { background-color: #FFF; color: #000; border-radius: 4px; padding: 0 0 0 10px; "
    "border: 1px solid rgba(197,197,197,1); font-size: 14px; font-family:'Poppins', 'Open Sans'; } "
    "IconDropdown::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
    "IconDropdown QListView { background-color: #FFF; border:1px solid rgba(197,197,197,1); font-size: 14px; "
    "border-radius: 4px; margin: %1px 0 0 0;}"
    "IconDropdown QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
    "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); }"
    "IconDropdown QListView::item:selected { background-color: rgba(247,247,247,1); }";

// Rows are 28 px; the popup shows at most eight of them.
constexpr int kRowHeight = 28;
constexpr int kMaxRowsForHeight = 8;

} // namespace

IconDropdown::IconDropdown(QWidget *parent)
    : QComboBox(parent)
{
    m_height = 30;
    setAttribute(Qt::WA_TranslucentBackground);
    DropdownSupport::preparePopup(this);
    setMaxVisibleItems(6);
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(10, 0, 4, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(12, 12);
    m_iconLabel->hide();
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setFixedSize(8, 5);
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch(0);
    m_layout->addWidget(m_arrowLabel);

    m_popupShown = false;
    m_closedArrow = QPixmap(QStringLiteral(":/image/std_dropdown.png"));
    m_openArrow = QPixmap(QStringLiteral(":/image/std_dropup.png"));
    m_arrowLabel->setPixmap(m_closedArrow);

    setView(new ComboView);
}

IconDropdown::~IconDropdown() = default;

void IconDropdown::setStyleSheet(const QString &sheet)
{
    const QString defaults = QString::fromLatin1(kDefaultSheet).arg(m_height / 5);
    QWidget::setStyleSheet(sheet.contains(defaults) ? sheet : defaults + sheet);
}

void IconDropdown::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void IconDropdown::addItem(const QString &text, const QVariant &data)
{
    setStyleSheet(styleSheet());
    QComboBox::addItem(text, data);
}

void IconDropdown::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->show();
    m_iconLabel->setPixmap(pixmap);
}

void IconDropdown::setArrowPixmap(const QPixmap &pixmap)
{
    m_arrowLabel->setPixmap(pixmap);
}

void IconDropdown::mousePressEvent(QMouseEvent *event)
{
    if (m_popupShown) {
        m_popupShown = false;
        clearFocus();
    } else {
        m_popupShown = true;
        m_arrowLabel->setPixmap(m_openArrow);
    }
    QComboBox::mousePressEvent(event);
}

void IconDropdown::hidePopup()
{
    m_arrowLabel->setPixmap(m_closedArrow);
    m_popupShown = false;
    QComboBox::hidePopup();
}

void IconDropdown::wheelEvent(QWheelEvent *event)
{
    // Never changes the item; the parent may scroll instead.
    event->ignore();
}

void IconDropdown::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    DropdownSupport::paintWithoutIcon(this, option);
}

void IconDropdown::resizeEvent(QResizeEvent *)
{
    m_height = geometry().height();
    m_layout->setContentsMargins(10, 0, 4, 0);
    m_arrowLabel->setFixedSize(12, 12);
    setStyleSheet(styleSheet());
}

void IconDropdown::changeEvent(QEvent *event)
{
    const int rows = qMin(count(), kMaxRowsForHeight);
    view()->window()->setMinimumHeight((rows + 1) * kRowHeight - 18);
    QComboBox::changeEvent(event);
}
