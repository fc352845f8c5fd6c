#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// The small record of one stored search result. It outlives the row widgets
// that show the result (rows come and go as the list scrolls), so the check
// state, the "already downloaded" mark and the format parse of the result
// survive them. Created without a parent; its holder owns it. GUI thread.
class ListItemPrivateData : public QObject
{
    Q_OBJECT
public:
    explicit ListItemPrivateData(const QJsonObject &item, QObject *parent = nullptr);

    void fromJson(const QJsonObject &item);

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    bool isFollowSelectAll() const { return m_followSelectAll; }
    bool isRepeatDown() const { return m_repeatDown; }
    void setRepeatDown(bool repeatDown) { m_repeatDown = repeatDown; }
    bool isParsed() const { return m_isParsed; }
    bool isShort() const { return m_isShort; }

    int parseCallbackId() const { return m_parseCallbackId; }
    void setParseCallbackId(int id) { m_parseCallbackId = id; }
    bool isParseResultOk() const;
    void resetParseResult(bool keep);

    QString getParseReply() const { return m_parseReply; }
    QString getTitle() const { return m_title; }
    QString getThumbnail() const { return m_thumbnail; }
    QString getDuration() const { return m_duration; }
    QString getUrl() const { return m_url; }
    QString getDownloadUrl() const { return m_downloadUrl; }
    int getBit() const { return m_bit; }
    QString getPlaylistTitle() const { return m_playlistTitle; }
    QString getSearchType() const { return m_searchType; }
    QString getFormat() const { return m_format; }
    QString getFormatNote() const { return m_formatNote; }
    QString getFileSize() const { return m_fileSize; }
    QString getExt() const { return m_ext; }
    QJsonArray getDownloadInfo() const { return m_downloadInfo; }

signals:
    void sChecked(bool checked);
    void sParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx);

public slots:
    // Connected to the engine wrapper's parse signal: only the reply to this
    // record's own parse is cached and passed on to the row.
    void onParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx);
    void onUpdateRepeatDownState(const QString &format);

private:
    bool m_isParsed = false;
    bool m_checked = false;
    bool m_followSelectAll = true;
    bool m_isShort = false;
    bool m_repeatDown = false;
    int m_bit = 0;
    int m_parseCallbackId = -1;
    QString m_thumbnail;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_format;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QString m_playlistTitle;
    QString m_searchType;
    QString m_downloadUrl;
    QString m_parseReply;
    QJsonArray m_downloadInfo;
};
