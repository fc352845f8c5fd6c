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

signals:
    void sScrollBarMax();
    void sScrollBarMin();
    void sValueChanged(int value);

public slots:
    void onScrollSliderMoving();

protected:
    // Reports where the list stood when the wheel turned, before it scrolls.
    void wheelEvent(QWheelEvent *event) override;
    // Takes the focus without making a row current.
    void focusInEvent(QFocusEvent *event) override;

private:
    CustomScrollBar *m_scrollBar;
};
