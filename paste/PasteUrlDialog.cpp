/*
 * Takes pasted text, splits it into single addresses and playlists, and starts a download for
 * each. The combos write their choices both to fields and to Config, and onDownloadClicked() draws
 * on both: media type, quality and audio track come from fields, subtitle language and format name
 * from Config. The constructor fills the controls while m_ready is false, so that setting them up
 * does not overwrite stored format or quality choices. Playlists go to PasteCommon::addLoad();
 * single addresses get a library item first and then a parse request that carries the item's
 * insert_time in its key.
 */
#include "paste/PasteUrlDialog.h"

#include "ui_PasteUrlDialog.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/FileHelpers.h"
#include "app/StoragePath.h"
#include "app/SystemServices.h"
#include "app/TextHelpers.h"
#include "app/UrlHelpers.h"
#include "dialogs/DialogForms.h"
#include "dialogs/DiskFullDialog.h"
#include "engine/DataManage.h"
#include "paste/PasteCommon.h"
#include "paste/PlaylistBox.h"
#include "store/Config.h"
#include "store/LanguageTable.h"
#include "widgets/BubbleTipsWidget.h"

#include <QDebug>
#include <QEvent>
#include <QJsonObject>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr int kDragZone = 596;
// For this long after construction, format, quality and subtitle language changes take effect in
// the dialog but are not stored.
constexpr int kReadyDelayMs = 100;

QString comboSheet(const QString &name)
{
    // A single arg() call replaces every %1, so all rules are tied to the one combo with that
    // object name.
    return QStringLiteral(
               "QComboBox#%1 { background-color: #F1F4F8; color: #101417; border-radius: 4px; padding-left: 12px; "
               "font-size: 14px;  font-weight: 460;line-height:20px;} QComboBox#%1::drop-down { border-width: 0px; "
               "border-image:url(:/image/paste_url/dropdown.png);width: 16px;height:16px; margin-right: 6px; "
               "margin-top : 6px; } QComboBox#%1 QListView { background-color: #FFF; border:1px solid #DEE3EF; "
               "font-size: 14px; border-radius: 4px; margin: 5px 0 0 0;} QComboBox#%1 QListView::item { height: "
               "28px; padding: 0 15px 0 9px; color: #101417; border-top-left-radius: 4px; border-top-right-radius: "
               "4px; border-bottom: 1px solid rgba(0,0,0,0.05); } QComboBox#%1 QListView::item:selected { "
               "background-color: #F1F4F8;}")
        .arg(name);
}

QJsonObject qualityRow(const QString &name, const char *value)
{
    // The value is kept as text because qualityValueAt() reads it through toString(); a JSON
    // number would come out as 0.
    return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("value"), QLatin1String(value)}};
}

// The fixed format table; only the word "Best" is translated.
QJsonArray formatTable()
{
    const QJsonArray mp3{qualityRow(QStringLiteral("320k"), "320"), qualityRow(QStringLiteral("192k"), "192"),
                         qualityRow(QStringLiteral("128k"), "128")};
    // The rows run from largest to smallest. pickQualityRow() falls back to the first row within
    // its limit, so this order makes the fallback the largest size.
    const QJsonArray mp4{qualityRow(PasteUrlDialog::tr("Best"), "8640"),
                         qualityRow(QStringLiteral("8K"), "4320"),
                         qualityRow(QStringLiteral("4K"), "2160"),
                         qualityRow(QStringLiteral("2K"), "1440"),
                         qualityRow(QStringLiteral("1080p (HD)"), "1080"),
                         qualityRow(QStringLiteral("720p (HD)"), "720"),
                         qualityRow(QStringLiteral("480p"), "480"),
                         qualityRow(QStringLiteral("360p"), "360"),
                         qualityRow(QStringLiteral("240p"), "240")};
    return QJsonArray{
        QJsonObject{{QStringLiteral("name"), QStringLiteral("MP3")}, {QStringLiteral("type"), QStringLiteral("audio")},
                    {QStringLiteral("quality"), mp3}},
        QJsonObject{{QStringLiteral("name"), QStringLiteral("MP4")}, {QStringLiteral("type"), QStringLiteral("video")},
                    {QStringLiteral("quality"), mp4}}};
}

} // namespace

