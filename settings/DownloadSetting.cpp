/*
 * Fills the download page's controls from Config and writes the user's choices back. The
 * constructor loads the values once before any handler is connected and once more shortly after,
 * when the handlers run too. From then on a widget signal reaches a handler, which sets a pending
 * copy and calls save(); the audio track, the skip option and the resume option go straight to
 * Config instead. A change of format also refills the quality selector, which triggers the quality
 * handler from inside the format handler, so these two handlers and load() depend on each other's
 * order and on m_loaded.
 */
#include "settings/DownloadSetting.h"

#include "ui_DownloadSetting.h"

#include "account/GAnalytics.h"
#include "app/AppInfo.h"
#include "app/StoragePath.h"
#include "app/TextHelpers.h"
#include "engine/Zarovudoridera.h"
#include "settings/FolderChooser.h"
#include "store/Config.h"
#include "store/LanguageTable.h"
#include "widgets/BubbleTipsWidget.h"

#include <QDir>
#include <QEvent>
#include <QJsonObject>
#include <QTimer>

namespace {

constexpr int kReloadDelayMs = 300;
constexpr int kRepaintDelayMs = 300;
// Must equal the number of rows the constructor adds to settingMaxDownloadTasks, since
// onMaxDownloadTasksIndexChange() ignores a row at or past it.
constexpr int kTaskChoices = 6;
constexpr int kLyricsFormats = 3;
// The check box images live in this brand's own image folder.
const QString kCheckBoxBrand = QStringLiteral("velkora");

// The value stays a JSON string because qualityValueOf() reads it with toString(), which gives an
// empty string for a JSON number, and that converts to 0.
QJsonObject quality(const QString &name, const QString &value)
{
    return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), value}};
}

// Built from JSON values, not pasted into JSON text, so a translation that
// holds a quotation mark or a backslash cannot break the list.
QJsonArray buildPresets(const QString &bestQuality)
{
    // The highest value must come first: onFormatIndexChange() takes the first row as the best
    // quality and falls back to it when the stored value is not in the list.
    const QJsonArray video{
        quality(bestQuality, QStringLiteral("8640")),  quality(QStringLiteral("8K"), QStringLiteral("4320")),
        quality(QStringLiteral("4K"), QStringLiteral("2160")), quality(QStringLiteral("2K"), QStringLiteral("1440")),
        quality(QStringLiteral("1080p (HD)"), QStringLiteral("1080")),
        quality(QStringLiteral("720p (HD)"), QStringLiteral("720")),
        quality(QStringLiteral("480p"), QStringLiteral("480")),    quality(QStringLiteral("360p"), QStringLiteral("360")),
        quality(QStringLiteral("240p"), QStringLiteral("240")),
    };
    // No value here also occurs in the video list, so a quality picked for one format finds no
    // match in the other and the top row is taken: 1080 on MP4 becomes 320 on MP3, and 192 on MP3
    // becomes 8640 on MP4.
    const QJsonArray audio{
        quality(QStringLiteral("320k"), QStringLiteral("320")),
        quality(QStringLiteral("192k"), QStringLiteral("192")),
        quality(QStringLiteral("128k"), QStringLiteral("128")),
    };
    // The order here is the row order of the format selector, and onFormatIndexChange() uses the
    // row as an index into this array.
    return QJsonArray{
        QJsonObject{{QStringLiteral("name"), QStringLiteral("MP4")},
                    {QStringLiteral("type"), QStringLiteral("video")},
                    {QStringLiteral("quality"), video}},
        QJsonObject{{QStringLiteral("name"), QStringLiteral("MP3")},
                    {QStringLiteral("type"), QStringLiteral("audio")},
                    {QStringLiteral("quality"), audio}},
    };
}

// A type other than "video", a missing one included, counts as mp3. The result is the very text
// stored in Config, so load() can compare the two directly.
QString formatOf(const QJsonObject &preset)
{
    return preset.value(QStringLiteral("type")).toString() == QLatin1String("video") ? QStringLiteral("mp4")
                                                                                       : QStringLiteral("mp3");
}

// A missing or non-numeric value gives 0, the number onFormatIndexChange() treats as no stored
// quality.
int qualityValueOf(const QJsonValue &entry)
{
    return entry.toObject().value(QStringLiteral("value")).toString().toInt();
}

