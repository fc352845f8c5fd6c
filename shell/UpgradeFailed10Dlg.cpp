/*
 * Tells the user that the update check failed and offers the download page instead. The
 * constructor marks an update window as open and the destructor clears the mark, so the mark
 * follows the object's life and not its visibility. The panel is created and placed by hand at
 * fixed coordinates instead of through UpgradeForms::addFrame(), while the heading, the text box
 * and the OK and close buttons still come from the shared helpers. UpgradeChecking runs it with
 * exec() from its own slot and closes itself once this returns.
 */
#include "shell/UpgradeFailed10Dlg.h"

#include "app/AppColor.h"
#include "shell/Upgrade.h"
#include "shell/UpgradeActions.h"
#include "shell/UpgradeForms.h"
#include "widgets/PictureBackground.h"
#include "widgets/StdLabel.h"
#include "widgets/WindowLook.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

UpgradeFailed10Dlg::UpgradeFailed10Dlg(QWidget *parent)
    : UpgradeDraggable<QDialog>(parent)
{
    // While the mark is set, UpgradeActions::checkForUpdates() starts no second check either; it
    // only tries to bring an installer window forward.
    setUpgradeWindowOpen(true);
    setObjectName(QStringLiteral("UpgradeFailed10Dlg"));
    resize(459, 510);
    setWindowTitle(tr("Update"));
    // The card picture as the other update windows paint it, at its own
    // size from the top-left corner: where the window cannot be see-through
    // it is shaped to the card, whose corners stay the card's colours.
    auto *widget = new PictureBackground(QLatin1String(UpgradeForms::kDialogBackground), this,
                                         QLatin1String(UpgradeForms::kDialogBackground2x));
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(0, 0, 454, 500);
    WindowLook::setPanel(this, widget->opaqueArea(widget->pictureSize()));

    UpgradeForms::addHeading(widget, QRect(32, 173, 390, 34), tr("Update check failed"));
    // The message has to fit these 64 pixels: addTextBrowser() gives a box of this name no scroll
    // bars.
    QTextBrowser *text = UpgradeForms::addTextBrowser(
        widget, "textBrowser", QRect(32, 217, 390, 64),
        QStringLiteral("border: 0; font-family: 'Open Sans Semibold'; font-size: 14px; font-weight: 600; "
                       "color: #000000; background: transparent;"));
    text->setHtml(
        UpgradeForms::messageHtml(tr("Please try again, or you can manually download updates from our website.")));
    StdLabel *okBtnLabel = UpgradeForms::addLabelButton(widget, "okBtnLabel", QRect(120, 400, 212, 48), QString());
    okBtnLabel->setText(tr("OK"));
    auto *link = new QPushButton(widget);
    link->setObjectName(QStringLiteral("clickHereDownloadBtn"));
    link->setGeometry(37, 287, 361, 23);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("border: 0; text-align: left; text-decoration: underline; font-size: 14px; "
                                       "font-family: 'Open Sans'; font-weight: 600;"));
    link->setText(tr("Click here to download >"));
    QPushButton *closeBtn = UpgradeForms::addCloseButton(widget, QStringLiteral(":/image/white_x.png"),
                                                         QRect(402, 52, 18, 18));

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    WindowLook::setTranslucent(this);
    okBtnLabel->setVisible(true);
    // The link's own sheet sets no colour. It comes from this rule on the panel, which finds the
    // button by its object name, so the two names must stay equal.
    widget->setStyleSheet(widget->styleSheet()
                          + QStringLiteral("QPushButton#clickHereDownloadBtn { color: %1; }")
                                .arg(AppColor::instance()->appAccentText()));
    okBtnLabel->setStyleSheet(QStringLiteral("QLabel{background: %1;color: %2; border-radius: 24px; font-size: 20px; "
                                             "font-weight: 500;}                QLabel:hover{ background:%3}")
                                  .arg(AppColor::accent(), AppColor::instance()->appButtonText(),
                                       AppColor::accentHover()));
    connect(okBtnLabel, &StdLabel::sClicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(closeBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(link, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onClickHereDownloadClicked);
}

UpgradeFailed10Dlg::~UpgradeFailed10Dlg()
{
    setUpgradeWindowOpen(false);
}

void UpgradeFailed10Dlg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void UpgradeFailed10Dlg::onCloseClicked()
{
    close();
}

void UpgradeFailed10Dlg::onClickHereDownloadClicked()
{
    // The dialog stays open after the page is called up, so the user still closes it with OK or
    // the cross.
    UpgradeActions::openDownloadPage();
}
