#pragma once

#include <QDialog>

class QLabel;
class QSlider;

// The small pop-up with a vertical volume slider above the player bar's
// volume button. Reports every change; hides itself when the focus leaves
// for anything outside it.
class VolumeWd : public QDialog
{
    Q_OBJECT
public:
    explicit VolumeWd(QWidget *parent = nullptr);

signals:
    void changeCurrentVolume(int val);

public slots:
    void onVolumeChanged(int value);
    void onNotifyHistoryVolume(int volume);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setVolumeText(int volume);

    static constexpr int kMargin = 15;
    static constexpr int kRadius = 4;
    static constexpr int kArrowWidth = 12;
    static constexpr int kArrowHeight = 6;

    QSlider *m_slider;
    QLabel *m_label;
};