// True from construction to destruction, whether or not the window is visible.
bool PasteUrlDialog::s_showing = false;

PasteUrlDialog::PasteUrlDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::PasteUrlDialog())
{
    // Joined with the existing flags, since setWindowFlags() replaces the whole set.
    setWindowFlags(windowFlags() | Qt::Popup);
    DialogForms::build(this, m_ui, kDragZone, 8);
    setTitle(tr("Parse URL"));
    moveToCenter(false);
    baseMainFrame->setStyleSheet(QStringLiteral("QFrame#baseMainFrame{ background: #FFFFFF;}"));

    const QString appName = AppInfo::instance()->appName();
    if (appName == QLatin1String("Wexalo"))
        m_ui->widget_9->hide();
    m_ui->parseLocationBtn->setStyleSheet(
        QStringLiteral("border-radius: 4px;font-size: 14px;padding: 0 10px;color:%1")
            .arg(AppColor::instance()->appAccentText()));
    s_showing = true;

    Config *config = Config::instance();
    // Subtitle language: the stored code, else the system's language when
    // the table has it, else English.
    const QString storedLang = config->getPasteurlLang();
    QString lang = storedLang;
    if (lang.isEmpty()) {
        bool found = false;
        lang = subtitleLanguages.codeForLanguage(QLocale::system().language(), &found);
        if (found)
            qDebug() << "[SystemLocaleLanguage]" << lang;
    }
    m_ui->parseSubtitlesLangCombo->addItems(subtitleLanguages.displayNames());
    int subtitleRow = 0;
    // Row 0 stays selected when the table lacks the code.
    for (int i = 0; i < subtitleLanguages.size(); ++i) {
        if (subtitleLanguages.at(i).code == lang)
            subtitleRow = i;
    }
    m_ui->audioTrackCombo->addItems(audioTrackLanguages.displayNames());
    const QString trackCode = config->getSettingsPasteAudiotrackLanguage();
    int trackRow = 0;
    for (int i = 0; i < audioTrackLanguages.size(); ++i) {
        if (audioTrackLanguages.at(i).code == trackCode)
            trackRow = i;
    }
    // Row 0 stands for no particular track. It is kept as an empty name, which onDownloadClicked()
    // takes to mean that nothing is added to the request key.
    m_audioTrackName = trackRow == 0 ? QString() : audioTrackLanguages.at(trackRow).name;
    // Both selections are made before the signals are connected. onAudioTrackIndexChange() has no
    // m_ready check, so connecting first would make it write to Config while the dialog is still
    // being built.
    m_ui->parseSubtitlesLangCombo->setCurrentIndex(subtitleRow);
    m_ui->audioTrackCombo->setCurrentIndex(trackRow);
    // Stored at once, because onDownloadClicked() reads the language from Config and not from the
    // combo. Without this, a user who never touched the combo would download with an empty
    // language code.
    if (storedLang.isEmpty())
        config->setPasteurlLang(subtitleLanguages.at(subtitleRow).code);

    // Config keeps the negative setting, so it is inverted here and again in
    // onParseAutoCheckToggled().
    m_ui->parseAutoCheck->setChecked(!config->isPasteurlNoAutoClipboard());
    m_saveFolder = StoragePath::instance()->currentLocationNative();
    setLocationText(m_saveFolder);

    connect(m_ui->parseDownloadBtn, &QPushButton::clicked, this, &PasteUrlDialog::onDownloadClicked);
    connect(m_ui->parseFormatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onFormatIndexChange);
    connect(m_ui->parseQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onQualityIndexChange);
    connect(m_ui->audioTrackCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onAudioTrackIndexChange);
    connect(m_ui->parseSubtitlesLangCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PasteUrlDialog::onSubtitlesLangIndexChange);
    connect(m_ui->parseLocationBtn, &QPushButton::clicked, this, &PasteUrlDialog::onLocationBtnClicked);
    connect(m_ui->parseUrlTextEdit, &QTextEdit::textChanged, this, &PasteUrlDialog::onUrlTextEditChanged);
    connect(m_ui->parseAutoCheck, &QPushButton::toggled, this, &PasteUrlDialog::onParseAutoCheckToggled);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &PasteUrlDialog::onClose);
    m_ui->parseSubtitlesCheckLabel->installEventFilter(this);
    m_ui->parseAutoCheckLabel->installEventFilter(this);

    // Comes after the connections: filling the format combo is what runs onFormatIndexChange(),
    // which in turn sets the media type, the quality rows and the quality value.
    setFormats(formatTable());
    // No text change has been reported yet, so the button's first state is set by hand: empty text
    // disables Download.
    onUrlTextEditChanged();
    // Bound to the dialog: never fires after it is gone.
    QTimer::singleShot(kReadyDelayMs, this, [this] { m_ready = true; });

    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("paste_url_popup"),
                                      QStringLiteral("file_type"), config->getPasteurlFormat().toUpper());

    m_ui->parseDownloadBtn->setStyleSheet(
        QStringLiteral("QPushButton#parseDownloadBtn {background: %1; border-radius: 6px; padding: 12 24px; "
                       "font-size: 20px; font-weight: 460; line-height: 22px; color: %2; } "
                       "QPushButton#parseDownloadBtn:disabled {background: %3; color: %4; }")
            .arg(AppColor::accent(), AppColor::instance()->appButtonText(), AppColor::instance()->appButtonDisabled(),
                 AppColor::instance()->appButtonDisabledText()));
    // The casts give the braced list a single element type, whatever combo classes the form uses.
    // The object name must be the one in the sheet's selector, so it is taken from the widget
    // itself.
    for (QComboBox *combo : {static_cast<QComboBox *>(m_ui->parseFormatCombo),
                             static_cast<QComboBox *>(m_ui->parseQualityCombo),
                             static_cast<QComboBox *>(m_ui->parseSubtitlesLangCombo),
                             static_cast<QComboBox *>(m_ui->audioTrackCombo)})
        combo->setStyleSheet(comboSheet(combo->objectName()));

    // The tip lives on the parent's parent when there is one, else on the
    // dialog, and is deleted with the dialog either way.
    QWidget *tipParent = parent && parent->parentWidget() ? parent->parentWidget() : this;
    m_qualityTip = new BubbleTipsWidget(tipParent, false);
    m_qualityTip->setAnchorWidget(m_ui->help_btn);
    m_qualityTip->setArrowPosition(2, 0.46);
    m_qualityTip->setText(
        tr("If the selected quality is unavailable, files will be saved in the most similar quality present."),
        QColor(255, 255, 255, 255), false);
    m_qualityTip->setTextWidth(288);

    if (appName == QLatin1String("Wexalo") || appName == QLatin1String("Nimbrel"))
        m_ui->widget_2->hide();
}

