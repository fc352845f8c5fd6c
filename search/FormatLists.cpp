/*
 * Turns the JSON lists of a parse reply into format rows and drop-down entries, and the checked
 * row back into the JSON of a download request. The two row builders share one BuildState: each
 * row's button joins its group, and the first row to claim the default check keeps it, so the
 * order in which a caller builds the columns matters when preferMp4 is false. The group must be
 * set before either builder runs, and the tracks drop-down before addAudioRows gets a non-empty
 * list. Afterwards checkedRow finds the chosen row and downloadInfo reads its type, quality and
 * links.
 */
#include "search/FormatLists.h"

#include "account/GAnalytics.h"
#include "app/JsonHelpers.h"
#include "app/StoragePath.h"
#include "search/SearchListItemAudioWd.h"
#include "search/SearchListItemQualityWd.h"
#include "search/SearchListItemVideoWd.h"
#include "search/SearchRowHooks.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColor>
#include <QImage>
#include <QComboBox>
#include <QJsonDocument>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace FormatLists {

// Serves as visible text, as user data and as the value fillSubtitleCombo compares with the
// remembered language, so another spelling would no longer match a remembered "None".
const char kNone[] = "None";
const char kOriginalAudio[] = "Original Audio";

namespace {

// The column must already have a layout. The row is created as the column's child and is deleted
// with it. lastButton is overwritten on each call, so it ends up as the button of the last row
// built in either column.
SearchListItemQualityWd *addRow(QWidget *column, BuildState &state)
{
    auto *row = new SearchListItemQualityWd(column);
    column->layout()->addWidget(row);
    state.group->addButton(row->getButton());
    state.lastButton = row->getButton();
    return row;
}

// The first call wins. defaultChecked lives in the state that both columns share, so later calls
// from the other column do nothing either.
void checkFirst(SearchListItemQualityWd *row, BuildState &state)
{
    if (state.defaultChecked)
        return;
    row->getButton()->setChecked(true);
    state.defaultChecked = true;
    state.defaultRow = row;
}

// A missing key or a value that is not a string gives an empty text; a number is not converted.
QString text(const QJsonObject &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

} // namespace

bool isLoginCode(const QString &code)
{
    return code == QLatin1String("10003") || code == QLatin1String("100032");
}

// The other entries keep their order: French, English, German becomes English, French, German.
// Without an English entry the index stays -1, the second loop skips nothing and the list comes
// back unchanged.
QJsonArray englishFirst(const QJsonArray &subtitles)
{
    QJsonArray sorted;
    int english = -1;
    for (int i = 0; i < subtitles.size(); ++i) {
        if (text(subtitles.at(i).toObject(), "showname").toLower() == QLatin1String("english")) {
            english = i;
            sorted.append(subtitles.at(i));
            break;
        }
    }
    for (int i = 0; i < subtitles.size(); ++i) {
        if (i != english)
            sorted.append(subtitles.at(i));
    }
    return sorted;
}

void fillSubtitleCombo(QComboBox *combo, const QJsonArray &subtitles, const QString &remembered,
                       bool unsetMeansNone)
{
    combo->clear();
    combo->addItem(QLatin1String(kNone), QLatin1String(kNone));
    int matched = -1;
    int english = -1;
    for (int i = 0; i < subtitles.size(); ++i) {
        const QJsonObject entry = subtitles.at(i).toObject();
        const QString abbr = text(entry, "abbr");
        combo->addItem(text(entry, "showname"), abbr);
        // Entry 0 is "None", so subtitle i sits at entry i + 1.
        combo->setItemData(i + 1, text(entry, "url"), kSubtitleUrlRole);
        if (abbr.toLower() == remembered.toLower())
            matched = i + 1;
        if (abbr.toLower() == QLatin1String("en"))
            english = i + 1;
    }
    // With fr, en, de in the list, a remembered "DE" gives matched = 3, which goes before english
    // = 2; a remembered "it" matches nothing and gives 2.
    int current = 1;
    if (remembered == QLatin1String(kNone) || (unsetMeansNone && remembered.isEmpty()))
        current = 0;
    else if (matched >= 0)
        current = matched;
    else if (english >= 0)
        current = english;
    combo->setCurrentIndex(current);
}

// One video with sound, or with a separate audio link, is enough for false. An empty video list
// gives false as well, before the loop.
bool withoutSound(const QJsonArray &audios, const QJsonArray &videos)
{
    if (!audios.isEmpty() || videos.isEmpty())
        return false;
    for (const QJsonValue &value : videos) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("audio_exist")).toBool() || !text(entry, "orgin_audio_url").isEmpty())
            return false;
    }
    return true;
}

