// Download record reports to the maker's back end: fire and forget.

#include "engine/DataManage.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/JsonHelpers.h"
#include "app/SystemServices.h"
#include "app/UrlHelpers.h"

#include <QDebug>
#include <QJsonArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// Percent-encoding keeps a space, "&" or "=" in the system text from breaking the form body in
// reportDownloadRecord. The batch report puts the same encoded text into its JSON, so both reports
// spell the system alike.
QString encodedSystemText()
{
    return QString::fromUtf8(QUrl::toPercentEncoding(windowsVersionText()));
}

// Both reports go out as a form post, the batch's JSON body included: that
// is what the back end has always received.
QNetworkRequest formRequest(const QUrl &address)
{
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    return request;
}

} // namespace

// Sends one finished string such as "1080p" or "128k", with its unit already added by the caller.
// Nothing comes back: an unusable address ends the call quietly, and the outcome of the post is
// never read.
void DataManage::reportDownloadRecord(QString quality)
{
    const QString url = AppUrl::instance()->downloadRecordUrl();
    // The system text is joined on after arg() has run. Its encoded form can hold sequences like
    // "%20", which arg() would take for a place marker if they stood in the pattern.
    const QString body = QStringLiteral("product=%1&quality=%2").arg(AppUrl::instance()->argProductName(), quality)
                         + QStringLiteral("&system=") + encodedSystemText() + QStringLiteral("&application=")
                         + AppInfo::instance()->version();
    qDebug() << "quality is " << url + QLatin1Char('?') + body;
    const QUrl address(url);
    if (!address.isValid() || !isValidUrl(url))
        return;
    const QNetworkRequest request = formRequest(address);
    // Both calls drop what earlier requests left in the manager, kept connections and cached
    // authentication, so the post below starts on a fresh connection.
    m_network.clearAccessCache();
    m_network.clearConnectionCache();
    QNetworkReply *reply = m_network.post(request, body.toUtf8());
    // Whoever calls post() owns the reply, and no pointer to it is kept here. Deleting it on
    // finished, which is also emitted after an error, is what stops replies piling up.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

// One post carries the whole batch, with one record per entry, duplicates included. An empty list
// still sends a document whose "records" array is empty.
void DataManage::reportBatchDownloadRecord(QStringList qualities)
{
    const QString system = encodedSystemText();
    const QString product = AppUrl::instance()->argProductName();
    const QString version = AppInfo::instance()->version();
    QJsonArray records;
    for (const QString &quality : qAsConst(qualities)) {
        QJsonObject record;
        record.insert(QStringLiteral("quality"), quality);
        record.insert(QStringLiteral("product"), product);
        record.insert(QStringLiteral("system"), system);
        record.insert(QStringLiteral("application"), version);
        records.append(record);
    }
    QJsonObject document;
    document.insert(QStringLiteral("records"), records);

    // The back end's own host, whatever the brand's page settings say.
    const QUrl address(AppUrl::origin(AppUrl::Origin::BackendBase) + QStringLiteral("/batchDownloadRecord"));
    if (!address.isValid())
        return;
    const QNetworkRequest request = formRequest(address);
    m_network.clearAccessCache();
    m_network.clearConnectionCache();
    QNetworkReply *reply = m_network.post(request, jsonObjectToString(document).toUtf8());
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