// The name must match exactly, capitals included. For these two names the constructor hides
// widget_12 and setBrandTipText() replaces the tip.
bool isBrandWithoutLanguages()
{
    const QString app = AppInfo::instance()->appName();
    return app == QLatin1String("Wexalo") || app == QLatin1String("Nimbrel");
}

// The rules select by object name, so a sheet reaches the one selector with that name and its
// popup list. Both margins are in pixels and place the arrow image.
QString dropdownSheet(const QString &name, int marginRight, int marginTop)
{
    return QStringLiteral(
               "QComboBox#%1 { color: #5C5C5C; border-radius: 4px; padding-left: 12px;  border:1px solid #DEE3EF;"
               "font-size: 14px; font-weight:400;line-height:20px;} QComboBox#%1::drop-down { border-width: 0px; "
               "border-image:url(:/image/paste_url/dropdown.png);width: 16px;height:16px; margin-right: %2px; "
               "margin-top : %3px; } QComboBox#%1 QListView { background-color: #FFF; border:1px solid #DEE3EF; "
               "font-size: 14px; border-radius: 4px; margin: 5px 0 0 0;} QComboBox#%1 QListView::item { height: "
               "28px; padding: 0 15px 0 9px; color: #5C5C5C; border-top-left-radius: 4px; border-top-right-radius: "
               "4px; border-bottom: 1px solid rgba(0,0,0,0.05); } QComboBox#%1 QListView::item:selected { "
               "background-color: #F1F4F8;}")
        .arg(name)
        .arg(marginRight)
        .arg(marginTop);
}

QString labelSheet(const QString &name, int fontSize, const QString &colour)
{
    return QStringLiteral("QLabel#%1{font-size: %2px; font-weight:460;; line-height: 16px; color: %3; }")
        .arg(name)
        .arg(fontSize)
        .arg(colour);
}

} // namespace

DownloadSetting::DownloadSetting(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::downloadSettingFrame)
{
    m_ui->setupUi(this);
    m_ui->start_box->hide();
    m_ui->download_lab->hide();

    // load() replaces the format only when Config holds the format of one of the presets;
    // otherwise this value stands. The subtitle language is always replaced there.
    m_savedFormat = m_pendingFormat = QStringLiteral("mp3");
    m_savedSubtitleLanguage = m_pendingSubtitleLanguage = QStringLiteral("en");

    // Rows must keep the order of the language tables, because the handlers use a row number as a
    // table index. They are added before load(), which needs them to select one, and before the
    // handlers are connected, so the automatic selection of row 0 stores nothing.
    m_ui->settingSubtitlesLang->addItems(subtitleLanguages.displayNames());
    m_ui->settingAudioTrackLang->addItems(audioTrackLanguages.displayNames());
    // Row 0 stands for one task, so a row is the task count less one; load() and the handler both
    // rely on this.
    m_ui->settingMaxDownloadTasks->addItems({tr("1 Task"), tr("2 Tasks"), tr("3 Tasks"), tr("4 Tasks"),
                                             tr("5 Tasks"), tr("6 Tasks")});

    // Without handlers this first load fills the format selector only; the
    // reload, with every handler connected, fills the quality selector too.
    load();
    // With the page as context object the call is dropped if the page is destroyed within the
    // delay.
    QTimer::singleShot(kReloadDelayMs, this, [this] { load(); });

    setBrandTipText();

    connect(m_ui->settingQuality, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onDownloadQualityIndexChange);
    connect(m_ui->settingSubtitlesLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onSubtitleLanguageIndexChange);
    connect(m_ui->settingAudioTrackLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onAudioTrackIndexChange);
    connect(m_ui->settingFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onFormatIndexChange);
    connect(m_ui->lycFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onLycFormatIndexChange);
    connect(m_ui->RepeatDownbox, &QCheckBox::toggled, this, &DownloadSetting::onFilterDuplicateFileCheckToggled);
    connect(m_ui->skip_box, &QCheckBox::toggled, this, &DownloadSetting::onSkipDownloaded);
    connect(Config::instance(), &Config::sSkipDownloadChange, this, &DownloadSetting::onSkipDownloadedChange);
    connect(m_ui->start_box, &QCheckBox::toggled, this, &DownloadSetting::onResumeDownload);
    connect(m_ui->settingMaxDownloadTasks, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DownloadSetting::onMaxDownloadTasksIndexChange);
    connect(m_ui->changeBtn, &QPushButton::clicked, this, &DownloadSetting::onChangeLocationBtnClicked);
    connect(m_ui->saveLrcLocalBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcLocalToggled);
    connect(m_ui->saveLrcTagBox, &QCheckBox::toggled, this, &DownloadSetting::onSaveLrcTagToggled);

    applyStyles();
    m_ui->stackedWidget->setCurrentWidget(m_ui->page_common);
    buildTips();

    m_ui->RepeatDownbox->hide();
    // buildTips() has copied the texts of these three labels into the bubbles; the labels serve as
    // holders of that text and are not shown themselves.
    m_ui->quality_lab->hide();
    m_ui->lang_lab->hide();
    m_ui->lang_lab_2->hide();
    if (isBrandWithoutLanguages())
        m_ui->widget_12->hide();
}

