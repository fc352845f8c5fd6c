/*
 * Keeps one search result read from JSON, together with the state that changes while the program
 * runs. fromJson replaces the result's fields and the check state but leaves the parse reply, the
 * callback id and the repeat mark alone. The callback id must be set before the reply arrives,
 * because onParseUtubedlUrl uses it to pick out, cache and forward this record's reply.
 */
#include "search/ListItemPrivateData.h"

#include "app/JsonHelpers.h"
#include "engine/DataManage.h"

ListItemPrivateData::ListItemPrivateData(const QJsonObject &item, QObject *parent)
    : QObject(parent)
{
    fromJson(item);
}

void ListItemPrivateData::fromJson(const QJsonObject &item)
{
    // A member that is missing or of another kind gives the empty value.
    const auto text = [&item](const char *key) { return item.value(QLatin1String(key)).toString(); };
    m_isParsed = item.value(QLatin1String("isParsed")).toBool();
    m_bit = item.value(QLatin1String("bit")).toInt();
    // Emptied first because they are refilled only for a parsed item; a second call would
    // otherwise keep the previous item's list and link.
    m_downloadInfo = QJsonArray();
    m_downloadUrl.clear();
    if (m_isParsed) {
        const QJsonObject info = item.value(QLatin1String("download_info")).toObject();
        if (m_bit == 4)
            m_downloadInfo = info.value(QLatin1String("images")).toArray();
        else if (m_bit == 2)
            m_downloadInfo = info.value(QLatin1String("videos")).toArray();
        // The last entry of the list supplies the download address. With a "bit" other than 2 or 4
        // the list stays empty, and so does the address.
        if (!m_downloadInfo.isEmpty())
            m_downloadUrl = m_downloadInfo.last().toObject().value(QLatin1String("url")).toString();
    }
    m_title = text("title").simplified();
    m_thumbnail = text("thumbnail");
    m_url = text("url");
    m_format = text("format");
    m_duration = text("duration");
    m_formatNote = text("formatNote");
    m_fileSize = text("fileSize");
    m_ext = text("ext");
    m_searchType = text("searchType");
    m_playlistTitle = text("playlistTitle");
    m_isShort = item.value(QLatin1String("isShort")).toBool();
    m_checked = item.value(QLatin1String("isChecked")).toBool();
}

// An explicit choice detaches the record from select-all, and nothing in this class attaches it
// again. The signal is sent even if the value is unchanged.
void ListItemPrivateData::setChecked(bool checked)
{
    m_checked = checked;
    m_followSelectAll = false;
    emit sChecked(m_checked);
}

bool ListItemPrivateData::isParseResultOk() const
{
    QJsonObject reply;
    if (parseJsonObject(m_parseReply, reply) != 0)
        return false;
    // A missing member, or an error code given as a number, reads as an empty string and so counts
    // as not OK.
    return reply.value(QLatin1String("code")).toObject().value(QLatin1String("error")).toString()
           == QLatin1String("0000");
}

void ListItemPrivateData::resetParseResult(bool keep)
{
    if (!keep)
        m_parseReply.clear();
}

void ListItemPrivateData::onParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page,
                                            int downloadIdx)
{
    // A record that started no parse (-1) takes no reply at all.
    if (m_parseCallbackId < 0 || callbackId != m_parseCallbackId)
        return;
    // Stored before the signal, so that a receiver asking for the reply or for isParseResultOk
    // sees the new one.
    m_parseReply = response;
    emit sParseUtubedlUrl(callbackId, httpcode, response, page, downloadIdx);
}

void ListItemPrivateData::onUpdateRepeatDownState(const QString &format)
{
    m_repeatDown = DataManage::instance()->isRepeatDownload(m_url, format);
}
