/*
 * Offers the format, quality and folder of a batch download and sends the choice out as sDownload.
 * Picking a format refills the quality box; on a download click the quality's text is looked up in
 * kQualities to get the type and value to send. Before sending, the click goes through a repeat
 * guard and a disk space check. The shown folder and the skip box follow StoragePath and Config
 * through their change signals.
 */
#include "paste/BatchTitleWd.h"

#include "ui_BatchTitleWd.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/Pages.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "dialogs/DiskFullDialog.h"
#include "settings/FolderChooser.h"
#include "store/Config.h"

#include <QDateTime>
#include <QEvent>
#include <QLayout>

namespace {

// The ground of a hovered outlined button.
constexpr double kOutlinedHoverAlpha = 0.3;
constexpr int kPathWidth = 400;
// The least time in milliseconds between two accepted download clicks.
constexpr int kGuardMs = 1000;

// One quality: the text shown, the kind BatchPage acts on (1 music, 3 video) and the value sent.
// Text and value can differ: "Best" sends "8640p".
struct Quality
{
    const char *text;
    int type;
    const char *value;
};

// Combo texts are not translated: they are the keys of this table.
const Quality kQualities[] = {
    {"320K", 1, "320k"},  {"192K", 1, "192k"},   {"128K", 1, "128k"}, {"Best", 3, "8640p"},
    {"1080P", 3, "1080p"}, {"720P", 3, "720p"}, {"360P", 3, "360p"},
};

// The sheet is tied to the combo's object name, so it styles that one box only. The two numbers
// are the arrow's right and top margins.
QString comboStyle(const QString &name)
{
    return QStringLiteral(
               "QComboBox#%1 { background-color: #fff; color: #101417; border-radius: 4px; padding-left: 12px;  "
               "border:1px solid #DEE3EF;font-size: 14px; font-weight:460;line-height:20px;} "
               "QComboBox#%1::drop-down { border-width: 0px; border-image:url(:/image/paste_url/dropdown.png);"
               "width: 16px;height:16px; margin-right: %2px; margin-top : %3px; } "
               "QComboBox#%1 QListView { background-color: #FFF; border:1px solid #DEE3EF; font-size: 14px; "
               "border-radius: 4px; margin: 5px 0 0 0;} "
               "QComboBox#%1 QListView::item { height: 28px; padding: 0 15px 0 9px; color: #101417; "
               "border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px solid "
               "rgba(0,0,0,0.05); } "
               "QComboBox#%1 QListView::item:selected { background-color: #F1F4F8;}")
        .arg(name, QStringLiteral("6"), QStringLiteral("6"));
}

} // namespace

