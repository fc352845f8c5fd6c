#include "widgets/StdIconDropdownGray.h"

#include "widgets/ComboView.h"
#include "widgets/DropdownSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace {

const char kDefaultSheet[] =
    "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; padding-left: 12px; "
    "border: 1px solid rgba(243,243,243,1); font-size: 14px;  } "
    "StdIconDropdownGray::drop-down { border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }"
    "StdIconDropdownGray QListView { background-color: #FFF; border:1px solid rgba(243,243,243,1); "
    "font-size: 14px; border-radius: 4px; margin: %1px 0 0 0;}"
    "StdIconDropdownGray QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; "
    "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); "
    "background-color: rgba(247,247,247,1); }"
    "StdIconDropdownGray QListView::item:selected { background-color: rgba(255,255,255,1); }";

} // namespace

StdIconDropdownGray::StdIconDropdownGray(QWidget *parent)
    : QComboBox(parent)
{
    m_height = 30;
    setAttribute(Qt::WA_TranslucentBackground);
    DropdownSupport::preparePopup(this);
    setMaxVisibleItems(6);
    setStyleSheet(QString());

    const int side = m_height * 2 / 3;
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 4, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(side, side);
    m_iconLabel->hide();
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setScaledContents(true);
    m_arrowLabel->setFixedSize(side, side);
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch(0);
    m_layout->addWidget(m_arrowLabel);

    m_popupShown = false;
    m_closedArrow = QPixmap(QStringLiteral(":/image/std_dropdown.png"));
    m_openArrow = QPixmap(QStringLiteral(":/image/std_dropup.png"));
    m_arrowLabel->setPixmap(m_closedArrow);

    setView(new ComboView);
}

StdIconDropdownGray::~StdIconDropdownGray() = default;

void StdIconDropdownGray::setStyleSheet(const QString &sheet)
{
    const QString defaults = QString::fromLatin1(kDefaultSheet).arg(m_height / 5);
    QWidget::setStyleSheet(sheet.contains(defaults) ? sheet : defaults + sheet);
}

void StdIconDropdownGray::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void StdIconDropdownGray::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->show();
    m_iconLabel->setPixmap(pixmap);
}

void StdIconDropdownGray::setArrowPixmap(const QPixmap &pixmap)
{
    m_arrowLabel->setPixmap(pixmap);
}

void StdIconDropdownGray::mousePressEvent(QMouseEvent *event)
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

void StdIconDropdownGray::hidePopup()
{
    m_arrowLabel->setPixmap(m_closedArrow);
    m_popupShown = false;
    QComboBox::hidePopup();
}

void StdIconDropdownGray::wheelEvent(QWheelEvent *event)
{
    // Never changes the item; the parent may scroll instead.
    event->ignore();
}

void StdIconDropdownGray::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    DropdownSupport::paintWithoutIcon(this, option);
}

void StdIconDropdownGray::resizeEvent(QResizeEvent *)
{
    m_height = geometry().height();
    const int side = m_height * 2 / 3;
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 2, 0);
    m_iconLabel->setFixedSize(side, side);
    m_arrowLabel->setFixedSize(8, 5);
    setStyleSheet(styleSheet());
}

void StdIconDropdownGray::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
}
