// The downloading row: its form, state copy, operate-button cycle, setters,
// context menu and language change.

#include "pages/downloading/DownloadingOperateWd.h"

#include "app/AppConfig.h"
#include "app/FileHelpers.h"
#include "app/QualityName.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "engine/DataManage.h"
#include "engine/HightSpeedManage.h"
#include "engine/Zarovudoridera.h"
#include "pages/RowPicture.h"
#include "pages/downloading/DownloadingMenu.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/RowHover.h"
#include "widgets/StdLabel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Goes straight in front of a file name in the style sheets, so it has to end with the slash.
constexpr char kImageFolder[] = ":/image/download_list_widget/";

// Puts the brand key in place of %1: with a key of "abc", "stop_h_%1.png" becomes
// "stop_h_abc.png". An image of that name has to exist in the resources for each key.
QString brandImage(const char *pattern)
{
    return QString::fromLatin1(pattern).arg(appBrandKey());
}

// The layout that receives the item through addItem owns it from then on; the same holds for
// expandingSpacer.
QSpacerItem *fixedSpacer(int w, int h)
{
    return new QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// A coloured tag of fixed size, so a text that can grow needs its width set again, as setQuality
// does. The padding takes 16 px of the width.
QLabel *badge(QWidget *parent, const QString &name, const QString &text, int w, const QString &background)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFixedSize(w, 20);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:#FFF;border-radius:4px; padding: 0 8px 0 8px;font-size: 12px;"
                                        "background:%1;")
                             .arg(background));
    return label;
}

QLabel *dataIcon(QWidget *parent, const QString &name, const QString &image)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(16, 16);
    label->setScaledContents(true);
    // An empty name leaves the label without a pixmap. The format icon relies on this: setFormat
    // paints it through a style sheet instead.
    if (!image.isEmpty())
        label->setPixmap(QPixmap(image));
    return label;
}

QLabel *dataText(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("font-size:12px;font-family:Open Sans;font-weight:400;"
                                        "color:#6B6B6B;"));
    return label;
}

} // namespace

DownloadingOperateWd::DownloadingOperateWd(int fileId, PROGRESS_STATE state, QListWidgetItem *listItem,
                                           LibraryItemPtr item, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_listItem(listItem)
    , m_state(state)
    , m_fileId(fileId)
{
    // Comes first, because everything below works on the widgets it creates.
    buildForm();

    m_subtitle->hide();
    m_quality->hide();
    setStatusVisible(true);
    // Gives each row a first status; for a waiting row, updateOperateButton further down replaces
    // it. statusKey keeps the untranslated text beside the shown one, so that languageChanged can
    // translate it again.
    if (state == PROGRESS_PAUSED) {
        setStatusText(tr("Paused"));
        statusKey = QStringLiteral("Paused");
    } else {
        setStatusText(tr("Stop"));
        statusKey = QStringLiteral("Stop");
    }

    // The two-argument form of arg fills both places in one pass, so a percent sign in an inserted
    // name is not taken for a placeholder.
    m_eraseBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: 0; border-image: url(%1downloading_operate_delete.png); }"
                       "QPushButton:hover { border-image: url(%1%2); }")
            .arg(QLatin1String(kImageFolder), brandImage("downloading_operate_delete_active_%1.png")));
    m_endBtn->setStyleSheet(QStringLiteral("QPushButton#download_end_btn { border: 0; border-image: url(%1stop_n.png); }"
                                           "QPushButton#download_end_btn:hover { border-image: url(%1%2); }"
                                           "QPushButton#download_end_btn:disabled { border-image: url(%1stop_d.png); }")
                                .arg(QLatin1String(kImageFolder), brandImage("stop_h_%1.png")));

    showHovered(false);

    m_loginBtn->setText(tr("Login"));
    fitWidthToText(m_loginBtn->text(), 56, m_loginBtn, 6);

    connect(m_endBtn, &QPushButton::clicked, this, &DownloadingOperateWd::onEndDownloadClicked);
    connect(m_operateBtn, &QPushButton::clicked, this, &DownloadingOperateWd::onOperateBtnClicked);
    connect(m_eraseBtn, &QPushButton::clicked, this, &DownloadingOperateWd::onEraseBtnClicked);
    connect(m_loginBtn, &QPushButton::clicked, this, &DownloadingOperateWd::onPrivateVideoLoginClicked);
    connect(m_status, &StdLabel::sClicked, this, &DownloadingOperateWd::onDownloadingStatusClicked);

    // Chooses the button's images, tool tip and enabled state from the initial state;
    // setProgressState would not do it, as it returns when the state is unchanged.
    updateOperateButton();

    m_endBtn->setToolTip(smallLabelHtml(tr("End Download")));
    // Both start hidden. The LIVE label's hidden flag is more than looks: contextMenuEvent reads
    // it to decide whether the menu offers End Download.
    m_endBtn->hide();
    m_liveLabel->hide();

    // Only the interval is set here; the timer is not started.
    m_imageRetryTimer.setInterval(2000);
    connect(&m_imageRetryTimer, &QTimer::timeout, this, &DownloadingOperateWd::onTimerShowTimeout);
    // The engine's events of the row's picture transfers reach its pictures
    // by task id (PictureTaskRouter), not through a connection per row.
    // Rows of one site share the first transfer of its icon.
    m_snapshot = new RowPicture(QSize(124, 70), this);
    // The label's size is already 20 by 20 at this point, as setFixedSize in buildForm takes
    // effect without waiting for the layout.
    m_favicon = new RowPicture(m_faviconLabel->size(), this, -2);
    connect(m_snapshot, &RowPicture::shown, this, &DownloadingOperateWd::showSnapshot);
    connect(m_favicon, &RowPicture::shown, this, &DownloadingOperateWd::showFavicon);
    registerLanguageNotify();
}

