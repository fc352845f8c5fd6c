#pragma once

#include <QWidget>

namespace Ui {
class EraseWatermarkWdClass;
}

// The watermark-eraser page of the native window: an empty page that no
// page id shows yet; it only keeps its place among the pages.
class EraseWatermarkWd : public QWidget
{
    Q_OBJECT
public:
    explicit EraseWatermarkWd(QWidget *parent = nullptr);
    ~EraseWatermarkWd() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Ui::EraseWatermarkWdClass *m_ui;
};
