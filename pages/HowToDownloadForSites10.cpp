/*
 * Covers the main window with a modal, dimmed guide and plays a short closing animation when it is
 * dismissed. The constructor builds the card first, since the styling and connections after it use
 * the card's widgets, and adds a hidden picture that later stands in for the card. Both buttons
 * and Escape lead to startCloseAnimation, which swaps the card for the picture and starts the
 * timer. Each tick then shrinks and moves the picture until onTimeout closes the dialog and
 * schedules its deletion.
 */
#include "pages/HowToDownloadForSites10.h"

#include "app/AppColor.h"
#include "pages/HelpOverlay.h"
#include "shell/Upgrade.h"
#include "widgets/WindowLook.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Part of the resource names of the three badges and the three step pictures, so another key needs
// those six images in the resources.
const char kBrandKey[] = "velkora";
const char kTextStyle[] = "font-family: Poppins,Microsoft YaHei; color: rgba(16, 20, 23, 1);";


// The parent owns the label. Scaled contents stretch the pixmap to exactly the given size,
// whatever its proportions, so size has to match the shape of the picture.
QLabel *pictureLabel(QWidget *parent, const QString &name, const QString &resource, const QSize &size)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(resource));
    return label;
}

} // namespace

HowToDownloadForSites10::HowToDownloadForSites10(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setModal(true);
    HelpOverlay::coverMainWindow(this);
    // Set here and cleared in the destructor, so the flag follows the object's lifetime, not its
    // visibility: a dialog closed but not yet deleted still holds it.
    Upgrade::instance()->setGuideShowing(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    WindowLook::keepBackdrop(this);

    // The sheet sits on the card and reaches the button inside it by object name, so renaming
    // either object in buildForm drops its styling.
    m_background->setStyleSheet(
        m_background->styleSheet()
        + QStringLiteral("QPushButton#howtodownloadforsites_gotitBtn { background: %1; border-radius:8px; "
                         "font-size:14px; font-family:Poppins,Microsoft YaHei;font-weight:600; color: %3;}"
                         "QPushButton#howtodownloadforsites_gotitBtn:hover { background: %2; }QWidget#background { "
                         "border-radius: 8px; background-color: %4; }")
              .arg(AppColor::accent(), AppColor::accentHover(),
                   AppColor::instance()->appButtonText(), QLatin1String(HelpOverlay::cardColour())));

    connect(m_closeBtn, &QPushButton::clicked, this, &HowToDownloadForSites10::onCloseClicked);
    connect(m_gotIt, &QPushButton::clicked, this, &HowToDownloadForSites10::onGotItClicked);
    connect(&m_timer, &QTimer::timeout, this, &HowToDownloadForSites10::onTimeout);

    // Kept out of the layout, which would otherwise set its geometry and fight the steps onTimeout
    // takes.
    m_collapse = new QLabel(this);
    m_collapse->setObjectName(QStringLiteral("collapsePicture"));
    m_collapse->setPixmap(QPixmap(QStringLiteral(":/image/how_to_download_for_sites.png")));
    m_collapse->setScaledContents(true);
    m_collapse->hide();
}

HowToDownloadForSites10::~HowToDownloadForSites10()
{
    m_timer.stop();
    Upgrade::instance()->setGuideShowing(false);
}

void HowToDownloadForSites10::buildForm()
{
    setObjectName(QStringLiteral("HowToDownloadForSites10"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setAttribute(Qt::WA_StyledBackground, true);
    m_background->setMaximumSize(978, 544);
    m_background->setMinimumSize(978, 544);
    layout->addWidget(m_background, 0, Qt::AlignCenter);

    auto *heading = new QLabel(m_background);
    heading->setObjectName(QStringLiteral("label"));
    heading->setGeometry(40, 32, 901, 41);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    heading->setStyleSheet(QLatin1String(kTextStyle) + QStringLiteral(" font-size: 24px; font-weight: 460;"));
    heading->setText(tr("How to Download from Supported Sites?"));

    auto *badges = new QWidget(m_background);
    badges->setGeometry(31, 86, 916, 45);
    auto *badgeLayout = new QHBoxLayout(badges);
    badgeLayout->setSpacing(0);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    // With 134 px at each end and three 32 px badges, 916 - 268 - 96 leaves 552 px, which the two
    // spacers share. The badge centres then fall at 150, 458 and 766, over the middle of the
    // caption columns.
    badgeLayout->addSpacing(134);
    for (int i = 0; i < 3; ++i) {
        badgeLayout->addWidget(pictureLabel(badges, QStringLiteral("label_%1").arg(i + 2),
                                            QStringLiteral(":/image/HowDLSites_N_%1_%2.png").arg(i + 1).arg(kBrandKey),
                                            QSize(32, 36)));
        if (i == 0)
            badgeLayout->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        else if (i == 1)
            badgeLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    }
    badgeLayout->addSpacing(134);

    auto *captions = new QWidget(m_background);
    // Room for three lines of a step (German), the pictures just below.
    captions->setGeometry(31, 131, 916, 64);
    auto *captionLayout = new QHBoxLayout(captions);
    captionLayout->setSpacing(6);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    // 301 + 6 + 302 + 6 + 301 fills the 916 px row exactly, so the columns stay the same whatever
    // the texts.
    const int widths[3] = {301, 302, 301};
    for (int i = 0; i < 3; ++i) {
        m_step[i] = new QLabel(captions);
        m_step[i]->setObjectName(QStringLiteral("howtodlsites_label%1").arg(i + 1));
        m_step[i]->setMaximumWidth(widths[i]);
        m_step[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_step[i]->setWordWrap(true);
        m_step[i]->setStyleSheet(QLatin1String(kTextStyle) + QStringLiteral(" font-size: 14px;"));
        captionLayout->addWidget(m_step[i]);
    }
    m_step[0]->setText(tr("Go to the site you're interested in."));
    m_step[1]->setText(tr("Play the video or audio you want to download."));
    m_step[2]->setText(tr("Click on the download button and then select format and quality."));

    auto *pictures = new QWidget(m_background);
    pictures->setGeometry(31, 195, 916, 266);
    auto *pictureLayout = new QHBoxLayout(pictures);
    pictureLayout->setSpacing(0);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            pictureLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pictureLayout->addWidget(pictureLabel(pictures, QStringLiteral("label_%1").arg(i + 8),
                                              QStringLiteral(":/image/HowDLSites_%1_%2.png").arg(i + 1).arg(kBrandKey),
                                              QSize(260, 248)));
    }

    m_gotIt = new QPushButton(m_background);
    m_gotIt->setObjectName(QStringLiteral("howtodownloadforsites_gotitBtn"));
    m_gotIt->setGeometry(382, 471, 214, 40);
    m_gotIt->setCursor(Qt::PointingHandCursor);
    m_gotIt->setText(tr("Got it!"));

    m_closeBtn = new QPushButton(m_background);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setGeometry(937, 32, 14, 14);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/x.png")));
    m_closeBtn->setIconSize(QSize(14, 14));
    m_closeBtn->setStyleSheet(QStringLiteral("border: 0;"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);

    setWindowTitle(tr("How to download from sites"));
}

void HowToDownloadForSites10::setStep1Text(QString text)
{
    m_step[0]->setText(text);
}

void HowToDownloadForSites10::setStep2Text(QString text)
{
    m_step[1]->setText(text);
}

void HowToDownloadForSites10::setStep3Text(QString text)
{
    m_step[2]->setText(text);
}

// Converts with the overlay's position at the time of the call, so the overlay must already be in
// place. Without a call the anchor stays at (0, 0).
void HowToDownloadForSites10::setAnchorRect(QRect rect)
{
    m_anchor = mapFromGlobal(rect.topLeft());
}

// Children are painted after their parent, so the dimming drawn here lies under the card.
void HowToDownloadForSites10::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    HelpOverlay::paintDim(this);
}

void HowToDownloadForSites10::keyPressEvent(QKeyEvent *event)
{
    // Escape dismisses as the close button does, so the overlay is always
    // deleted and the guide flag cleared.
    if (event->key() == Qt::Key_Escape) {
        onCloseClicked();
        // The base class would reject the dialog on Escape and hide it before the picture could
        // fly.
        return;
    }
    QDialog::keyPressEvent(event);
}

void HowToDownloadForSites10::onGotItClicked()
{
    startCloseAnimation();
}

void HowToDownloadForSites10::onCloseClicked()
{
    startCloseAnimation();
}

void HowToDownloadForSites10::startCloseAnimation()
{
    // Escape can still arrive during the flight; a second start would put the picture back at the
    // card's full size.
    if (m_collapsing)
        return;
    m_collapsing = true;
    m_timer.start(kStepMs);
    const QRect card = m_background->geometry();
    m_background->hide();
    m_collapse->show();
    m_collapse->setGeometry(card);
}

// Each tick divides the width by about 1.2 and takes the height from the old width. From the
// card's 978 px the widths run 815, 680, 567 and so on; the 21st step gives 24, and the next tick
// finds that below kEndWidth and finishes. The limit also stops the flight before truncation
// stalls it: at a width of 5, dw would be 0.
void HowToDownloadForSites10::onTimeout()
{
    const QRect g = m_collapse->geometry();
    const int x = g.x();
    const int y = g.y();
    const int w = g.width();
    if (w < kEndWidth) {
        m_timer.stop();
        close();
        // Deletion waits for the event loop, because this slot runs on a signal from m_timer, a
        // member of the object.
        deleteLater();
        return;
    }
    const int tx = m_anchor.x() + 20;
    const int ty = m_anchor.y() + 6;
    const int dw = static_cast<int>(w - w / 1.2);
    // The picture's right edge homes in on the target, covering half the remaining distance per
    // tick. With x = 100, w = 978, dw = 163 and tx = 1000 the edge would stand at 915; left
    // becomes 142, which puts it at 957, half way to 1000. The top halves its gap to ty in the
    // same way.
    const int left = x - (x + w - dw - tx) / 2;
    const int top = y - (y - ty) / 2;
    m_collapse->setGeometry(left, top, w - dw, static_cast<int>(w / 1.7));
}