DownloadingOperateWd::~DownloadingOperateWd()
{
    m_imageRetryTimer.stop();
}

// Creates the row's widgets and nests their layouts: index, snapshot, a column of three lines,
// then the buttons. The order of the addWidget calls is the order on screen. Texts such as the
// sample speed, size and title are placeholders until the setters replace them, and visibility is
// settled afterwards by the constructor and the update methods.
void DownloadingOperateWd::buildForm()
{
    setObjectName(QStringLiteral("DownloadingOperateWd"));
    resize(978, 96);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("QLabel#downloadingIndex { font-size: 14px; font-family: Open Sans; "
                                 "font-weight: 600; color: #6B6B6B; }"));

    auto *top = new QHBoxLayout(this);
    top->setObjectName(QStringLiteral("horizontalLayout_4"));
    top->setSpacing(0);
    top->setContentsMargins(8, 12, 40, 12);

    m_index = new QLabel(this);
    m_index->setObjectName(QStringLiteral("downloadingIndex"));
    top->addWidget(m_index);
    top->addItem(fixedSpacer(8, 20));

    m_snapshotLabel = new QLabel(this);
    m_snapshotLabel->setObjectName(QStringLiteral("downloadingSnapshot"));
    m_snapshotLabel->setFixedSize(128, 72);
    m_snapshotLabel->setStyleSheet(
        QStringLiteral("QLabel#downloadingSnapshot { image: url(:/image/downloading_picture.png); "
                       "border-radius: 4px; }"));
    m_snapshotLabel->setScaledContents(true);
    m_snapshotLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    auto *snapLayout = new QHBoxLayout(m_snapshotLabel);
    snapLayout->setObjectName(QStringLiteral("horizontalLayout_41"));
    snapLayout->setSpacing(6);
    snapLayout->setContentsMargins(0, 0, 0, 0);
    // This spacer pushes the duration to the right and the vertical one below pushes it down, so
    // it sits in the snapshot's bottom right corner.
    snapLayout->addItem(expandingSpacer());
    auto *durationBox = new QWidget(m_snapshotLabel);
    durationBox->setObjectName(QStringLiteral("widget_5"));
    auto *durationLayout = new QVBoxLayout(durationBox);
    durationLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    durationLayout->setSpacing(6);
    durationLayout->setContentsMargins(0, 0, 0, 0);
    durationLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_duration = new QLabel(QStringLiteral("00:00"), durationBox);
    m_duration->setObjectName(QStringLiteral("downloadingDuration"));
    m_duration->setStyleSheet(QStringLiteral("font-size: 14px; font-family: Open Sans; font-weight: 400; color: white; "
                                             "background: rgba(0,0,0,0.6); border-bottom-right-radius: 4px; "
                                             "padding: 0 2px;"));
    durationLayout->addWidget(m_duration);
    snapLayout->addWidget(durationBox);
    top->addWidget(m_snapshotLabel);
    top->addItem(fixedSpacer(16, 20));

    auto *lines = new QWidget(this);
    lines->setObjectName(QStringLiteral("widget_51"));
    auto *linesLayout = new QVBoxLayout(lines);
    linesLayout->setObjectName(QStringLiteral("verticalLayout_21"));
    linesLayout->setSpacing(4);
    linesLayout->setContentsMargins(0, 0, 0, 0);

    // Line a: site icon, title, badges.
    auto *lineA = new QWidget(lines);
    lineA->setObjectName(QStringLiteral("widget_4"));
    lineA->setMinimumSize(0, 22);
    lineA->setMaximumSize(16777215, 20);
    auto *layoutA = new QHBoxLayout(lineA);
    layoutA->setObjectName(QStringLiteral("horizontalLayout_3"));
    layoutA->setSpacing(8);
    layoutA->setContentsMargins(0, 0, 0, 0);
    m_faviconLabel = new QLabel(lineA);
    m_faviconLabel->setObjectName(QStringLiteral("downloadingFavicon"));
    m_faviconLabel->setFixedSize(20, 20);
    m_faviconLabel->setPixmap(QPixmap(QStringLiteral(":/image/downloading_logo.png")));
    m_faviconLabel->setScaledContents(true);
    m_faviconLabel->setMargin(2);
    m_titleLabel = new QLabel(QStringLiteral("TextLabel"), lineA);
    m_titleLabel->setObjectName(QStringLiteral("downloadingTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setStyleSheet(
        QStringLiteral("font-size: 14px; font-weight: 400; color: rgba(16, 20, 23, 1); margin: 0;"));
    m_titleLabel->setIndent(5);
    m_liveLabel = badge(lineA, QStringLiteral("downloading_live_lab"), QStringLiteral("LIVE"), 46,
                        QStringLiteral("rgba(237,12,12,1)"));
    m_quality = badge(lineA, QStringLiteral("downloadingQuality"), QStringLiteral("1080P"), 52,
                      QStringLiteral("rgba(237,12,12,1)"));
    m_subtitle = badge(lineA, QStringLiteral("downloadingSubtitle"), QStringLiteral("CC"), 30,
                       QStringLiteral("rgba(51,51,51,1)"));
    // Replaces the sheet from badge to drop its side padding: of this tag's 30 px, 8 on each side
    // would leave only 14 for the text.
    m_subtitle->setStyleSheet(
        QStringLiteral("color:#FFF;border-radius:4px;font-size: 12px;background:rgba(51,51,51,1);"));
    layoutA->addWidget(m_faviconLabel);
    layoutA->addWidget(m_titleLabel);
    layoutA->addWidget(m_liveLabel);
    layoutA->addWidget(m_quality);
    layoutA->addWidget(m_subtitle);
    layoutA->addItem(expandingSpacer());

    // Line b: status or data, and the log-in button.
    auto *lineB = new QWidget(lines);
    lineB->setObjectName(QStringLiteral("widget_3"));
    lineB->setMinimumHeight(24);
    auto *layoutB = new QHBoxLayout(lineB);
    layoutB->setObjectName(QStringLiteral("horizontalLayout_5"));
    layoutB->setSpacing(32);
    // Insets the line so that it starts under the title and not under the site icon: the icon
    // takes 20 and the spacing 8, so the title label begins at 28. The progress line uses the same
    // inset.
    layoutB->setContentsMargins(32, 0, 0, 0);
    m_status = new StdLabel(lineB);
    m_status->setObjectName(QStringLiteral("downloadingStatus"));
    m_status->setText(QStringLiteral("status"));
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A failure's sentence, its code and its link are read whole: a long
    // one (German, Japanese) takes a second line instead of running out of
    // the row.
    m_status->setWordWrap(true);
    m_status->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 400; color: #DC0000;"));
    m_loginBtn = new QPushButton(QStringLiteral("Login"), lineB);
    m_loginBtn->setObjectName(QStringLiteral("downloading_login_btn"));
    m_loginBtn->setFixedSize(56, 20);
    m_loginBtn->setCursor(Qt::PointingHandCursor);
    m_loginBtn->setStyleSheet(QStringLiteral("QPushButton { background: #333333; border: none; border-radius: 4px; "
                                             "font-size: 14px; color: white; }"
                                             "QPushButton:hover { background: rgba(51,51,51,0.8); }"));
    m_data = new QWidget(lineB);
    m_data->setObjectName(QStringLiteral("downloadingData"));
    m_data->setFixedHeight(24);
    auto *dataLayout = new QHBoxLayout(m_data);
    dataLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    dataLayout->setSpacing(7);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    m_speedIcon = dataIcon(m_data, QStringLiteral("label"), QStringLiteral(":/image/download_list_widget/speed.png"));
    dataLayout->addWidget(m_speedIcon);
    m_speed = dataText(m_data, QStringLiteral("downloadingSpeedLabel"), QStringLiteral("20.57MB/s"));
    dataLayout->addWidget(m_speed);
    dataLayout->addItem(fixedSpacer(9, 20));
    dataLayout->addWidget(dataIcon(m_data, QStringLiteral("label_4"),
                                   QStringLiteral(":/image/download_list_widget/file_size.png")));
    m_size = dataText(m_data, QStringLiteral("downloadingSizeLabel"), QStringLiteral("896MB/1.30GB"));
    dataLayout->addWidget(m_size);
    dataLayout->addItem(fixedSpacer(9, 20));
    m_formatIcon = dataIcon(m_data, QStringLiteral("label_6"), QString());
    dataLayout->addWidget(m_formatIcon);
    m_formatLabel = dataText(m_data, QStringLiteral("downloadingFormatLabel"), QStringLiteral("MP4"));
    dataLayout->addWidget(m_formatLabel);
    dataLayout->addItem(expandingSpacer());
    // Status and data share this line. updateDataLine decides whether the data shows, alone or
    // beside the status, and the stretch gives the status the spare width.
    layoutB->addWidget(m_status, 1);
    layoutB->addWidget(m_loginBtn);
    layoutB->addWidget(m_data);
    // Keeps the log-in button beside the status; it asks for no width of its
    // own, so a long status wraps only where the line has no room left.
    layoutB->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // Line c: progress.
    auto *lineC = new QWidget(lines);
    // Kept so that updateProgressLine can hide bar and percentage as one.
    m_progressLine = lineC;
    lineC->setObjectName(QStringLiteral("widget"));
    lineC->setMaximumHeight(14);
    auto *layoutC = new QHBoxLayout(lineC);
    layoutC->setObjectName(QStringLiteral("horizontalLayout"));
    layoutC->setSpacing(8);
    layoutC->setContentsMargins(32, 0, 0, 0);
    m_progress = new QProgressBar(lineC);
    m_progress->setObjectName(QStringLiteral("downloading_progressbar"));
    QSizePolicy progressPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    progressPolicy.setHorizontalStretch(5);
    m_progress->setSizePolicy(progressPolicy);
    m_progress->setMinimumSize(403, 6);
    m_progress->setMaximumHeight(6);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: #EBEBEB; }"
                                             "QProgressBar::chunk { background: #1C8DFC; border-radius: 3px; }"));
    m_progress->setValue(1);
    m_progress->setTextVisible(false);
    m_progressText = new QLabel(formatPercent(100), lineC);
    m_progressText->setObjectName(QStringLiteral("link_progesstxt"));
    m_progressText->setStyleSheet(
        QStringLiteral("font-size: 12px; font-family: Open Sans Semibold; color: #6B6B6B;"));
    // Has no text here and stands in for the percentage while that is hidden. Both labels get the
    // same stretch below, so the bar does not jump in width when hovering swaps them.
    m_progressText2 = new QLabel(lineC);
    m_progressText2->setObjectName(QStringLiteral("link_progesstxt_2"));
    m_progressText2->setStyleSheet(
        QStringLiteral("font-size: 14px; font-family: Open Sans; font-weight: 400; color: #6B6B6B;"));
    QSizePolicy textPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    textPolicy.setHorizontalStretch(1);
    m_progressText->setSizePolicy(textPolicy);
    m_progressText2->setSizePolicy(textPolicy);
    layoutC->addWidget(m_progress);
    layoutC->addWidget(m_progressText);
    layoutC->addWidget(m_progressText2);
    layoutC->addItem(expandingSpacer());

    linesLayout->addWidget(lineA);
    linesLayout->addWidget(lineB);
    linesLayout->addWidget(lineC);
    top->addWidget(lines);
    top->addItem(fixedSpacer(23, 20));

    // The name passed in must match the selectors used for the button elsewhere, such as
    // download_end_btn in the constructor and downloading_op_btn in setOperateButtonImages;
    // otherwise its images do not appear.
    auto makeButton = [this](const QString &name, int size) {
        auto *button = new QPushButton(this);
        button->setObjectName(name);
        button->setFixedSize(size, size);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_endBtn = makeButton(QStringLiteral("download_end_btn"), 20);
    m_operateBtn = makeButton(QStringLiteral("downloading_op_btn"), 24);
    m_operateBtn->setStyleSheet(QStringLiteral("border:0;"));
    m_eraseBtn = makeButton(QStringLiteral("download_erase_btn"), 24);
    top->addWidget(m_endBtn);
    top->addWidget(m_operateBtn);
    top->addItem(fixedSpacer(16, 20));
    top->addWidget(m_eraseBtn);
}

