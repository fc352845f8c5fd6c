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

    // As high as the notice needs at that width, wrapped in the current
    // language, and never lower than the form's one line.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // Fixes the height at the one the text needs at the current width.
    void updateHeight();
    // Sets the notice in the current language, then the height it needs.
    void updateText();

signals:
    // The height changed with the text or the width: the window that lays
    // the strip along its bottom edge places it again.
    void sHeightChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::DownloadWarningWdClass *m_ui;
};
