/*
 * Lays a transparent frame over its parent with a bubble that names the current one-click download
 * format and quality. Two Config signals and a language change rebuild the sentence through
 * updateTipText; retranslateUi empties that label, so updateTipText must follow it. Both click
 * slots close the tip and clear Config's first-time flag, and the Settings button then asks for
 * the settings by signal. Nothing here sets delete-on-close, so a closed tip stays connected and
 * its text stays current.
 */
#include "pages/HowToDownloadForSearch.h"

#include "app/AppColor.h"
#include "store/Config.h"
#include "widgets/StdLabel.h"
#include "widgets/WindowLook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

HowToDownloadForSearch::HowToDownloadForSearch(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("HowToDownloadForSearch"));
    resize(1024, 640);
    setMinimumSize(1024, 640);
    setStyleSheet(QStringLiteral("QPushButton {\nborder: none;\nbackground: #51B1F3;\nborder-radius: 8px;\n"
                                 "font-size: 12px;\n\ncolor: #FFFFFF;\n}\n\n\n\nQWidget {\nbackground: transparent;\n}"
                                 "\n\nQFrame {\nborder: none;\n}"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);

    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setMinimumSize(0, 0);
    m_background->setProperty("scaledContents", false);
    layout->addWidget(m_background);

    m_bubble = new QWidget(m_background);
    m_bubble->setObjectName(QStringLiteral("widget"));
    m_bubble->setGeometry(324, 122, 344, 187);
    m_bubble->setFixedSize(344, 187);
    m_bubble->setAttribute(Qt::WA_StyledBackground, true);
    // The leading dot limits the rule to plain QWidget objects, so the label and button inside the
    // bubble do not get the picture too.
    m_bubble->setStyleSheet(QStringLiteral(".QWidget  {\nbackground-image: url(:/image/fast_download_tip.png);\n}"));

    m_tipLabel = new QLabel(m_bubble);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setGeometry(36, 26, 271, 121);
    m_tipLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setStyleSheet(QStringLiteral("background: transparent;\ncolor: #FFFFFF;\nfont-size: 14px;"));

    m_close = new StdLabel(m_bubble);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setGeometry(37, 148, 181, 16);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setStyleSheet(
        QStringLiteral("font-size: 12px;\ntext-decoration: underline;\ncolor: #FEFEFE;\nline-height: 16px;"));

    m_gotoSettings = new QPushButton(m_bubble);
    m_gotoSettings->setObjectName(QStringLiteral("gotoSettings"));
    m_gotoSettings->setGeometry(220, 136, 100, 32);
    m_gotoSettings->setMinimumSize(100, 32);
    m_gotoSettings->setMaximumHeight(32);
    m_gotoSettings->setCursor(Qt::PointingHandCursor);
    retranslateUi();

    // The flags are added to the present ones, so with a parent the tip remains a child widget,
    // not a window of its own.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    updateTipText();
    // A sheet on a nearer ancestor wins over one further up, so the accent colours replace the
    // blue that the frame's own sheet gives the Settings button. Its other properties, such as the
    // 8-pixel radius, still come from there.
    m_background->setStyleSheet(m_background->styleSheet()
                                + QStringLiteral("QPushButton { background: %1; color: %3;}QPushButton:hover { "
                                                 "background: %2; }")
                                      .arg(AppColor::accent(),
                                           AppColor::accentHover(),
                                           AppColor::instance()->appButtonText()));

    connect(m_close, &StdLabel::sClicked, this, &HowToDownloadForSearch::closeDialog);
    connect(m_gotoSettings, &QPushButton::clicked, this, &HowToDownloadForSearch::gotoSettings);
    Config *config = Config::instance();
    connect(config, &Config::sSettingDownloadFormatChanged, this, &HowToDownloadForSearch::updateTipText);
    connect(config, &Config::sSettingDownloadQualityChanged, this, &HowToDownloadForSearch::updateTipText);
}

HowToDownloadForSearch::~HowToDownloadForSearch() = default;

void HowToDownloadForSearch::retranslateUi()
{
    setWindowTitle(QString());
    m_tipLabel->clear();
    m_close->setText(QCoreApplication::translate("HowToDownloadForSearch", "OK, I see."));
    m_gotoSettings->setText(QCoreApplication::translate("HowToDownloadForSearch", "Settings"));
}

// The position counts from m_background, which the layout insets by 11 pixels: (0, 0) here is (11,
// 11) in the frame. tipPos returns the same coordinates.
void HowToDownloadForSearch::moveTip(const QPoint &pos)
{
    m_bubble->move(pos);
}

QPoint HowToDownloadForSearch::tipPos() const
{
    return m_bubble->pos();
}

void HowToDownloadForSearch::updateTipText()
{
    Config *config = Config::instance();
    // Upper case lets the comparison below match however the setting is written, and it is also
    // the form shown.
    const QString format = config->getSettingsDownloadFormat().toUpper();
    const int quality = config->getSettingsDownloadQuality();
    QString qualityText;
    // MP4 with 1080 reads 1080p, while 8640 or more reads Best. For another format the number gets
    // a k, so 320 reads 320k.
    if (format == QLatin1String("MP4"))
        qualityText = quality < 8640 ? QString::number(quality) + QLatin1Char('p')
                                     : QCoreApplication::translate("HowToDownloadForSearch", "Best");
    else
        qualityText = QString::number(quality) + QLatin1Char('k');
    // %1 and %3 both name the format; each arg() fills the lowest marker left.
    m_tipLabel->setText(QCoreApplication::translate(
                            "HowToDownloadForSearch",
                            "<html><head/><body><p><span style=\"font-size:12pt;\">Click \"%3<span "
                            "style=\"font-size:12pt;\">\" to download with just one-click. Your current format and "
                            "quality are %1 and %2.</span></p></body></html>")
                            .arg(format)
                            .arg(qualityText)
                            .arg(format));
}

void HowToDownloadForSearch::keyPressEvent(QKeyEvent *event)
{
    // Keys stop here: the page under the tip must not act on them.
    event->accept();
}

void HowToDownloadForSearch::resizeEvent(QResizeEvent *event)
{
    // Snaps the tip back to its parent's full area whatever size was asked for. The nested resize
    // this can cause settles at once, as the geometry then no longer changes. A parent below 1024
    // x 640 still leaves the tip at that minimum size. A resize of the parent does not reach this
    // method, so the tip follows only once it is resized itself.
    if (QWidget *parent = parentWidget())
        setGeometry(0, 0, parent->width(), parent->height());
    QFrame::resizeEvent(event);
}

void HowToDownloadForSearch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateTipText();
        return;
    }
    QFrame::changeEvent(event);
}

void HowToDownloadForSearch::closeDialog()
{
    close();
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
}

void HowToDownloadForSearch::gotoSettings()
{
    close();
    // Same steps as closeDialog, but the signal goes out last, when the tip is closed and the flag
    // is cleared.
    Config::instance()->setFirstTimeShowSearchHowToDownloadTooltip(false);
    emit sOpenSettings();
}
