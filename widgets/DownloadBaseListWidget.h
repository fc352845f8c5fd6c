#pragma once

#include <QListWidget>

class CustomScrollBar;

// The list under every long list: tells its owner when the user is at the
// top or the bottom, by the wheel or while holding the scroll bar's slider
// there. A list without a scroll range reports only the bottom.
class DownloadBaseListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit DownloadBaseListWidget(QWidget *parent = nullptr);

    // For lists of task rows: a selected row lies on a light grey, over
    // which the rows' grey, coloured and red texts stay readable. Added to
    // the list's own sheet once, so the page's sheet is left alone.
    void useLightSelection();

signals:
    void sScrollBarMax();
    void sScrollBarMin();
    void sValueChanged(int value);

public slots:
    void onScrollSliderMoving();

protected:
    // Reports where the list stood when the wheel turned, before it scrolls.
    void wheelEvent(QWheelEvent *event) override;

private:
    CustomScrollBar *m_scrollBar;
};