DownloadSetting::~DownloadSetting()
{
    // The tips are top-level windows when the page was built without a
    // parent; none may outlive the page.
    delete m_qualityTip.data();
    // A tip that was destroyed earlier has left its QPointer null, and deleting null does nothing.
    delete m_subtitleTip.data();
    delete m_audioTrackTip.data();
    delete m_ui;
}

void DownloadSetting::setBrandTipText()
{
    // For other names the label keeps the text that setupUi() gave it.
    if (isBrandWithoutLanguages())
        m_ui->tip_label->setText(tr("High intensity might increase overall download performance but it may also lead "
                                    "to temporary IP address ban by YouTube."));
}

void DownloadSetting::applyStyles()
{
    // The sheets are built from the object names that setupUi() assigns, so this must run after
    // it.
    for (StdIconDropdown *box : {m_ui->settingFormat, m_ui->settingQuality, m_ui->settingSubtitlesLang,
                                 m_ui->settingAudioTrackLang, m_ui->lycFormat})
        box->setStyleSheet(dropdownSheet(box->objectName(), 6, 6));
    m_ui->settingMaxDownloadTasks->setStyleSheet(dropdownSheet(m_ui->settingMaxDownloadTasks->objectName(), 4, 4));

    const QString boxSheet =
        QStringLiteral("QCheckBox { font-size: 14px; color: #101417; font-weight: 400; line-height: "
                       "16px;color:rgba(16, 20, 23, 1);}QCheckBox::indicator{ width:16px; height:16px; } "
                       "QCheckBox::indicator:unchecked{ image: url(:/image/setting/checkbox.png); } "
                       "QCheckBox::indicator:checked{ image: url(:/image/setting/%1/checkbox_checked.png); } ")
            .arg(kCheckBoxBrand);
    for (QCheckBox *box : {m_ui->RepeatDownbox, m_ui->skip_box, m_ui->start_box, m_ui->saveLrcLocalBox,
                           m_ui->saveLrcTagBox})
        box->setStyleSheet(boxSheet);

    for (QLabel *label : {m_ui->down_title_lab, m_ui->task_lab})
        label->setStyleSheet(labelSheet(label->objectName(), 14, QStringLiteral("#101417")));
    for (QLabel *label : {m_ui->formatLabel, m_ui->qualityLabel, m_ui->subtitle_lab, m_ui->audioTrack_lab})
        label->setStyleSheet(labelSheet(label->objectName(), 12, QStringLiteral("#6B6B6B")));
    for (QLabel *label : {m_ui->tip_label, m_ui->lang_lab, m_ui->quality_lab})
        label->setStyleSheet(
            QStringLiteral("QLabel#%1{font-size: 12px; font-weight: 400; line-height: 18px; color: #6B6B6B; }")
                .arg(label->objectName()));
}

void DownloadSetting::buildTips()
{
    // Holds the address of the QPointer member, so the loop can store each new bubble where the
    // destructor will find it.
    struct Tip
    {
        QPointer<BubbleTipsWidget> *tip;
        QWidget *anchor;
        QString text;
        int width;
    };
    const Tip tips[] = {
        {&m_qualityTip, m_ui->quality_tip, m_ui->quality_lab->text(), 245},
        {&m_subtitleTip, m_ui->sub_tip, m_ui->lang_lab->text(), 170},
        {&m_audioTrackTip, m_ui->audio_tip, m_ui->lang_lab_2->text(), 170},
    };
    for (const Tip &t : tips) {
        // The page's parent is passed, not the page, so the end of the page does not take the
        // bubble with it; the destructor deletes it.
        auto *bubble = new BubbleTipsWidget(parentWidget(), false);
        bubble->setAnchorWidget(t.anchor);
        bubble->setArrowPosition(4, 0.46);
        bubble->setText(t.text, QColor(255, 255, 255), false);
        bubble->setTextWidth(t.width);
        *t.tip = bubble;
    }
}