// Setting a style sheet makes Qt work out the widget's style again even if the text is the same.
// The comparison spares that for callers that run often, such as setSpeedText.
void DownloadingOperateWd::setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Pads to two digits: 7 becomes "07", while 10 and 123 stay as they are.
void DownloadingOperateWd::setIndex(int n)
{
    m_index->setText(n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n));
}

// Keeps the full title and its pixel width, because the label may hold only a shortened copy;
// resizing and a language change start again from the full text. Badges should be set before this
// call, since the visible ones reduce the room.
void DownloadingOperateWd::setTitle(const QString &title)
{
    m_title = title;
    m_titleWidth = textPixelWidth(title, m_titleLabel->font());
    // In a row 978 wide with the quality (52) and CC (30) badges on, 978 - 330 - 63 - 41 leaves
    // 544 for the title. isHidden is asked instead of isVisible, which would be false for every
    // badge until the row itself is on screen.
    int freeWidth = width() - 330;
    for (QLabel *label : {m_quality, m_liveLabel, m_subtitle}) {
        if (!label->isHidden())
            freeWidth -= label->width() + 11;
    }
    elideTitle(freeWidth);
    // Titles come from sites: the tool tip is rich text, so they are escaped.
    m_titleLabel->setToolTip(smallLabelHtml(title.toHtmlEscaped()));
}