PasteUrlDialog::~PasteUrlDialog()
{
    s_showing = false;
    // A tip whose parent is the dialog goes with the dialog's other children. One placed on
    // another widget would outlive the dialog, so it is deleted here.
    if (m_qualityTip && m_qualityTip->parent() != this)
        delete m_qualityTip.data();
    delete m_ui;
}

void PasteUrlDialog::setUrlText(QString text)
{
    // This raises textChanged, so onUrlTextEditChanged() checks the new text and sets the Download
    // button.
    m_ui->parseUrlTextEdit->setPlainText(text);
}

void PasteUrlDialog::setPastePos(QPoint pos)
{
    // Used when playlists are handed to PasteCommon::addLoad().
    m_pastePos = pos;
}

void PasteUrlDialog::setSourceKind(QString kind)
{
    m_sourceKind = kind;
    updateHeightForSource();
}

void PasteUrlDialog::updateHeightForSource()
{
    const bool instagram = m_sourceKind == QLatin1String("instagram");
    m_ui->optionsWidget->setVisible(!instagram);
    // The shadow margin is subtracted for top and bottom: with a margin of 10 the height is 520,
    // or 327 for Instagram.
    resize(width(), (instagram ? 347 : 540) - 2 * droppedShadowMargin());
}

void PasteUrlDialog::setTitleText(QString text)
{
    setTitle(text);
    m_ui->parseTipsLabel->setText(text);
}

void PasteUrlDialog::setSourceLink(QString, QString link)
{
    m_sourceLink = link;
}

void PasteUrlDialog::setAdultLink(bool adult)
{
    m_adultLink = adult;
}