void addAudioRows(QWidget *column, const QJsonArray &audios, const QString &rememberedTrack, BuildState &state)
{
    // The cast is unchecked, so the column must really have a QVBoxLayout; a plain QLayout has no
    // addSpacerItem.
    auto *layout = static_cast<QVBoxLayout *>(column->layout());
    layout->addWidget(new SearchListItemAudioWd(column));

    if (audios.isEmpty()) {
        // The engine offered no audio: conversions of the page's video,
        // which the batch worker produces from the page address.
        for (const QString &quality : {QStringLiteral("320k"), QStringLiteral("128k")}) {
            SearchListItemQualityWd *row = addRow(column, state);
            row->setSize(QStringLiteral("--"));
            row->setExt(QStringLiteral("mp3"));
            row->setQuality(1, quality == QLatin1String("320k"), quality);
            row->setUrl(QString());
            // With preferMp4 the audio rows leave the default check free for the first video row.
            if (!state.preferMp4)
                checkFirst(row, state);
        }
        layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
        // The tracks drop-down and trackNames have not been touched here and keep what they held
        // before the call.
        return;
    }

    QComboBox *tracks = state.tracks;
    tracks->clear();
    // The general entry takes index 0 for now, so named tracks count from position 1. Whether it
    // stays is known only after the loop.
    tracks->addItem(QLatin1String(kOriginalAudio), QLatin1String(kOriginalAudio));
    int position = 1;
    int preferredIndex = -1;
    int ownTrackIndex = 0;
    bool ownTrackFound = false;
    state.trackNames.clear();
    bool m4aShown = false;

    for (const QJsonValue &value : audios) {
        const QJsonObject entry = value.toObject();
        const QString ext = text(entry, "ext");
        const QString url = text(entry, "url");
        const QString track = text(entry, "format_note");
        // Tracks are collected before repeated m4a entries are skipped below; the other way round,
        // only the first m4a entry's track would reach the drop-down.
        if (!track.isEmpty()) {
            state.trackNames << track;
            tracks->addItem(track, track);
            tracks->setItemData(position, url, kTrackLinkRole);
            // A substring is enough, and when several tracks match, the last one is taken.
            if (!rememberedTrack.isEmpty() && track.contains(rememberedTrack, Qt::CaseInsensitive))
                preferredIndex = position;
            if (track.contains(QLatin1String("original"), Qt::CaseInsensitive)) {
                ownTrackFound = true;
                ownTrackIndex = position;
            }
            ++position;
        }
        // The tracks of one stream come as repeated m4a entries: one row.
        const bool isM4a = ext.compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0;
        if (isM4a && m4aShown)
            continue;
        m4aShown = m4aShown || isM4a;
        SearchListItemQualityWd *row = addRow(column, state);
        row->setExt(ext);
        row->setSize(text(entry, "fileSize"));
        row->setQuality(1, entry.value(QStringLiteral("hd")).toBool(), text(entry, "formatNote"));
        row->setUrl(url);
        if (!state.preferMp4)
            checkFirst(row, state);
    }
    // A track that calls itself original makes the general entry redundant, and removing entry 0
    // moves the others up by one. With "French" at 1 and "English original" at 2, a remembered
    // "french" goes from 1 to 0 and ownTrackIndex from 2 to 1.
    if (ownTrackFound) {
        tracks->removeItem(0);
        if (preferredIndex >= 0)
            --preferredIndex;
        --ownTrackIndex;
    }
    // The remembered track goes before the original one. If no track is marked original,
    // ownTrackIndex is still 0, which is the general entry.
    if (preferredIndex >= 0)
        tracks->setCurrentIndex(preferredIndex);
    else if (!state.trackNames.isEmpty())
        tracks->setCurrentIndex(ownTrackIndex);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
}

