#include "widgets/StdIconDropdown.h"

#include "widgets/ComboView.h"
#include "widgets/DropdownSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

StdIconDropdown::StdIconDropdown(QWidget *parent)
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
    m_arrowLabel->setFixedSize(20, 20);
    m_layout->addWidget(m_iconLabel);
    m_layout->addStretch(0);
    m_layout->addWidget(m_arrowLabel);

    m_popupShown = false;

    setView(new ComboView);
}

StdIconDropdown::~StdIconDropdown() = default;

void StdIconDropdown::setStyleSheet(const QString &sheet)
{
    QWidget::setStyleSheet(sheet);
}

void StdIconDropdown::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void StdIconDropdown::setIconPixmap(const QPixmap &pixmap)
{
    m_iconLabel->show();
    m_iconLabel->setPixmap(pixmap);
}

void StdIconDropdown::setArrowPixmap(const QPixmap &pixmap)
{
    m_closedArrow = pixmap;
    m_arrowLabel->setPixmap(pixmap);
}

void StdIconDropdown::mousePressEvent(QMouseEvent *event)
{
    if (m_popupShown) {
        m_popupShown = false;
        clearFocus();
    } else {
        m_popupShown = true;
    }
    QComboBox::mousePressEvent(event);
}

void StdIconDropdown::hidePopup()
{
    m_popupShown = false;
    QComboBox::hidePopup();
}

void StdIconDropdown::wheelEvent(QWheelEvent *event)
{
    // Never changes the item; the parent may scroll instead.
    event->ignore();
}

void StdIconDropdown::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    DropdownSupport::paintWithoutIcon(this, option);
}

void StdIconDropdown::resizeEvent(QResizeEvent *)
{
    m_height = geometry().height();
    const int side = m_height * 2 / 3;
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 2, 0);
    m_iconLabel->setFixedSize(side, side);
    setStyleSheet(styleSheet());
}

void StdIconDropdown::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
}