// Relies on m_title and m_titleWidth from setTitle. With 544 free, a title of 500 or of exactly
// 544 is shown whole, and one of 600 is cut to fit 524.
void DownloadingOperateWd::elideTitle(int freeWidth)
{
    if (freeWidth < m_titleWidth)
        m_titleLabel->setText(elideTextRight(m_title, m_titleLabel->font(), freeWidth - 20));
    else
        m_titleLabel->setText(m_title);
}

void DownloadingOperateWd::resizeEvent(QResizeEvent *event)
{
    int freeWidth = width() - 350;
    for (QLabel *label : {m_quality, m_subtitle}) {
        if (!label->isHidden())
            freeWidth -= label->width() + 11;
    }
    // Uses the width setTitle measured, so dragging the window does not measure the text each
    // time. If the label's font changes, setTitle has to run again.
    elideTitle(freeWidth);
    QWidget::resizeEvent(event);
}

// Hides the label for an empty text and for exactly "00:00", the value the form starts with, so an
// unknown length is not shown as zero.
void DownloadingOperateWd::setDuration(const QString &duration)
{
    m_durationText = duration;
    m_duration->setText(duration);
    m_duration->setVisible(!duration.isEmpty() && duration != QLatin1String("00:00"));
}

void DownloadingOperateWd::setQuality(int quality, bool audio)
{
    // Code and audio flag are kept so that languageChanged can ask for the name again in the new
    // language.
    m_qualityCode = quality;
    m_qualityAudio = audio;
    const QString name = QualityName::of(quality, audio);
    m_quality->setText(name);
    // A name ("Best", "Meilleure") may be wider than a number.
    fitWidthToText(name, 52, m_quality, 8);
    // Shows the badge for any name that is not empty, which undoes an earlier
    // setQualityVisible(false). Callers that want it hidden must hide it after this call.
    m_quality->setVisible(!name.isEmpty());
}

