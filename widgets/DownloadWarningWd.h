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

    // Languages with long texts get a fixed height of 68; for the others the
    // height is left to the layout. Taller, in any language, when the notice
    // wraps onto more lines than that holds.
    void updateHeight();
    void updateText();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::DownloadWarningWdClass *m_ui;
    // Set while the strip is taller than its language asks, for its text.
    bool m_grownForText = false;
};