// Sets both copies of a value before its widget. On the second run the widget's handler may fire,
// but it then sets the pending copy to the value it already has, and save() finds no difference in
// it to write.
void DownloadSetting::load()
{
    m_loaded = false;
    Config *config = Config::instance();

    m_savedFilterDuplicate = m_pendingFilterDuplicate = config->isFilterDuplicateFile();
    m_ui->RepeatDownbox->setChecked(m_savedFilterDuplicate);
    m_savedLyricsLocal = m_pendingLyricsLocal = config->isSaveLyricsLocal();
    m_ui->saveLrcLocalBox->setChecked(m_savedLyricsLocal);
    m_savedLyricsTag = m_pendingLyricsTag = config->isSaveLyricsTag();
    m_ui->saveLrcTagBox->setChecked(m_savedLyricsTag);

    m_savedMaxTasks = m_pendingMaxTasks = config->getSettingsMaxDownloadTasks();
    // A stored count of 3 selects row 2; the handler adds the 1 back.
    m_ui->settingMaxDownloadTasks->setCurrentIndex(m_savedMaxTasks - 1);

    m_savedSubtitlesOn = m_pendingSubtitlesOn = config->isDownloadSubtitlesOn();
    m_ui->languageWd->setVisible(m_savedSubtitlesOn);

    m_savedSubtitleLanguage = m_pendingSubtitleLanguage = config->getSettingsSubtitleLanguage();
    m_savedAudioTrackLanguage = m_pendingAudioTrackLanguage = config->getSettingsAudiotrackLanguage();
    // A code no row carries leaves the selector where it is.
    const int subtitleRow = subtitleLanguages.indexOfCode(m_savedSubtitleLanguage);
    if (subtitleRow >= 0)
        m_ui->settingSubtitlesLang->setCurrentIndex(subtitleRow);
    const int audioRow = audioTrackLanguages.indexOfCode(m_savedAudioTrackLanguage);
    if (audioRow >= 0)
        m_ui->settingAudioTrackLang->setCurrentIndex(audioRow);

    m_presets = buildPresets(tr("Best Quality"));
    const QString storedFormat = config->getSettingsDownloadFormat();
    int position = 0;
    // With the handlers connected, clearing a filled selector reports row -1 and the first
    // addItem() makes row 0, MP4, current, so onFormatIndexChange() runs before the stored row is
    // chosen. For a stored mp3 the quality selector gets the video rows first and the audio rows
    // at setCurrentIndex(1) below. If m_loaded were true here, the pass through MP4 would
    // overwrite the stored format.
    m_ui->settingFormat->clear();
    for (int i = 0; i < m_presets.size(); ++i) {
        const QJsonObject preset = m_presets.at(i).toObject();
        const QString format = formatOf(preset);
        if (format == storedFormat) {
            m_savedFormat = m_pendingFormat = format;
            position = i;
        }
        m_ui->settingFormat->hidePopup();
        m_ui->settingFormat->addItem(preset.value(QStringLiteral("name")).toString());
    }
    // At position 0 the row is already current and no signal follows; the first addItem() has then
    // done the work.
    m_ui->settingFormat->setCurrentIndex(position);

    m_ui->skip_box->setChecked(config->isSkipDownloadedNew());
    m_loaded = true;
}

