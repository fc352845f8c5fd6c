#pragma once

#include <QWidget>

// The "Click to paste URL(s)" card. A press anywhere on it hands the local
// message {"type": "showParsePage"} to the receivers of local messages, as
// though a sibling program had sent it; the native window answers that
// message by opening the paste dialog.
class ParseUrlGuid : public QWidget
{
    Q_OBJECT
public:
    explicit ParseUrlGuid(QWidget *parent = nullptr);
    ~ParseUrlGuid() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};
