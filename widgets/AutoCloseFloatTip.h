#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class AutoCloseFloatTip;
}

// Dark speech bubble with a small downward triangle, shown over the main
// window to point at a control; it closes itself after 3000 ms and is
// deleted once closed. The named roles remember their last tip.
class AutoCloseFloatTip : public QDialog
{
    Q_OBJECT
public:
    explicit AutoCloseFloatTip(QWidget *parent = nullptr);
    ~AutoCloseFloatTip() override;

    void setText(QString text);

    // globalPos is in screen coordinates.
    static void showTip(QPoint globalPos, const QString &text);
    static void showSelectToDownloadTip(QPoint globalPos);
    static void showMultiSelectTip(QPoint globalPos);
    static void showBrowserDownloadTip(QPoint globalPos);
    static void showHiResTip(QPoint globalPos);

    static void closeSelectToDownloadTip();
    static void closeMultiSelectTip();
    static void closeBrowserDownloadTip();
    static void closeHiResTip();

    // Time from construction to the automatic close, for tips built later.
    static void setCloseDelay(int ms);
    static int closeDelay();

private:
    enum class Role { SelectToDownload, MultiSelect, BrowserDownload, HiRes };
    static void showRoleTip(Role role, QPoint globalPos);
    static void closeRoleTip(Role role);
    // Where windows are opaque, shapes the window to the bubble and its
    // triangle.
    void updateShape();

    Ui::AutoCloseFloatTip *m_ui;
};
