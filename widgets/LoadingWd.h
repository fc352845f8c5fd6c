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

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::LoadingWd *m_ui;
};
