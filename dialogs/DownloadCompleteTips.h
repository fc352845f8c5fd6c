#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace Ui {
class DownloadCompleteTips;
}

// The desktop notice that every download has finished, in the bottom-right
// corner of the primary screen's work area. It closes itself after a few
// seconds; its opener sets Qt::WA_DeleteOnClose on it and forgets it.
class DownloadCompleteTips : public QDialog
{
    Q_OBJECT
public:
    explicit DownloadCompleteTips(QWidget *parent = nullptr);
    ~DownloadCompleteTips() override;

    // Restarts the self-close timer with another delay (5000 ms by default).
    void setCloseDelay(int ms);

public slots:
    void onCloseClicked();
    void onCheckClicked();

private:
    void fitMessage();

    Ui::DownloadCompleteTips *m_ui;
    QTimer m_closeTimer;
    // The tip has no parent and may outlive both windows.
    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_pageHost;
};