BatchTitleWd::BatchTitleWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::BatchTitleWd())
{
    m_ui->setupUi(this);
    m_showPath = StoragePath::instance()->currentLocation(false);
    showPath();

    for (QWidget *btn : {static_cast<QWidget *>(m_ui->batch_title_close_btn),
                         static_cast<QWidget *>(m_ui->batch_title_close_btn_2)}) {
        // Selecting by object name keeps the border and the hover ground off the button's child
        // widgets.
        btn->setStyleSheet(QStringLiteral("#%1{background: transparent; border: 1px solid %2; border-radius: 6px;}"
                                          "#%1:hover{background: %3;}")
                               .arg(btn->objectName(), AppColor::accent(), AppColor::accentAt(kOutlinedHoverAlpha)));
        if (QLayout *layout = btn->layout()) {
            layout->setSpacing(10);
            layout->setContentsMargins(16, 0, 16, 0);
        }
    }
    const AppColor *colours = AppColor::instance();
    const QString closeLabel = QStringLiteral("font-size: 14px;font-weight:460; color: %1").arg(colours->appAccentText());
    m_ui->batch_title_close_label->setStyleSheet(closeLabel);
    m_ui->batch_title_close_label_2->setStyleSheet(closeLabel);
    m_ui->batch_title_path_btn->setStyleSheet(
        QStringLiteral("QPushButton{border: 0; font-size: 12px; color: %1;}QPushButton:hover{border: 0; color: %2;}")
            .arg(colours->appAccentText(), colours->appButtonText()));
    m_ui->batch_title_download_btn->setStyleSheet(
        QStringLiteral("QPushButton{border:0px;border-radius:6px;;font-size: 16px;font-weight: 460;color:%3;"
                       "background:%1;}QPushButton:hover{border:0px;font-size: 16px;font-weight: 460;color:%3;"
                       "background:%2}QPushButton:disabled{border:0px;font-size: 16px;font-weight: 460;"
                       "color:%5;background:%4}")
            .arg(AppColor::accent(), AppColor::accentHover(), colours->appButtonText(),
                 colours->appButtonDisabled(), colours->appButtonDisabledText()));
    m_ui->fmtCombox->setStyleSheet(comboStyle(QStringLiteral("fmtCombox")));
    m_ui->qualityCombox->setStyleSheet(comboStyle(QStringLiteral("qualityCombox")));
    m_ui->fmtCombox->addItems({QStringLiteral("MP3"), QStringLiteral("MP4")});
    // Filled by hand to match MP3, the first format: the slot that does this on a format change is
    // not connected yet.
    m_ui->qualityCombox->addItems({QStringLiteral("320K"), QStringLiteral("192K"), QStringLiteral("128K")});

    // Set before the connection below, so loading the value does not write it back to Config.
    m_ui->skipDownCheckbox->setChecked(Config::instance()->isSkipDownloadedNew());

    // The brand key is written here; the resources may hold no such picture,
    // and the label then only keeps its place.
    const QPixmap back(QStringLiteral(":/image/back_blue@2x_%1.png").arg(QStringLiteral("velkora")));
    m_ui->batch_title_close_icon->setPixmap(back);
    m_ui->batch_title_close_icon_2->setPixmap(back);

    m_ui->batch_title_close_btn_2->hide();
    setFixedHeight(141);
    m_ui->widget_2->show();

    connect(m_ui->fmtCombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BatchTitleWd::onFmtComboxIndexChanged);
    connect(m_ui->skipDownCheckbox, &QCheckBox::stateChanged, this,
            [](int state) { Config::instance()->setSkipDownloadedNew(state == Qt::Checked); });
    connect(Config::instance(), &Config::sSkipDownloadChange, this, &BatchTitleWd::onSkipDownloadedChange);
    connect(StoragePath::instance(), &StoragePath::sGlobalLocationChange, this,
            &BatchTitleWd::onGlobalLocationChange);

    // Comes after the connection, so moving to MP4 also refills the quality box.
    if (AppInfo::instance()->appName() == QLatin1String("Wexalo"))
        m_ui->fmtCombox->setCurrentIndex(1);

    connect(m_ui->batch_title_close_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(m_ui->batch_title_close_btn_2, &QPushButton::clicked, this,
            &BatchTitleWd::onBatchTitleCloseBtnClicked);
    connect(m_ui->batch_title_path_btn, &QPushButton::clicked, this, &BatchTitleWd::onBatchTitlePathBtnClicked);
    connect(m_ui->batch_title_download_btn, &QPushButton::clicked, this,
            &BatchTitleWd::onBatchTitleDownloadBtnClicked);
    registerLanguageNotify();
}

BatchTitleWd::~BatchTitleWd()
{
    delete m_ui;
}

// The spacer's new size takes effect once the layout is invalidated. Compact collapses it to 0 by
// 0 and brings in the second close button; the full form gives it 20 by 14 again, with room to
// grow.
void BatchTitleWd::setCompact(bool compact)
{
    if (compact)
        m_ui->formatGap->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        m_ui->formatGap->changeSize(20, 14, QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui->widget->layout()->invalidate();
    m_ui->widget_2->setVisible(!compact);
    m_ui->skipDownCheckbox->setVisible(!compact);
    m_ui->batch_title_close_btn_2->setVisible(compact);
}

void BatchTitleWd::setDownloadBtnEnabled(bool enabled)
{
    m_ui->batch_title_download_btn->setEnabled(enabled);
}

// Gives "mp3" or "mp4", the same spelling that sUpdateRepeatDownState carries.
QString BatchTitleWd::getFormat() const
{
    return m_ui->fmtCombox->currentText().toLower();
}

// The indexes follow the order of the constructor's addItems(); a setting other than "mp3" picks
// MP4. If the index does not change, no signal comes and the chosen quality stays.
void BatchTitleWd::loadDefaultFormat()
{
    const bool mp3 = Config::instance()->getSettingsDownloadFormat() == QLatin1String("mp3");
    m_ui->fmtCombox->setCurrentIndex(mp3 ? 0 : 1);
}

// A replacement time source in milliseconds; while none is set, the download click uses the system
// time.
void BatchTitleWd::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void BatchTitleWd::setDiskCheck(DiskCheck check)
{
    m_diskCheck = std::move(check);
}

void BatchTitleWd::onBatchTitleCloseBtnClicked()
{
    // Closing undoes an earlier setDownloadBtnEnabled(false).
    m_ui->batch_title_download_btn->setEnabled(true);
    emit sClose();
}

void BatchTitleWd::onBatchTitlePathBtnClicked()
{
    const QString answer = FolderChooser::choose(this, tr("Change saved Folder"),
                                                 StoragePath::instance()->currentLocation(false));
    if (answer.isEmpty())
        return;
    const QString folder = answer + QLatin1Char('/');
    // Stored first, because the comparison below asks for the current folder again. If that is now
    // this folder, the request's path stays empty and BatchPage sends needChangeLocation as false;
    // if not, the path goes out with the request.
    StoragePath::instance()->setGlobalLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("set_chage_location_Search"));
    m_showPath = folder;
    showPath();
    m_bUseCustomPath = true;
    m_customPath = folder;
    // A folder that became the current download folder needs no path of
    // its own in the request.
    if (folder == StoragePath::instance()->currentLocation(false)) {
        m_bUseCustomPath = false;
        m_customPath.clear();
    }
}

void BatchTitleWd::onBatchTitleDownloadBtnClicked()
{
    const qint64 now = m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
    // After a click at 5000, one at 5999 is ignored and one at 6000 passes. An ignored click does
    // not move the stored time, so repeated clicking cannot extend the wait.
    if (now - m_lastDownloadClickMs < kGuardMs)
        return;
    m_lastDownloadClickMs = now;

    const QString text = m_ui->qualityCombox->currentText();
    const Quality *quality = nullptr;
    for (const Quality &q : kQualities) {
        if (text == QLatin1String(q.text))
            quality = &q;
    }
    // The text has no table entry, for example while the box is empty: nothing is sent.
    if (!quality)
        return;

    const QString path = m_bUseCustomPath ? m_customPath : QString();
    // Only the disk check uses this folder; the signal still carries the empty path.
    const QString folder
        = path.trimmed().isEmpty() ? StoragePath::instance()->currentLocation(false) : path;
    const bool enough = m_diskCheck ? m_diskCheck(folder) : hasEnoughDiskSpace(folder);
    // The warning is skipped if one is already open or Config says not to show it. Accepting it
    // leads to the settings page and drops this download; any other answer lets it go on.
    if (!enough && !DiskFullDialog::isShowing() && !Config::instance()->isDiskFullNeverShow()) {
        DiskFullDialog dialog;
        if (dialog.exec() == QDialog::Accepted) {
            Pages::instance()->showSettingPage();
            return;
        }
    }
    GAnalytics::instance()->sendEvent(QStringLiteral("dl_batch_download"));
    emit sDownload(quality->type, QLatin1String(quality->value), path);
}

// Replaces the quality list, so an earlier quality choice is lost: MP3 starts at 320K and any
// other format at Best.
void BatchTitleWd::onFmtComboxIndexChanged(int)
{
    // The text decides, not the index.
    m_ui->qualityCombox->clear();
    if (m_ui->fmtCombox->currentText() == QLatin1String("MP3")) {
        m_ui->qualityCombox->addItems({QStringLiteral("320K"), QStringLiteral("192K"), QStringLiteral("128K")});
        emit sUpdateRepeatDownState(QStringLiteral("mp3"));
    } else {
        m_ui->qualityCombox->addItems(
            {QStringLiteral("Best"), QStringLiteral("1080P"), QStringLiteral("720P"), QStringLiteral("360P")});
        emit sUpdateRepeatDownState(QStringLiteral("mp4"));
    }
    m_ui->qualityCombox->setCurrentIndex(0);
}

void BatchTitleWd::onSkipDownloadedChange()
{
    // Blocked, so the bar does not write the value back.
    const QSignalBlocker blocker(m_ui->skipDownCheckbox);
    m_ui->skipDownCheckbox->setChecked(Config::instance()->isSkipDownloadedNew());
}

void BatchTitleWd::onGlobalLocationChange(QString location)
{
    m_showPath = location;
    showPath();
}

void BatchTitleWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the form's texts back, so the path must be written again and the
        // close buttons measured after it.
        m_ui->retranslateUi(this);
        showPath();
        fitCloseButtons();
    }
    QWidget::changeEvent(event);
}

// m_showPath keeps the full path and the label gets a shortened copy, so each call starts from the
// whole text.
void BatchTitleWd::showPath()
{
    m_ui->batch_title_path_label->setText(
        elideTextMiddle(m_showPath, m_ui->batch_title_path_label->font(), kPathWidth));
}

// Both buttons take the first label's text width plus 60: a text of 40 pixels gives 100.
void BatchTitleWd::fitCloseButtons()
{
    const int width = textPixelWidth(m_ui->batch_title_close_label->text(), m_ui->batch_title_close_label->font()) + 60;
    m_ui->batch_title_close_btn->setFixedWidth(width);
    m_ui->batch_title_close_btn_2->setFixedWidth(width);
}