void addVideoRows(QWidget *column, const QJsonArray &videos, bool withBackups, BuildState &state)
{
    column->layout()->addWidget(new SearchListItemVideoWd(column));
    for (const QJsonValue &value : videos) {
        const QJsonObject entry = value.toObject();
        const bool hasSound = entry.value(QStringLiteral("audio_exist")).toBool();
        SearchListItemQualityWd *row = addRow(column, state);
        row->setExt(text(entry, "ext"));
        row->setQuality(2, entry.value(QStringLiteral("hd")).toBool(), text(entry, "formatNote"));
        row->setSize(text(entry, "fileSize"));
        row->setUrl(text(entry, "url"));
        // downloadInfo takes a non-empty link here as a sign that audio must be fetched
        // separately, so a video with its own sound must leave it empty.
        row->setOriginAudioUrl(hasSound ? QString() : text(entry, "orgin_audio_url"));
        checkFirst(row, state);
        if (withBackups) {
            QStringList backups;
            for (const QJsonValue &standby : entry.value(QStringLiteral("standby_items")).toArray())
                backups << text(standby.toObject(), "url");
            // withoutQueries splits at the same double quote, so the separator must change in both
            // places.
            row->setBkUrls(backups.join(QLatin1Char('"')));
        }
    }
}

// Relies on each button being a direct child of its row. With another widget in between, the cast
// would give null although a button is checked.
SearchListItemQualityWd *checkedRow(const QButtonGroup *group)
{
    if (!group)
        return nullptr;
    for (QAbstractButton *button : group->buttons()) {
        if (button->isChecked())
            return qobject_cast<SearchListItemQualityWd *>(button->parentWidget());
    }
    return nullptr;
}

// Type 1 cuts at the first "k", types 2 and 3 at the first "p", and other types convert the whole
// text. For type 2, "1080p60" gives 1080, while "4K" has no "p" and "4k" is no number, so it gives
// 0.
int qualityNumber(int type, const QString &qualityText)
{
    const QString lower = qualityText.toLower();
    QString number = lower;
    if (type >= 1 && type <= 3) {
        const int cut = lower.indexOf(QLatin1Char(type == 1 ? 'k' : 'p'));
        if (cut >= 0)
            number = lower.left(cut);
    }
    return number.toInt();
}

QJsonObject downloadInfo(const SearchListItemQualityWd *row, const QString &trackLink, const QString &metaText,
                         bool withBackups)
{
    QJsonObject info;
    int type = 0;
    // Without a row the result holds just "bit" 0 and "meta".
    if (row) {
        type = row->getType();
        const int quality = qualityNumber(type, row->getQuality());
        const QString link = row->getUrl();
        if (type == 1) {
            info.insert(QStringLiteral("audio"),
                        QJsonObject{{QStringLiteral("link"), trackLink.isEmpty() ? link : trackLink},
                                    {QStringLiteral("quality"), quality}});
        } else if (type == 2 || type == 3) {
            QJsonObject video{{QStringLiteral("link"), link}, {QStringLiteral("quality"), quality}};
            if (withBackups)
                video.insert(QStringLiteral("bkUrls"), row->getBkUrls());
            info.insert(QStringLiteral("video"), video);
            // A silent video sends both parts, and "bit" becomes 3 even if the row's type is 2.
            // The track link is used only in this case; a video row without a separate audio link
            // ignores it.
            const QString separateAudio = row->getOriginAudioUrl();
            if (!separateAudio.isEmpty()) {
                info.insert(QStringLiteral("audio"),
                            QJsonObject{{QStringLiteral("link"), trackLink.isEmpty() ? separateAudio : trackLink},
                                        {QStringLiteral("quality"), 0}});
                type = 3;
            }
        } else if (type == 4) {
            info.insert(QStringLiteral("image"),
                        QJsonObject{{QStringLiteral("link"), link}, {QStringLiteral("quality"), quality}});
        }
    }
    info.insert(QStringLiteral("bit"), type);
    QJsonObject meta;
    // Text that fails to parse is treated like no text, so the request still carries an object.
    if (!metaText.isEmpty() && parseJsonObject(metaText, meta) != 0)
        meta = QJsonObject();
    info.insert(QStringLiteral("meta"), meta);
    return info;
}

