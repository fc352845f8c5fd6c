/*
 * Builds the optional update offer from the shared UpgradeForms pieces and acts on its buttons.
 * The opener fills it through setVersion() and setRemark() and then runs it; Not Now and the cross
 * both end in onCloseClicked(). Update takes a position from the parent window or from the offer
 * itself, hides the offer, and either raises the installer window that is already open or creates
 * one at that position. It then closes this offer and every other visible one, so one answer
 * counts for all of them.
 */
#include "shell/Upgrade10Dlg.h"

#include "app/FileHelpers.h"
#include "app/TextHelpers.h"
#include "shell/UpgradeActions.h"
#include "shell/UpgradeForms.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "widgets/StdLabel.h"
#include "widgets/WindowLook.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

Upgrade10Dlg::Upgrade10Dlg(QWidget *parent)
    : UpgradeDraggable<QDialog>(parent)
{
    QWidget *widget = UpgradeForms::addFrame(this, "Upgrade10Dlg", QSize(459, 506), tr("Update"),
                                             QLatin1String(UpgradeForms::kDialogBackground),
                                             QLatin1String(UpgradeForms::kDialogBackground2x));

    UpgradeForms::addHeading(widget, QRect(32, 169, 390, 25), tr("Update Available"));
    m_versionText = UpgradeForms::addTextBrowser(
        widget, "versionText", QRect(32, 213, 390, 50),
        QStringLiteral("border: 0; font-family: 'Open Sans Semibold'; font-size: 14px; font-weight: 600; "
                       "color: #000000; background: transparent;"));
    // addTextBrowser() compares this name: only a box called releaseNotesText gets a vertical
    // scroll bar when its text is too long. Under another name long notes would be cut off at 112
    // pixels.
    m_releaseNotesText = UpgradeForms::addTextBrowser(
        widget, "releaseNotesText", QRect(32, 265, 390, 112),
        QStringLiteral("border: 0; font-family: 'Open Sans'; font-size: 14px; font-weight: 400; color: #585858; "
                       "background: transparent;"));
    // addTextBrowser() turns off the box's own link handling, so without this connection a click
    // on a link would do nothing.
    connect(m_releaseNotesText, &QTextBrowser::anchorClicked, this,
            [](const QUrl &url) { openUrlInBrowser(url.toString()); });
    QPushButton *closeBtn = UpgradeForms::addCloseButton(widget, QStringLiteral(":/image/white_x.png"),
                                                         QRect(402, 52, 18, 18));
    StdLabel *cancel = UpgradeForms::addLabelButton(
        widget, "cancelBtnLabel", QRect(46, 400, 170, 48),
        QStringLiteral("background: #C6C6C6; border-radius: 24px; font-size: 20px; font-family: 'Open Sans'; "
                       "font-weight: 600; color: #101417;"));
    cancel->setText(tr("Not Now"));
    StdLabel *update = UpgradeForms::addLabelButton(widget, "updateBtnLabel", QRect(247, 400, 170, 48), QString());
    update->setText(tr("Update"));

    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    // The sheet and the text must both be in place before the fitting, which reads the font size
    // from the sheet and measures the text.
    update->setStyleSheet(UpgradeForms::accentLabelSheet());
    UpgradeForms::fitTextToOneLine(cancel);
    UpgradeForms::fitTextToOneLine(update);
    connect(closeBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(cancel, &StdLabel::sClicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(update, &StdLabel::sClicked, this, &Upgrade10Dlg::onUpdateClicked);
}

void Upgrade10Dlg::setVersion(const QString &version)
{
    m_versionText->setText(
        guardCjkLineBreaks(tr("A new version %1 is available. Would you like to update now?").arg(version)));
}

void Upgrade10Dlg::setRemark(const QString &remark)
{
    m_releaseNotesText->setText(remark);
}

void Upgrade10Dlg::onUpdateClicked()
{
    // The installer window has no parent; left to itself it opens wherever
    // the window system puts a new window, far from where the user looks.
    const QWidget *opener = parentWidget() ? parentWidget()->window() : nullptr;
    // Read before hide(), while the offer is still on screen: without a visible parent the offer's
    // own frame is the anchor.
    const QRect anchor = opener && opener->isVisible() ? opener->frameGeometry() : frameGeometry();
    hide();
    // One installer window at a time: a second download would write the
    // same file, and the window's pointer and the open flag would be lost.
    if (!UpgradeActions::bringInstallerWindowForward()) {
        // Without a parent and on the heap, the installer window outlives this offer, which its
        // opener showOffer() keeps on the stack.
        auto *window = new UpgradeProgress10Dlg(nullptr);
        UpgradeForms::placeOver(window, anchor);
        window->showMinimized();
        window->showNormal();
        window->raise();
    }
    close();
    // Every other offer is answered too (two checks can each have opened
    // one): none may stay open behind the installer window.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *offer = qobject_cast<Upgrade10Dlg *>(widget);
        if (offer && offer != this && offer->isVisible())
            offer->close();
    }
}

void Upgrade10Dlg::onCloseClicked()
{
    close();
}