// Refills the quality selector for the chosen format and picks a row: the stored quality if the
// format has it, otherwise the top row. It runs for the user's choice and, through the selector's
// signals, in the middle of load().
void DownloadSetting::onFormatIndexChange(int index)
{
    Config *config = Config::instance();
    // Clearing the format selector reports row -1. m_qualityList then keeps the previous format's
    // rows while the quality selector is left empty.
    const bool hasPreset = index >= 0 && index < m_presets.size();
    if (hasPreset) {
        const QJsonObject preset = m_presets.at(index).toObject();
        m_qualityList = preset.value(QStringLiteral("quality")).toArray();
        const QString format = formatOf(preset);
        if (m_loaded && config->getSettingsDownloadFormat() != format) {
            m_pendingFormat = format;
            save();
        }
    }

    const int best = m_qualityList.isEmpty() ? 0 : qualityValueOf(m_qualityList.first());
    // Taken into a local before the selector is refilled: the first addItem() below makes row 0
    // current, and onDownloadQualityIndexChange() may then store that row's value while the loop
    // is still comparing.
    int storedQuality = config->getSettingsDownloadQuality();
    // A stored 0 counts as no choice yet. The top value of the list takes its place and is saved
    // even while a load runs.
    if (storedQuality == 0) {
        m_pendingQuality = best;
        save();
        storedQuality = best;
    }

    m_ui->settingQuality->clear();
    if (!hasPreset)
        return;

    m_qualityIndex = -1;
    bool exact = false;
    // With MP4 and 1080 stored, row 0 (8640) is taken first as the fallback, since best is the
    // first value; row 4 (1080) then replaces it and sets exact, which stops further changes. With
    // 192 stored no video row matches and row 0 stays.
    for (int i = 0; i < m_qualityList.size(); ++i) {
        const QJsonObject entry = m_qualityList.at(i).toObject();
        const int value = qualityValueOf(entry);
        if (value == storedQuality) {
            if (!exact) {
                m_qualityIndex = m_lastQualityIndex = i;
                m_qualityValue = value;
                exact = true;
            }
        } else if (!exact && m_qualityIndex == -1 && value <= best) {
            m_qualityIndex = m_lastQualityIndex = i;
            m_qualityValue = value;
        }
        m_ui->settingQuality->hidePopup();
        m_ui->settingQuality->addItem(entry.value(QStringLiteral("name")).toString());
    }
    // The quality handler, run by the first addItem(), has made row 0's value pending and, on a
    // loaded page, saved it; the value of the row really picked has to be set again.
    if (m_loaded && m_qualityIndex >= 0) {
        m_pendingQuality = m_qualityValue;
        save();
    }
    // For a row other than 0 this runs the quality handler once more, which is how the pending
    // quality gets its value during a load.
    m_ui->settingQuality->setCurrentIndex(m_qualityIndex);
}

void DownloadSetting::onDownloadQualityIndexChange(int index)
{
    // Clearing the selector in onFormatIndexChange() reports row -1; it carries no choice and must
    // not touch the last valid row.
    if (index < 0)
        return;
    if (index < m_qualityList.size()) {
        m_pendingQuality = m_qualityValue = qualityValueOf(m_qualityList.at(index));
        m_lastQualityIndex = index;
        if (m_loaded)
            save();
    } else {
        // A row past the end of the list has no value, so the selector goes back to the last row
        // that had one.
        m_ui->settingQuality->setCurrentIndex(m_lastQualityIndex);
    }
}

void DownloadSetting::onSubtitleLanguageIndexChange(int index)
{
    if (index < 0 || index >= subtitleLanguages.size())
        return;
    m_pendingSubtitleLanguage = subtitleLanguages.at(index).code;
    save();
}

void DownloadSetting::onAudioTrackIndexChange(int index)
{
    if (index < 0 || index >= audioTrackLanguages.size())
        return;
    m_pendingAudioTrackLanguage = audioTrackLanguages.at(index).code;
    // Written at once and not through save(), which does not look at the audio-track copies.
    Config::instance()->setSettingsAudiotrackLanguage(m_pendingAudioTrackLanguage);
}

void DownloadSetting::onMaxDownloadTasksIndexChange(int index)
{
    if (index < 0 || index >= kTaskChoices)
        return;
    m_pendingMaxTasks = index + 1;
    save();
}

void DownloadSetting::onFilterDuplicateFileCheckToggled(bool checked)
{
    m_pendingFilterDuplicate = checked;
    save();
}

// The option has no saved and pending copy, so save() and isChanged() know nothing of it; Config
// holds its only state besides the box.
void DownloadSetting::onSkipDownloaded(bool checked)
{
    Config::instance()->setSkipDownloadedNew(checked);
}

void DownloadSetting::onSkipDownloadedChange()
{
    // Without the blocker setChecked() would run onSkipDownloaded(), which would write the value
    // back to the Config that has just reported it.
    const QSignalBlocker blocker(m_ui->skip_box);
    m_ui->skip_box->setChecked(Config::instance()->isSkipDownloadedNew());
}

void DownloadSetting::onResumeDownload(bool checked)
{
    Config::instance()->setResumeDownload(checked);
}

