/*
 * Builds the small frameless modal dialog that tells the user no update was found. The constructor
 * lays out a white card filling the window, with the close cross in a top row and a grid below for
 * the heading, the version sentence and the OK button. It ends by passing the version from AppInfo
 * to setVersion(), which writes the sentence that versionText() reads back. Both buttons lead to
 * onCloseClicked().
 */
#include "shell/UpgradeLatestVersion.h"

#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "shell/UpgradeForms.h"
#include "widgets/WindowLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

UpgradeLatestVersion::UpgradeLatestVersion(QWidget *parent)
    : UpgradeDraggable<QDialog>(parent)
{
    setObjectName(QStringLiteral("UpgradeLatestVersion"));
    resize(360, 163);
    // Only the width is held at 360 or more. Qt treats a minimum height of 0 as not set, so the
    // layout may still raise the height when translated text needs more room.
    setMinimumSize(360, 0);
    // The answer to a check for updates: no update is what it found.
    setWindowTitle(tr("Check for Updates"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *main = new QWidget(this);
    main->setObjectName(QStringLiteral("main_wd"));
    // The #main_wd selector keeps the white fill and the radius on the card; a bare rule would
    // cascade to the labels and buttons inside it.
    main->setStyleSheet(QStringLiteral("QWidget#main_wd{\nbackground:white;\nborder-radius:16px;\n}"));
    outer->addWidget(main);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(10, 4, 10, 10);

    auto *top = new QWidget(main);
    top->setObjectName(QStringLiteral("top_wd"));
    top->setMinimumSize(0, 26);
    top->setMaximumSize(16777215, 26);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(0, 0, 2, 0);
    topLayout->addItem(new QSpacerItem(1, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *closeBtn = new QPushButton(top);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    closeBtn->setMinimumSize(18, 18);
    closeBtn->setMaximumSize(18, 18);
    closeBtn->setCursor(Qt::PointingHandCursor);
    closeBtn->setStyleSheet(QStringLiteral("border: 0;\nimage: url(:/image/icon_close.png);"));
    closeBtn->setIconSize(QSize(14, 14));
    topLayout->addWidget(closeBtn);
    mainLayout->addWidget(top);

    auto *bottom = new QWidget(main);
    bottom->setObjectName(QStringLiteral("bottom_wd"));
    auto *grid = new QGridLayout(bottom);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(14, 0, 14, 0);
    auto *label = new QLabel(bottom);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 460; color: rgba(16, 20, 23, 1);"));
    label->setText(tr("You're up to date!"));
    grid->addWidget(label, 0, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 1);
    m_versionLabel = new QLabel(bottom);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->setAlignment(Qt::AlignCenter);
    m_versionLabel->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 460; color: rgba(16, 20, 23, 1);"));
    grid->addWidget(m_versionLabel, 2, 0, 1, 3);
    // Takes up the spare height: 4 + 26 + 12 + 40 + 14 + 10 = 106 of the 163 pixels are fixed, so
    // the two labels and this row share 57. The 39 is a preferred height and can shrink.
    grid->addItem(new QSpacerItem(20, 39, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    // Equal expanding spacers in columns 0 and 2 centre the button: 360 less the side margins (20
    // and 28) leaves 312, so 86 on each side of its 140.
    grid->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0);
    auto *okBtn = new QPushButton(bottom);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setMinimumSize(140, 40);
    okBtn->setMaximumSize(140, 40);
    okBtn->setCursor(Qt::PointingHandCursor);
    okBtn->setText(tr("OK"));
    grid->addWidget(okBtn, 4, 1);
    grid->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 2);
    grid->addItem(new QSpacerItem(20, 14, QSizePolicy::Minimum, QSizePolicy::Fixed), 5, 1);
    mainLayout->addWidget(bottom);

    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    okBtn->setStyleSheet(QStringLiteral("QPushButton#okBtn {background: %1;border-radius: 4px; font-size: 14px; "
                                        "font-weight: 500;color:%3;}                    "
                                        "QPushButton:hover#okBtn {background: %2;}")
                             .arg(AppColor::accent(), AppColor::accentHover(),
                                  AppColor::instance()->appButtonText()));
    connect(closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    setVersion(AppInfo::instance()->version());
}

// Shows version as given, without comparing it with anything: "1.2.3" gives "You're on the latest
// version 1.2.3". Needs m_versionLabel, so the constructor calls it after building the grid.
void UpgradeLatestVersion::setVersion(const QString &version)
{
    m_versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

// Returns the whole translated sentence, not the bare version number.
QString UpgradeLatestVersion::versionText() const
{
    return m_versionLabel->text();
}

// close() on a visible QDialog ends in reject(), so exec() returns Rejected for OK as well as for
// the cross.
void UpgradeLatestVersion::onCloseClicked()
{
    close();
}