QString metaText(const QJsonObject &data)
{
    if (!data.contains(QStringLiteral("meta")))
        return QString();
    // A "meta" of another kind becomes the text of an empty object, not an empty string.
    return QString::fromUtf8(
        QJsonDocument(data.value(QStringLiteral("meta")).toObject()).toJson(QJsonDocument::Indented));
}

QString currentData(const QComboBox *combo, int role)
{
    if (!combo || combo->count() == 0 || combo->currentIndex() < 0)
        return QString();
    return combo->currentData(role).toString();
}

// data is written only on success; on false the caller's value stays as it was. A null drop-down
// counts as no match.
bool dataOfText(const QComboBox *combo, const QString &text, QString &data)
{
    const int index = combo ? combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (index < 0)
        return false;
    data = combo->itemData(index).toString();
    return true;
}

// Walks objects and arrays recursively and returns a changed copy; the request passed in stays
// intact, and so do the object keys.
QJsonValue withoutQueries(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withoutQueries(it.value());
        return object;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withoutQueries(element));
        return array;
    }
    if (value.isString()) {
        // Backup links are several addresses joined by a double quote.
        QStringList parts = value.toString().split(QLatin1Char('"'));
        // Each part is cut on its own, since one cut at the first "?" of the joined text would
        // drop all later links. A part without "://" is kept whole, so a title like "Why?"
        // survives.
        for (QString &part : parts) {
            const int query = part.indexOf(QLatin1Char('?'));
            if (query >= 0 && part.contains(QLatin1String("://")))
                part = part.left(query);
        }
        return parts.join(QLatin1Char('"'));
    }
    return value;
}

bool chooseSaveFolder(QWidget *parent, const QString &caption, const QString &start, const QString &analyticsId,
                      QString &folder, bool &custom)
{
    const QString chosen = SearchRowHooks::askFolder(parent, caption, start);
    // On cancel nothing is stored and neither folder nor custom is written.
    if (chosen.isEmpty())
        return false;
    folder = chosen + QLatin1Char('/');
    StoragePath::instance()->setGlobalLocation(folder);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_chage_location"),
                                      QStringLiteral("id"), analyticsId);
    // Must come after setGlobalLocation, as it compares with the location reported once the new
    // folder is set. The comparison is on exact text, so the final slash counts.
    custom = folder != StoragePath::instance()->currentLocation(false);
    return true;
}

QPixmap letterboxed(const QPixmap &picture, const QSize &canvas, const QColor &fill)
{
    QPixmap field(canvas);
    field.fill(fill);
    // Also keeps the division below from dividing by zero; the caller then gets the plain filled
    // canvas.
    if (picture.isNull() || picture.height() <= 0)
        return field;
    // A 1280 x 720 picture on a 160 x 120 canvas gets width 1280 * 120 / 720 = 213 and is drawn at
    // x = -26, so both sides are cut. A 300 x 600 one gets width 60 and x = 50, with fill on both
    // sides.
    const int width = picture.width() * canvas.height() / picture.height();
    const QPixmap scaled = picture.scaled(width, canvas.height(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&field);
    painter.drawPixmap((canvas.width() - width) / 2, 0, scaled);
    painter.end();
    return field;
}

QPixmap bannerPlaceholder(const QSize &size, qreal ratio)
{
    const QImage mark(QStringLiteral(":/image/downloading_picture.png"));
    // The pixmap has device pixels but is painted in widget units: size 300 x 60 at ratio 2 gives
    // 600 x 120 pixels, while the drawing below still uses 300 x 60.
    QPixmap canvas(size * ratio);
    canvas.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, and the rounded corners are never painted over.
    canvas.fill(Qt::transparent);
    if (size.isEmpty() || mark.isNull())
        return canvas;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    // The placeholder's ground is the colour along its top edge.
    painter.setBrush(mark.pixelColor(mark.width() / 2, 1));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 6, 6);
    // A mark of 200 x 100 in a 300 x 60 band would be shown at 120 x 60, starting at x = 90.
    const QSize shown = mark.size().scaled(size, Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2), shown),
                      mark);
    return canvas;
}

} // namespace FormatLists