void PasteUrlDialog::setUrlPlaceholder(QString text)
{
    m_ui->parseUrlTextEdit->setPlaceholderText(text);
}

void PasteUrlDialog::setLocationTitleHidden(bool hidden)
{
    m_ui->label_4->setVisible(!hidden);
}

void PasteUrlDialog::setSubtitlesTitleHidden(bool hidden)
{
    m_ui->parseSubtitlesCheckLabel->setVisible(!hidden);
}

void PasteUrlDialog::onClose()
{
    reject();
}

void PasteUrlDialog::onParseAutoCheckToggled(bool checked)
{
    Config::instance()->setPasteurlNoAutoClipboard(!checked);
}

void PasteUrlDialog::onParseSubtitlesCheckToggled(bool checked)
{
    Config::instance()->setPasteurlNoSubtitles(!checked);
}

void PasteUrlDialog::onNoticeLinkClicked()
{
    PasteCommon::openNotice(m_adultLink, m_sourceLink);
    close();
}

void PasteUrlDialog::onSubtitlesLangIndexChange(int index)
{
    // The combo was filled from the same table, so its row is also the table index.
    if (m_ready)
        Config::instance()->setPasteurlLang(subtitleLanguages.at(index).code);
}

void PasteUrlDialog::onAudioTrackIndexChange(int index)
{
    // Stored at once, unlike the other choices.
    const QString code = audioTrackLanguages.at(index).code;
    Config::instance()->setSettingsPasteAudiotrackLanguage(code);
    const int row = audioTrackLanguages.indexOfCode(code);
    // Row 0 and a code that is not found both give the empty name, which means no particular
    // track.
    m_audioTrackName = row > 0 ? audioTrackLanguages.at(row).name : QString();
}

void PasteUrlDialog::setFormats(QJsonArray formatList)
{
    m_formats = formatList;
    m_ui->parseFormatCombo->clear();
    // Read before the first addItem(), which selects row 0 and runs onFormatIndexChange(). Once
    // m_ready is set, that slot stores the name of row 0, and a later read would return it instead
    // of the user's choice. With MP4 stored, MP3 is selected for a moment and the last call moves
    // on to MP4.
    const QString stored = Config::instance()->getPasteurlFormat();
    int selected = 0;
    for (int i = 0; i < m_formats.size(); ++i) {
        const QString name = m_formats.at(i).toObject().value(QStringLiteral("name")).toString();
        m_ui->parseFormatCombo->addItem(name);
        if (name == stored)
            selected = i;
    }
    m_ui->parseFormatCombo->setCurrentIndex(selected);
}

void PasteUrlDialog::onFormatIndexChange(int index)
{
    const bool found = index >= 0 && index < m_formats.size();
    if (!found) {
        PasteCommon::listQualities(m_ui->parseQualityCombo, QJsonArray());
        return;
    }
    const QJsonObject format = m_formats.at(index).toObject();
    const QString name = format.value(QStringLiteral("name")).toString();
    // The m_ready check keeps the passing selection of row 0 during construction from replacing
    // the stored format.
    if (m_ready && name != Config::instance()->getPasteurlFormat())
        Config::instance()->setPasteurlFormat(name);
    m_qualities = format.value(QStringLiteral("quality")).toArray();
    // A type that is not known gives 0, and the previous media type is kept.
    if (const int type = PasteCommon::mediaTypeOf(format))
        m_mediaType = type;
    PasteCommon::listQualities(m_ui->parseQualityCombo, m_qualities);
    // The stored quality when this format has it, else the first row up to
    // the largest size; switching formats never changes the stored one.
    const int stored = Config::instance()->getPasteurlQuality().toInt();
    // A stored 192 picks row 1 of MP3. After a switch to MP4 no value equals 192, so the first
    // row, 8640, is taken because it is within the limit. Back on MP3, row 1 is found again, as
    // the stored value was left alone. An empty setting reads as 0 and also ends on the first row.
    m_qualityIndex = PasteCommon::pickQualityRow(m_qualities, stored, 8640);
    // The fields are set here because listQualities() leaves the combo on row 0 with its signals
    // held. If row 0 is the pick, the call below changes nothing and onQualityIndexChange() does
    // not run. Where it does run, it stores the picked value once m_ready is set only if the row
    // differs from the one shown.
    if (m_qualityIndex != -1) {
        m_lastQualityIndex = m_qualityIndex;
        m_qualityValue = PasteCommon::qualityValueAt(m_qualities, m_qualityIndex);
    }
    m_ui->parseQualityCombo->setCurrentIndex(m_qualityIndex);
}

