#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class StdWidget;

// Asks before a live-stream download is ended: a transparent overlay of
// the main window's size with a small card in its middle. A confirmed
// "Don't remind me again." ends later live downloads without asking.
class StopDownloadMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit StopDownloadMessageBox(QWidget *parent = nullptr);

    // Shows a new box modally over the main window; true when confirmed.
    static bool confirm(QWidget *parent);

    bool isRemembered() const { return m_remember; }

public slots:
    void onDontRemindMeAgain();
    void onAccept();

private:
    void showCheck();

    bool m_remember = false;
    QFrame *m_frame = nullptr;
    QLabel *m_title = nullptr;
    StdWidget *m_dontRemind = nullptr;
    QLabel *m_check = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
};