void DownloadingOperateWd::setQualityVisible(bool visible)
{
    m_quality->setVisible(visible);
}

void DownloadingOperateWd::setSubtitleVisible(bool visible)
{
    m_subtitle->setVisible(visible);
}

// Changes the text only; whether the badge is seen is still up to setSubtitleVisible.
void DownloadingOperateWd::setLyricsBadge()
{
    m_subtitle->setText(QStringLiteral("LRC"));
}

// Compares in upper case, so "mp3" and "MP3" both give the blue quality badge and the audio icon.
// Any other extension gets the video icon and leaves the badge's colour alone.
void DownloadingOperateWd::setFormat(const QString &ext)
{
    const QString upper = ext.toUpper();
    m_formatLabel->setText(upper);
    QString icon = QStringLiteral(":/image/download_list_widget/video.png");
    if (upper == QLatin1String("MP3")) {
        setSheet(m_quality, QStringLiteral("color:#FFF;border-radius:4px; padding: 0 8px 0 8px;font-size: 12px;"
                                                "background:%1;")
                                     .arg(QStringLiteral("rgba(14, 116, 200, 1)")));
        icon = QStringLiteral(":/image/download_list_widget/audio.png");
    }
    setSheet(m_formatIcon, QStringLiteral("border-image: url(%1);").arg(icon));
}

