#pragma once

#include "account/AdItem.h"

#include <QJsonArray>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QNetworkReply;

// The broadcasts service: fetches the maker's broadcast list, turns it into
// one AdItem per place, fetches the places' pictures through the engine's
// bounded picture transfer into the snapshot cache, has each judged by the
// picture loader off the GUI thread, and keeps the last good list in the
// settings. Created on first use, it publishes the stored list at once. GUI
// thread only.
class Ad : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxPictureRetries = 2;
    // The longest wait before asking again after failed requests or
    // answers that are no list.
    static constexpr int kMaxRetryDelayMs = 10 * 60 * 1000;

    static Ad *instance();
    static void release();

    // Sends the broadcast request (no effect once a list was rejected in
    // this run).
    void requestAd();
    // "product=...&platform=...&lang=..."
    QString requestQuery() const;
    std::shared_ptr<AdItem> getAdItem(const QString &key) const;
    // Parses a list and publishes its places; false when an element lacks a
    // required member (nothing of it is published).
    bool parseAdData(const QJsonArray &list);
    // Parses the current list again (a language change).
    bool parseAdData();
    bool isServerDataLoaded() const { return m_serverDataLoaded; }

    // Waits before asking again; the program keeps the defaults.
    void setRetryDelay(int ms) { m_retryDelayMs = ms; }
    void setPictureRetryDelay(int ms) { m_pictureRetryDelayMs = ms; }

    // Whether the latest search result came from a keyword search.
    bool lastSearchByKeyword = true;

signals:
    void sAdInfoUpdate();

public slots:
    void onNetworkAdFinished(QNetworkReply *reply);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onSDownloadOperateState(int callbackId, int operatecode);

private:
    Ad();
    ~Ad() override;

    void retryLater(int delayMs);
    // After a failed request or an answer that is no list: the wait
    // doubles with each one in a row.
    void retryWithBackOff();
    void downloadPicture(const std::shared_ptr<AdItem> &item);
    void fetchPicture(const std::shared_ptr<AdItem> &item);
    // Decodes the picture file off the GUI thread and tells done on the
    // GUI thread whether it is one the places can show (unless this
    // service is gone by then); a file that is not is removed.
    void checkPicture(const std::shared_ptr<AdItem> &item, const QString &path,
                      const std::function<void(const std::shared_ptr<AdItem> &, bool)> &done);
    static QString picturePathOf(const AdItem &item);
    // Whether item belongs to the list in force.
    bool isCurrent(const std::shared_ptr<AdItem> &item) const;
    void publish(const std::shared_ptr<AdItem> &item);
    std::shared_ptr<AdItem> takePending(int callbackId);
    void pictureFailed(int callbackId);
    void retryPicture(const std::shared_ptr<AdItem> &item);

    static Ad *s_instance;

    QNetworkAccessManager m_manager;
    QJsonArray m_adData;
    bool m_serverDataLoaded = false;
    bool m_listRejected = false;
    std::map<QString, std::shared_ptr<AdItem>> m_parsedItems;
    // By transfer: places that show one picture share its transfer.
    std::multimap<int, std::shared_ptr<AdItem>> m_pendingPictures;
    std::map<QString, std::shared_ptr<AdItem>> m_items;
    QMutex m_mutex;
    int m_retryDelayMs = 3000;
    // Requests in a row that failed or brought no list.
    int m_failedAnswers = 0;
    int m_pictureRetryDelayMs = 3000;
};
