#include "shell/UpgradeForce10Dlg.h"

#include "app/AppInfo.h"
#include "app/FileHelpers.h"
#include "shell/UpgradeForms.h"
#include "shell/UpgradeProgressForce10Dlg.h"
#include "store/Config.h"
#include "widgets/StdLabel.h"
#include "widgets/StdMessageBox.h"
#include "widgets/WindowLook.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The question is asked by two windows, each in its own translation context.
[[maybe_unused]] const char *const kQuitTexts[] = {
    QT_TRANSLATE_NOOP("UpgradeForce10Dlg", "Exit will close %1 and stop update. \nAre you sure you want to exit?"),
    QT_TRANSLATE_NOOP("UpgradeForce10Dlg", "NO"),
    QT_TRANSLATE_NOOP("UpgradeForce10Dlg", "YES"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg",
                      "Exit will close %1 and stop update. \nAre you sure you want to exit?"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "NO"),
    QT_TRANSLATE_NOOP("UpgradeProgressForce10Dlg", "YES"),
};

bool askQuitForcedUpdate(QWidget *parent, const char *context)
{
    StdMessageBox box(parent);
    box.setText(QCoreApplication::translate(context, "Exit will close %1 and stop update. \nAre you sure you want to exit?")
                    .arg(AppInfo::instance()->appName()));
    // The accent button keeps the update going; the grey one quits.
    box.setOkText(QCoreApplication::translate(context, "NO"));
    box.setCancelText(QCoreApplication::translate(context, "YES"));
    // Over the asking window, but whole on its screen: that window may sit
    // at the screen's edge, where a centred box would lose its buttons.
    if (parent)
        UpgradeForms::placeOver(&box, parent->window()->frameGeometry());
    return box.exec() == QDialog::Rejected;
}

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget *parent)
    : UpgradeDraggable<QDialog>(parent)
{
    QWidget *widget = UpgradeForms::addFrame(this, "UpgradeForce10Dlg", QSize(459, 506), tr("Upgrade Dialog"),
                                             QLatin1String(UpgradeForms::kDialogBackground),
                                             QLatin1String(UpgradeForms::kDialogBackground2x));

    UpgradeForms::addHeading(widget, QRect(32, 169, 390, 30), tr("Update Required"));
    // The message and the release notes share one column above the Update
    // button: the message as high as its lines (three in German), the
    // notes below it in the rest.
    auto *column = new QWidget(widget);
    column->setObjectName(QStringLiteral("textColumn"));
    column->setGeometry(38, 213, 380, 164);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(1);
    QTextBrowser *text = UpgradeForms::addTextBrowser(
        column, "textBrowser", QRect(0, 0, 380, 51),
        QStringLiteral("border: 0; font-family: 'Open Sans Semibold'; font-size: 14px; font-weight: 600; "
                       "color: #000000; background: transparent;"));
    text->setHtml(UpgradeForms::messageHtml(tr("You are using an outdated version. Please update now to continue. It only takes a "
                              "few moments.")));
    UpgradeForms::fitHeightToText(text);
    columnLayout->addWidget(text);
    m_releaseNotesText = UpgradeForms::addTextBrowser(
        column, "releaseNotesText", QRect(0, 52, 380, 112),
        QStringLiteral("border: 0; font-family: 'Open Sans'; font-size: 14px; font-weight: 400; color: #585858; "
                       "background: transparent;"));
    columnLayout->addWidget(m_releaseNotesText, 1);
    connect(m_releaseNotesText, &QTextBrowser::anchorClicked, this,
            [](const QUrl &url) { openUrlInBrowser(url.toString()); });
    StdLabel *update = UpgradeForms::addLabelButton(widget, "updateBtnLabel", QRect(100, 400, 260, 48), QString());
    update->setText(tr("Update"));
    QPushButton *closeBtn = UpgradeForms::addCloseButton(widget, QStringLiteral(":/image/white_x.png"),
                                                         QRect(402, 52, 18, 18));

    setModal(true);
    // The popup bits on the dialog type make a frameless tool window owned
    // by its parent.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::Popup);
    WindowLook::setTranslucent(this);
    update->setStyleSheet(UpgradeForms::accentLabelSheet());
    UpgradeForms::fitTextToOneLine(update);
    connect(update, &StdLabel::sClicked, this, &UpgradeForce10Dlg::onUpdateClicked);
    connect(closeBtn, &QPushButton::clicked, this, &UpgradeForce10Dlg::onCloseClicked);
}

void UpgradeForce10Dlg::setVersion(const QString &)
{
}

void UpgradeForce10Dlg::setRemark(const QString &remark)
{
    m_releaseNotesText->setText(remark);
}

void UpgradeForce10Dlg::onUpdateClicked()
{
    hide();
    UpgradeProgressForce10Dlg progress(this);
    progress.exec();
    close();
}

void UpgradeForce10Dlg::onCloseClicked()
{
    if (askQuitForcedUpdate(this, "UpgradeForce10Dlg")) {
        Config::quitApp();
        close();
    }
}

void UpgradeForce10Dlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
}

void UpgradeForce10Dlg::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