void DownloadingOperateWd::setSpeedText(const QString &text)
{
    m_speed->setText(text);
    // The colour is chosen anew on each call, so switching high speed on or off shows with the
    // next speed text. It needs the state to be exactly downloading.
    if (HightSpeedManage::instance()->isEnabled() && m_state == PROGRESS_DOWNLOADING)
        setSheet(m_speed, QStringLiteral("font-size:12px;font-family:Open Sans;color: #A35B00; font-weight: bold;"));
    else
        setSheet(m_speed, QStringLiteral("font-size:12px;font-family:Open Sans;color:#6B6B6B;"));
}

void DownloadingOperateWd::setSizeText(const QString &text)
{
    m_size->setText(text);
}

// n is a percentage. The bar keeps its default range of 0 to 100 and ignores a value outside it,
// while the text would still change, so callers have to stay within the range.
void DownloadingOperateWd::setProgress(int n)
{
    m_progress->setValue(n);
    m_progressText->setText(formatPercent(n));
}

// For changes that come from outside the row: it updates the look but emits nothing, unlike a
// click on the button, so the sender does not get its own change back.
void DownloadingOperateWd::setProgressState(PROGRESS_STATE state)
{
    if (state == m_state)
        return;
    m_state = state;
    updateOperateButton();
}

void DownloadingOperateWd::setStatusVisible(bool shown)
{
    // Has to come first, as both updates below read the label's hidden flag.
    m_status->setVisible(shown);
    updateDataLine();
    updateProgressLine();
}

// Derives the data line from the state, the status label's visibility and the hover flag, so it
// must run after any of them changes. A running task with no status shows its data with the speed,
// and the percentage only under the mouse. A paused one shows size and percentage all the time,
// without the speed.
void DownloadingOperateWd::updateDataLine()
{
    // A paused task, and one a quit stopped after it got anywhere, keeps
    // how far it got in view beside its status: the size so far and the
    // share done. It has no speed to show.
    const bool stoppedPart = m_state == PROGRESS_STOPPED && m_item && m_item->getDownloadedSize() > 0;
    const bool paused = (m_state & PROGRESS_PAUSED) != 0 || stoppedPart;
    m_data->setVisible(m_status->isHidden() || paused);
    m_speedIcon->setVisible(!paused);
    m_speed->setVisible(!paused);
    const bool percentage = m_hoverShown || paused;
    // One of the two labels is shown at any time, which keeps the percentage's place taken.
    m_progressText->setVisible(percentage);
    m_progressText2->setVisible(!percentage);
}

// Depends on m_failureShown as well as on the status label. setStatusVisible calls it for the
// label; code that changes the flag has to see to the call itself.
void DownloadingOperateWd::updateProgressLine()
{
    // A failure's sentence may need two lines (German, Japanese): it gets
    // the progress line's room, which says little about a failed task.
    m_progressLine->setVisible(!(m_failureShown && !m_status->isHidden()));
}

void DownloadingOperateWd::setSourceUrl(const QString &url)
{
    // Copy Link and Open Link both read this stored form, so neither passes on the parameter that
    // is stripped here.
    m_sourceUrl = stripDownloadParam(url);
}

void DownloadingOperateWd::setHttpCode(int code)
{
    m_httpCode = code;
}

void DownloadingOperateWd::setErrorText(const QString &text)
{
    m_errorText = text;
}

void DownloadingOperateWd::setMediaLocation(int location)
{
    m_mediaLocation = location;
}

// Works out the state the click leads to, takes it on at once and only then tells the listeners,
// without waiting for the engine to confirm. For example, a downloading row becomes paused, and a
// paused, failed or stopped one goes to downloading.
void DownloadingOperateWd::onOperateBtnClicked()
{
    int next = -1;
    if (m_state & PROGRESS_DOWNLOADING)
        next = PROGRESS_PAUSED;
    else if (m_state & PROGRESS_MERGE_PAUSED)
        next = PROGRESS_MERGING;
    else if (m_state & PROGRESS_MERGING)
        next = PROGRESS_MERGE_PAUSED;
    else if (m_state & PROGRESS_CONVERT_PAUSED)
        next = PROGRESS_CONVERTING;
    else if (m_state & PROGRESS_CONVERTING)
        next = PROGRESS_CONVERT_PAUSED;
    else if ((m_state & (PROGRESS_PAUSED | PROGRESS_FAILED)) || m_state == PROGRESS_NONE
             || m_state == PROGRESS_STOPPED)
        next = PROGRESS_DOWNLOADING;
    // A state that none of the branches matched leaves next at -1, and the click does nothing.
    if (next < 0)
        return;
    // Set before the signal, so a listener that answers with setProgressState and the same state
    // finds nothing to change.
    m_state = next;
    updateOperateButton();
    // Stays last: the method touches no member after the listeners have run.
    emit oprateBtnClicked(m_fileId, PROGRESS_STATE(next));
}

