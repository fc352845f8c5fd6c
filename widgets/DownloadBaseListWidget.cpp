#include "widgets/DownloadBaseListWidget.h"

#include "widgets/CustomScrollBar.h"

DownloadBaseListWidget::DownloadBaseListWidget(QWidget *parent)
    : QListWidget(parent)
    , m_scrollBar(new CustomScrollBar(this))
{
    setVerticalScrollBar(m_scrollBar);
    connect(m_scrollBar, &CustomScrollBar::sSliderMoving, this, &DownloadBaseListWidget::onScrollSliderMoving);
    connect(m_scrollBar, &QAbstractSlider::valueChanged, this, &DownloadBaseListWidget::sValueChanged);
}

void DownloadBaseListWidget::onScrollSliderMoving()
{
    const int max = m_scrollBar->maximum();
    const int min = m_scrollBar->minimum();
    const int value = m_scrollBar->value();
    if (value == max) {
        emit sScrollBarMax();
        m_scrollBar->setValue(max);
    } else if (value == min) {
        emit sScrollBarMin();
        m_scrollBar->setValue(min);
    }
}

void DownloadBaseListWidget::wheelEvent(QWheelEvent *event)
{
    const QScrollBar *bar = verticalScrollBar();
    const int value = bar->value();
    if (value == bar->maximum())
        emit sScrollBarMax();
    else if (value == bar->minimum())
        emit sScrollBarMin();
    QListView::wheelEvent(event);
}

void DownloadBaseListWidget::focusInEvent(QFocusEvent *event)
{
    // An item view that gets the focus with no current row makes its first
    // row current (on any focus but the mouse's): when a row's menu closes
    // and the window gets the focus back, the first row would look chosen.
    // Rows become current by the user's own choice only.
    if (!currentIndex().isValid()) {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
        return;
    }
    QListWidget::focusInEvent(event);
}