void PasteUrlDialog::onQualityIndexChange(int index)
{
    // A row outside the table has been put back by takeQualityRow(), so there is nothing to store.
    if (!PasteCommon::takeQualityRow(m_ui->parseQualityCombo, m_qualities, index, m_lastQualityIndex,
                                     m_qualityValue))
        return;
    if (m_ready)
        Config::instance()->setPasteurlQuality(
            m_qualities.at(index).toObject().value(QStringLiteral("value")).toString());
}

void PasteUrlDialog::onUrlTextEditChanged()
{
    const QString text = m_ui->parseUrlTextEdit->toPlainText();
    if (text.isEmpty()) {
        m_ui->parseDownloadBtn->setEnabled(false);
        m_ui->parseNoticeLink_1->setText(QString());
        return;
    }
    QString listUrl;
    const QStringList urls = extractDownloadUrls(text, &listUrl);
    // Either kind of result is enough: text that holds just a list address gives no single URLs
    // but still enables Download.
    if (!urls.isEmpty() || !listUrl.isEmpty()) {
        m_ui->parseDownloadBtn->setEnabled(true);
        m_ui->parseNoticeLink_1->setText(QString());
    } else {
        m_ui->parseDownloadBtn->setEnabled(false);
        m_ui->parseNoticeLink_1->setText(tr("No valid URL"));
        m_ui->parseNoticeLink_1->setStyleSheet(
            QStringLiteral("font-size: 12px; font-weight: 400; color: #DC0000;line-height: 18px;"));
    }
}

void PasteUrlDialog::setLocationText(QString folder)
{
    PasteCommon::showFolder(m_ui->parseLocationEdit, folder);
}

void PasteUrlDialog::onLocationBtnClicked()
{
    PasteCommon::changeSaveFolder(this, tr("Select Save Location"), m_ui->parseLocationEdit, m_saveFolder);
}

void PasteUrlDialog::splitUrls(QString text, QStringList &singleUrls, QStringList &playlistUrls)
{
    QStringList clips;
    // Listed, parsed and downloaded in the order pasted, not the text
    // order the split gives.
    singleUrls = inTextOrder(classifyUrls(text, &playlistUrls, &clips), text);
    // Without clips there is no question to ask, and the dialog stays open for the caller to
    // close.
    if (clips.isEmpty())
        return;
    clips.removeDuplicates();
    // The paste dialog closes before the question shows.
    accept();
    // The box has no parent, since this dialog has just been hidden. It shows an address when
    // there is exactly one clip; for several it gets an empty string, and the one answer applies
    // to them all.
    PlaylistBox box(nullptr);
    box.setUrl(clips.size() == 1 ? clips.first() : QString());
    const int answer = box.exec();
    for (const QString &clip : qAsConst(clips)) {
        // Answer 1 marks each clip as a playlist by adding a parameter to its address. Any other
        // result of the box keeps the clips as single addresses.
        if (answer == 1)
            playlistUrls.append(clip + QStringLiteral("&QuorvaneList=1"));
        else
            singleUrls.append(clip);
    }
    // Clips were appended at the end and have to be put back in place. With A, clip C and B pasted
    // in that order, the list is A, B, C at this point and A, C, B afterwards.
    singleUrls = inTextOrder(singleUrls, text);
}