// Matches images, enabled state and, in two cases, the status text to m_state, which must be set
// beforehand. The first branch that fits wins, so waiting goes before everything else. Only
// waiting and stopped write a status here; for the other states the text stays as it was last set.
void DownloadingOperateWd::updateOperateButton()
{
    const QString waitNormal = QStringLiteral("downloading_operate_wait.png");
    const QString waitHover = QStringLiteral("downloading_operate_wait_active.png");
    const QString downloadNormal = QStringLiteral("downloading_operate_download.png");
    const QString downloadHover = brandImage("downloading_operate_download_active_%1.png");
    if (m_state & PROGRESS_WAITING) {
        m_operateBtn->setEnabled(false);
        setOperateButtonImages(waitNormal, waitHover);
        setStatusText(tr("Waiting in queue"));
        statusKey = QStringLiteral("Waiting in queue");
    } else if (m_state & PROGRESS_DOWNLOADING) {
        m_operateBtn->setEnabled(true);
        setOperateButtonImages(QStringLiteral("downloading_operate_pause.png"),
                               brandImage("downloading_operate_pause_active_%1.png"));
    } else if (m_state & (PROGRESS_CONVERTING | PROGRESS_MERGING)) {
        m_operateBtn->setEnabled(false);
        setOperateButtonImages(waitNormal, waitHover);
        // Merging and converting start their own count from 0. This would wipe progress already
        // shown if it ran on every report; setProgressState prevents that by returning when the
        // state is the same.
        m_progress->setValue(0);
        m_progress->show();
        m_progressText->setText(QStringLiteral("0%"));
    } else if ((m_state & PROGRESS_PAUSED) || (m_state & PROGRESS_FAILED) || m_state == PROGRESS_NONE) {
        m_operateBtn->setEnabled(true);
        setOperateButtonImages(downloadNormal, downloadHover);
    } else if (m_state & PROGRESS_STOPPED) {
        m_operateBtn->setEnabled(true);
        setOperateButtonImages(downloadNormal, downloadHover);
        setStatusText(tr("Stop"));
        statusKey = QStringLiteral("Stop");
        // A stopped row shows its status by itself. The data line stays beside it only if part of
        // the file has arrived, as updateDataLine decides.
        setStatusVisible(true);
    }
    updateDataLine();
}

// Replaces the button's whole style sheet and refreshes the tool tips along with it, because the
// tip names the action of the current state. m_state must therefore hold the new state already.
void DownloadingOperateWd::setOperateButtonImages(const QString &normal, const QString &hover)
{
    setSheet(m_operateBtn, QStringLiteral("QPushButton#downloading_op_btn { border: 0; border-image: url(%1%2); }"
                                               "QPushButton#downloading_op_btn:hover { border-image: url(%1%3); }")
                                    .arg(QLatin1String(kImageFolder), normal, hover));
    m_operateBtn->setToolTip(smallLabelHtml(operateToolTip()));
    m_eraseBtn->setToolTip(smallLabelHtml(tr("Delete")));
}

QString DownloadingOperateWd::operateToolTip() const
{
    // Compares the whole value, not single flags as updateOperateButton does. Paused, failed and
    // stopped rows reach the default, which fits the click: it sends them to downloading.
    switch (m_state) {
    case PROGRESS_WAITING:
        return tr("Waiting in queue");
    case PROGRESS_DOWNLOADING:
        return tr("Pause");
    case PROGRESS_CONVERTING:
        return tr("Converting music");
    case PROGRESS_MERGING:
        return tr("Mergeing video");
    default:
        return tr("Download");
    }
}

void DownloadingOperateWd::showHovered(bool hovered)
{
    m_hoverShown = hovered;
    updateDataLine();
}

void DownloadingOperateWd::enterEvent(QEvent *event)
{
    showHovered(true);
    QWidget::enterEvent(event);
}

