/*
 * Declares a widget that owns its generated form from constructor to destructor and takes progress
 * through setValue.
 */
#pragma once

#include <QWidget>

namespace Ui {
class NetworkLoading;
}

// A white panel holding the percentage ring.
class NetworkLoading : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkLoading(QWidget *parent = nullptr);
    ~NetworkLoading() override;

    void setValue(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::NetworkLoading *m_ui;
};