void DownloadSetting::onChangeLocationBtnClicked()
{
    // The dialog starts at the folder last chosen on this page, which is empty before the first
    // choice. An empty answer means cancelled or refused, and the earlier folder then stays.
    const QString answer = FolderChooser::choose(this, tr("Select Save Location"), m_chosenFolder);
    if (answer.isEmpty())
        return;
    m_chosenFolder = QDir::toNativeSeparators(answer);
    // The field gets a shortened text, so the full path must be taken from m_chosenFolder and not
    // read back from the field.
    m_ui->downloadEdit->setText(elideTextMiddle(m_chosenFolder, m_ui->downloadEdit->font(), 380));
    QTimer::singleShot(kRepaintDelayMs, this, [this] { m_ui->downloadEdit->update(); });
    StoragePath::instance()->setGlobalLocation(m_chosenFolder);
}

void DownloadSetting::onLycFormatIndexChange(int index)
{
    if (index < 0 || index >= kLyricsFormats)
        return;
    // The row's text is itself the value to store, and it goes into the same two format copies
    // that the preset selector uses. They are equal again before save() runs, so save() writes
    // only other values that still differ.
    m_pendingFormat = m_ui->lycFormat->currentText();
    if (m_savedFormat != m_pendingFormat) {
        Config::instance()->setSettingsDownloadFormat(m_pendingFormat);
        m_savedFormat = m_pendingFormat;
    }
    save();
}

void DownloadSetting::onSaveLrcLocalToggled(bool checked)
{
    m_pendingLyricsLocal = checked;
    save();
}

void DownloadSetting::onSaveLrcTagToggled(bool checked)
{
    m_pendingLyricsTag = checked;
    save();
}

bool DownloadSetting::isChanged()
{
    // The audio track and the two lyrics options are not compared: their handlers store each
    // change at once, so no unsaved choice of theirs is waiting.
    return m_savedFormat != m_pendingFormat || m_savedQuality != m_pendingQuality
           || m_savedSubtitlesOn != m_pendingSubtitlesOn || m_savedSubtitleLanguage != m_pendingSubtitleLanguage
           || m_savedMaxTasks != m_pendingMaxTasks || m_savedFilterDuplicate != m_pendingFilterDuplicate;
}

// Compares each pair on its own and then makes the saved copy equal to the pending one, so a
// second call in a row writes nothing. A handler calls it for one change, but other pairs that
// still differ are written too.
void DownloadSetting::save()
{
    Config *config = Config::instance();
    if (m_savedFormat != m_pendingFormat) {
        config->setSettingsDownloadFormat(m_pendingFormat);
        m_savedFormat = m_pendingFormat;
    }
    if (m_savedQuality != m_pendingQuality) {
        config->setSettingsDownloadQuality(m_pendingQuality);
        m_savedQuality = m_pendingQuality;
        GAnalytics::instance()->sendEvent(QStringLiteral("set_dl_preset"));
    }
    if (m_savedSubtitlesOn != m_pendingSubtitlesOn) {
        config->setDownloadSubtitlesOn(m_pendingSubtitlesOn);
        m_savedSubtitlesOn = m_pendingSubtitlesOn;
    }
    if (m_savedSubtitleLanguage != m_pendingSubtitleLanguage) {
        config->setSettingsSubtitleLanguage(m_pendingSubtitleLanguage);
        m_savedSubtitleLanguage = m_pendingSubtitleLanguage;
    }
    if (m_savedMaxTasks != m_pendingMaxTasks) {
        config->setSettingsMaxDownloadTasks(m_pendingMaxTasks);
        m_savedMaxTasks = m_pendingMaxTasks;
        // The engine is told only when the count changes. Opening the page sends it nothing,
        // because load() makes both copies equal.
        Zarovudoridera::instance()->setDownloadTask(m_pendingMaxTasks);
    }
    if (m_savedFilterDuplicate != m_pendingFilterDuplicate) {
        m_savedFilterDuplicate = m_pendingFilterDuplicate;
        config->setFilterDuplicateFile(m_pendingFilterDuplicate);
    }
    if (m_savedLyricsLocal != m_pendingLyricsLocal) {
        m_savedLyricsLocal = m_pendingLyricsLocal;
        config->setSaveLyricsLocal(m_pendingLyricsLocal);
    }
    if (m_savedLyricsTag != m_pendingLyricsTag) {
        m_savedLyricsTag = m_pendingLyricsTag;
        config->setSaveLyricsTag(m_pendingLyricsTag);
    }
}

void DownloadSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The new language's text can be longer or shorter, so the button is resized after the
        // texts are set.
        m_ui->changeBtn->adjustSize();
        return;
    }
    QWidget::changeEvent(event);
}
