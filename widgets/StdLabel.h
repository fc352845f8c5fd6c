#pragma once

#include <QLabel>

// A label that can be clicked: reports every mouse release, whatever the
// button, after the label's own handling.
class StdLabel : public QLabel
{
    Q_OBJECT
public:
    explicit StdLabel(QWidget *parent = nullptr);

signals:
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