void DownloadingOperateWd::leaveEvent(QEvent *event)
{
    showHovered(false);
    QWidget::leaveEvent(event);
}

bool DownloadingOperateWd::event(QEvent *event)
{
    // The base deletes the row on a deferred deletion (deleteLater), and a
    // handler it runs may delete it too: no member is read once it is gone.
    const QPointer<QWidget> alive(this);
    const bool handled = QWidget::event(event);
    if (!alive)
        return handled;
    // The condition tests whether there is an answer, not what it is: an answer of false still
    // enters and ends the hover look, while no answer leaves the row as it is. Asked after the
    // base has handled the event.
    if (const std::optional<bool> hovered = RowHover::hoveredAfter(this, event, m_hoverShown))
        showHovered(*hovered);
    return handled;
}

// Opens the menu near the cursor, kept clear of the primary screen's right and bottom edges. The
// order matters: the End entry sets the menu's size, the size decides the place, and only then is
// it shown and given the focus it needs to notice a click elsewhere.
void DownloadingOperateWd::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    auto *menu = new DownloadingMenu(this);
    menu->setEndDownloadVisible(!m_liveLabel->isHidden());
    // Its items need more than the nominal height once the shadow margin
    // is counted: place it with the size it will show at.
    menu->resize(menu->size().expandedTo(menu->minimumSizeHint()));
    QPoint pos = event->globalPos();
    // In a maximized window the menu opens to the left of the cursor, moved by its nominal width.
    // A click at (1000, 400) gives x = 814, and the next step makes it (805, 391).
    if (g_mainWindow && g_mainWindow->isMaximized())
        pos.rx() -= 186;
    pos -= QPoint(9, 9);
    const QSize size = menu->sizeWithShadow();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Pushes the menu back inside: with a right edge of 1919, a menu 200 wide at x = 1800
        // would reach 2000, so it moves to 1719. The bottom edge below works the same way.
        if (pos.x() + size.width() > area.right())
            pos.setX(area.right() - size.width());
        if (pos.y() + size.height() > area.bottom())
            pos.setY(area.bottom() - size.height());
    }
    menu->moveWithShadow(pos);
    menu->show();
    menu->setFocus();
    // Connecting after show is early enough, as show returns at once and clicks are delivered only
    // when control is back in the event loop.
    connect(menu, &DownloadingMenu::sCopyLink, this, &DownloadingOperateWd::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this, &DownloadingOperateWd::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sEndClicked, this, &DownloadingOperateWd::onEndDownloadClicked);
}

void DownloadingOperateWd::onCopyLink()
{
    setClipboardText(m_sourceUrl);
}

void DownloadingOperateWd::onOpenLinkInBrowser()
{
    DataManage::instance()->openSourceLink(m_sourceUrl);
}

void DownloadingOperateWd::onEraseBtnClicked()
{
    // Only asks for the removal by file id; the row deletes nothing itself.
    emit sRemoveItem(m_fileId);
}

// Translates again what the row has already shown, from the untranslated values it keeps: the
// quality code, the status key and the failure's details. Texts without words, such as size and
// speed, are left alone.
void DownloadingOperateWd::languageChanged()
{
    m_loginBtn->setText(tr("Login"));
    fitWidthToText(m_loginBtn->text(), 56, m_loginBtn, 6);
    if (m_qualityCode > 0) {
        // setQuality shows the badge whenever it has a name, so its visibility is saved here and
        // put back. The title follows last, because the new name may change the badge's width and
        // with it the room for the title.
        const bool shown = !m_quality->isHidden();
        setQuality(m_qualityCode, m_qualityAudio);
        m_quality->setVisible(shown);
        setTitle(m_title);
    }
    if (m_failureShown) {
        // A failure's text is put together anew by failureStatus, so statusKey is not used for it.
        setStatusLine(failureStatus());
    } else {
        // Most statuses are the row's own texts; the progress lines come
        // from the Downloading page's texts.
        const QByteArray key = statusKey.toUtf8();
        QString status = QCoreApplication::translate("DownloadingOperateWd", key.constData());
        // translate returns the source text when it finds no translation, so an unchanged result
        // means the key may belong to the other context. If that has none either, the key itself
        // is shown.
        if (status == statusKey)
            status = QCoreApplication::translate("DownloadingWd", key.constData());
        setStatusLine(status);
    }
    m_operateBtn->setToolTip(smallLabelHtml(operateToolTip()));
    m_eraseBtn->setToolTip(smallLabelHtml(tr("Delete")));
}
