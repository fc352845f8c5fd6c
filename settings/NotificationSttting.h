#pragma once

#include <QWidget>

namespace Ui {
class notification_stttingClass;
}

// The Notification page of the settings dialog: the download-complete
// notice and closing to the tray. Each change is stored the moment it is
// made, so the dialog's close path does not need this page.
class NotificationSttting : public QWidget
{
    Q_OBJECT
public:
    explicit NotificationSttting(QWidget *parent = nullptr);
    ~NotificationSttting() override;

    // Writes what differs from the stored copies; switching a setting on
    // also sends its analytics event.
    virtual void save();

public slots:
    void onSystemTrayWhenCloseBtnToggled(bool checked);
    void onShowNotificationWhenDownloadedBtnToggled(bool checked);

private:
    Ui::notification_stttingClass *m_ui;
    bool m_savedShowNotification = true;
    bool m_pendingShowNotification = true;
    bool m_savedTrayWhenClose = false;
    bool m_pendingTrayWhenClose = false;
};
