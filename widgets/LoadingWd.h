#pragma once

#include <QFrame>

namespace Ui {
class LoadingWd;
}

// A frameless, translucent frame veiled in black at a low alpha, holding one
// running spinner. Owners create it as a hidden child and show it over
// themselves while they wait.
class LoadingWd : public QFrame
{
    Q_OBJECT
public:
    explicit LoadingWd(QWidget *parent = nullptr);
    ~LoadingWd() override;

    // Rounds the veil's corners, for an owner with rounded corners; 0 (the
    // default) veils the whole rectangle.
    void setBorderRadius(int radius);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::LoadingWd *m_ui;
    int m_borderRadius = 0;
};
