#pragma once

#include <QSlider>

// Click-to-seek: on every mouse release reports the value under the cursor
// (0 at the left edge, the maximum at the right, not clamped). The slider's
// own value is left to the receiver.
class LSlider : public QSlider
{
    Q_OBJECT
public:
    explicit LSlider(QWidget *parent = nullptr);

signals:
    void clickvValueChanged(int value);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
