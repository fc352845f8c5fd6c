#pragma once

#include <QWidget>

namespace Ui {
class DownloadWarningWdClass;
}

// The accent-coloured strip along the bottom of the native window that warns
// about too many YouTube downloads in a short time. Its close button only
// hides it; the window shows it again when needed.
class DownloadWarningWd : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadWarningWd(QWidget *parent = nullptr);
    ~DownloadWarningWd() override;

    // 68 px in languages with long texts, else the form's 52; taller when
    // the notice wraps onto more lines than that holds.
    void updateHeight();
    void updateText();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::DownloadWarningWdClass *m_ui;
};
