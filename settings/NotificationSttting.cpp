/*
 * Shows two notification check boxes and keeps each choice in the shared Config. Every option has
 * a saved and a pending copy: a toggle refreshes the pending one from its box, and save() writes
 * the option only if the two differ. The constructor has to fill both copies and the boxes before
 * it connects the toggled signals.
 */
#include "settings/NotificationSttting.h"

#include "ui_NotificationSttting.h"

#include "account/GAnalytics.h"
#include "app/AppConfig.h"
#include "store/Config.h"

NotificationSttting::NotificationSttting(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::notification_stttingClass)
{
    m_ui->setupUi(this);
    // The spacer only fills what the options leave: with its designed
    // height counted as wanted, the page asked its scroll area for more
    // room than the two options need and scrolled its heading away.
    m_ui->verticalSpacer->changeSize(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // %1 is the brand's image folder, so the checked picture varies by brand while the unchecked
    // one is shared.
    const QString boxSheet =
        QStringLiteral("QCheckBox { font-size: 14px; color: #101417; font-weight: 400; line-height: 16px;}"
                       "QCheckBox::indicator{ width:16px; height:16px; } QCheckBox::indicator:unchecked{ image: "
                       "url(:/image/setting/checkbox.png); } QCheckBox::indicator:checked{ image: "
                       "url(:/image/setting/%1/checkbox_checked.png); } ")
            .arg(appBrandKey());
    m_ui->showNotificationWhenDownloadedBtn->setStyleSheet(boxSheet);
    m_ui->systemTrayWhenCloseBtn->setStyleSheet(boxSheet);
    m_ui->notification_label->setStyleSheet(QStringLiteral(
        "QLabel#notification_label{font-size: 14px;font-weight:460;  line-height: 16px;color: #101417; "
        "background: transparent; }"));

    // Loaded before the connections, so building the page writes nothing.
    Config *config = Config::instance();
    // Both copies start out equal, so save() has nothing to write until a box is toggled.
    m_savedShowNotification = m_pendingShowNotification = config->isShowNotificationWhenDownloaded();
    m_ui->showNotificationWhenDownloadedBtn->setChecked(m_savedShowNotification);
    m_savedTrayWhenClose = m_pendingTrayWhenClose = config->isUseSystemTrayWhenClose();
    m_ui->systemTrayWhenCloseBtn->setChecked(m_savedTrayWhenClose);

    connect(m_ui->showNotificationWhenDownloadedBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onShowNotificationWhenDownloadedBtnToggled);
    connect(m_ui->systemTrayWhenCloseBtn, &QCheckBox::toggled, this,
            &NotificationSttting::onSystemTrayWhenCloseBtnToggled);
}

NotificationSttting::~NotificationSttting()
{
    // Frees only the struct of pointers; the widgets are children of the page and go with it.
    delete m_ui;
}

void NotificationSttting::save()
{
    Config *config = Config::instance();
    if (m_pendingShowNotification != m_savedShowNotification) {
        config->setShowNotificationWhenDownloaded(m_pendingShowNotification);
        // Brought level after the write, so a repeated save() neither writes nor sends the event
        // again.
        m_savedShowNotification = m_pendingShowNotification;
        if (m_pendingShowNotification)
            GAnalytics::instance()->sendEvent(QStringLiteral("set_notification_download_complete"));
    }
    // Compared apart from the first option, so toggling one box never rewrites the other setting.
    if (m_pendingTrayWhenClose != m_savedTrayWhenClose) {
        config->setUseSystemTrayWhenClose(m_pendingTrayWhenClose);
        m_savedTrayWhenClose = m_pendingTrayWhenClose;
        if (m_pendingTrayWhenClose)
            GAnalytics::instance()->sendEvent(QStringLiteral("set_notification_minimize_app"));
    }
}

void NotificationSttting::onSystemTrayWhenCloseBtnToggled(bool)
{
    // Read from the box, not from the argument, so a direct call also stores what the user sees.
    m_pendingTrayWhenClose = m_ui->systemTrayWhenCloseBtn->isChecked();
    save();
}

void NotificationSttting::onShowNotificationWhenDownloadedBtnToggled(bool)
{
    m_pendingShowNotification = m_ui->showNotificationWhenDownloadedBtn->isChecked();
    save();
}