void PasteUrlDialog::onDownloadClicked()
{
    qDebug() << "Download ";
    QString folder = StoragePath::storagePath();
    // A folder that differs from the default is created before anything is saved to it, and the
    // normalised form goes into the items and requests.
    if (m_saveFolder != folder) {
        makePath(m_saveFolder);
        folder = normalizeDirPath(m_saveFolder);
    }
    // Line breaks and runs of blanks become single spaces, so text made up of white space alone
    // ends here as empty.
    const QString text = m_ui->parseUrlTextEdit->toPlainText().simplified();
    if (text.isEmpty())
        return;

    Config *config = Config::instance();
    // The warning is passed over while another one is showing or when the user has turned it off;
    // in both cases the download goes on.
    if (!DiskFullDialog::isShowing() && !hasEnoughDiskSpace(folder) && !config->isDiskFullNeverShow()) {
        DiskFullDialog warning(nullptr);
        // Accepting leads to the settings page and starts nothing. Any other answer continues with
        // the download in spite of the low space.
        if (warning.exec() == QDialog::Accepted) {
            emit sShowSettingPage();
            reject();
            return;
        }
    }

    QStringList singles;
    QStringList playlists;
    splitUrls(text, singles, playlists);
    if (singles.isEmpty() && playlists.isEmpty())
        return;

    // A short link names the video by its path; the watch address by "v=".
    for (QString &url : singles)
        url = expandYouTubeShortLink(url);

    const PasteCommon::MediaValues media = PasteCommon::mediaValues(m_mediaType);
    qDebug("[Download] %d %d", m_qualityValue, 0);

    // "none" leaves both subtitle values empty; any other stored code is passed on as it is.
    const QString lang = config->getPasteurlLang();
    QString subtitleLang;
    QString subtitleFormat;
    if (lang != QLatin1String("none")) {
        qDebug() << "Download format";
        subtitleLang = lang;
        // Video gets vtt subtitles, and the other media types get lrc.
        subtitleFormat = m_mediaType == 1 ? QStringLiteral("vtt") : QStringLiteral("lrc");
        qDebug() << "Download lang:" << subtitleLang << " format: " << subtitleFormat;
    }

    const QString format = config->getPasteurlFormat();
    // The second argument is true for the first playlist and false for those after it.
    for (int i = 0; i < playlists.size(); ++i)
        PasteCommon::addLoad(playlists.at(i), i == 0, m_pastePos, m_qualityValue, format);

    // Must follow the short link expansion: a short link and the watch address of the same video
    // are different strings until then, and the video would be requested twice.
    singles.removeDuplicates();
    // With playlists alone the work has already been handed over, so the dialog closes here
    // without a ball.
    if (singles.isEmpty()) {
        accept();
        return;
    }
    DataManage *manager = DataManage::instance();
    for (const QString &url : qAsConst(singles)) {
        if (url.isEmpty())
            continue;
        const LibraryItemPtr item = manager->insertLibrary(QString(), QString(), m_qualityValue, 0, 0, url, 0,
                                                           QString(), QString(), url, media.ext, folder, media.bits, 1,
                                                           QString(), false, QString());
        if (!item) {
            // Without an item the downloading page would list nothing.
            qWarning() << "[Download] no library item for" << url;
            continue;
        }
        // The item is announced before its parse request is handed over, so directly connected
        // listeners know it by then.
        emit manager->sInsertLibraryItem(item);
        QString key = QString::number(item->insert_time);
        if (m_audioTrackName.isEmpty()) {
            GAnalytics::instance()->sendEvent(QStringLiteral("dl_original_audio"));
        } else {
            // The track travels inside the key: an insert_time of 1234 and a track named X give
            // "1234#audiotrack:X". Without a track the key is the plain number.
            key += QStringLiteral("#audiotrack:") + m_audioTrackName;
            GAnalytics::instance()->sendEvent(QStringLiteral("dl_other_audio"));
        }
        PasteCommon::parseUrl(media.engineKind, url, m_qualityValue, subtitleFormat, subtitleLang, folder, key);
    }
    PasteCommon::flyBall();
    accept();
    qDebug() << "Parse Window end";
}

bool PasteUrlDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the label acts like the check box itself, and the toggle then stores the setting
    // through onParseAutoCheckToggled().
    if (watched == m_ui->parseAutoCheckLabel && event->type() == QEvent::MouseButtonPress)
        m_ui->parseAutoCheck->toggle();
    return BaseDialog::eventFilter(watched, event);
}

void PasteUrlDialog::resizeEvent(QResizeEvent *event)
{
    // The button keeps its distance from the right edge at every size: in a window 640 wide its
    // left side is at 565.
    m_ui->closeBtn->move(width() - 75, 15);
    BaseDialog::resizeEvent(event);
    // The form lays its panel over the button; where the panel fills the
    // window (no shadow band) it would take the button's presses.
    m_ui->closeBtn->raise();
}
