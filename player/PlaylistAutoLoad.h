#pragma once

#include "store/LibraryItem.h"

#include <QJsonArray>
#include <QObject>
#include <QPoint>
#include <QString>

// Reads one pasted playlist or channel address page by page through the
// engine's search and hands every page to the download manager as one batch
// request. A placeholder library item stands for the list in the
// downloading list while it loads and carries its failures.
// GUI thread only; created, started and deleted by PlaylistLoadMananger.
class PlaylistAutoLoad : public QObject
{
    Q_OBJECT
public:
    PlaylistAutoLoad(QString url, bool isFirst, QPoint pos, LibraryItemPtr item, QObject *parent);

    void setUuid(int uuid) { m_uuid = uuid; }
    void setPaused(bool paused) { m_paused = paused; }
    void setQuality(int quality) { m_quality = quality; }
    void setFormat(QString format) { m_format = format; }
    bool isRunning() const { return m_running; }
    LibraryItemPtr getItem() const { return m_item; }

    void loadPage();
    void stop();

    // The "checkedQuality" text of the paste settings' format and quality.
    static QString getQuality();

public slots:
    void onSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void onTryAgainLoadPage();

signals:
    void sLoadPageFinish(int uuid);

private:
    struct HeldReply
    {
        bool held = false;
        int httpcode = 0;
        QString response;
    };

    void createPlaceholder(QPoint pos);
    void handleReply(int httpcode, const QString &response);
    // Marks a placeholder failed with the reply's error code (and, for the
    // log-in codes, the addresses the reply names).
    void markFailed(const LibraryItemPtr &item, const QString &error, const QJsonObject &code);
    void buildDownloadItems(QJsonArray items, QString playlistTitle, QString searchType);
    void finishLoad();

    QString m_url;
    QString m_format;
    QString m_searchType;
    QString m_playlistTitle;
    int m_searchIndxId = 0;
    int m_uuid = 0;
    int m_quality = 0;
    bool m_running = false;
    bool m_isFirst = false;
    bool m_paused = false;
    bool m_firstPage = true;
    // The placeholder is created a moment after the loader; a reply that
    // comes before it is held until it exists.
    bool m_placeholderPending = false;
    HeldReply m_heldReply;
    LibraryItemPtr m_item;
    QMetaObject::Connection m_searchConnection;
};
