#pragma once

#include <QObject>
#include <QString>

// Placeholder: the cookie manager replaces this class. It holds only what
// the engine wrapper calls: the cookie look-up (no browser cookies yet, so
// every address goes without), the link-operation signal and the slot for
// the engine's list of site log-in addresses.
class CefCookiesManage : public QObject
{
    Q_OBJECT
public:
    enum LinkmobileOperate {
        Search = 1,
        Parse = 2,
        ParseWithOptions = 4,
        ParsePanel = 8,
        Reparse = 16,
    };
    Q_ENUM(LinkmobileOperate)

    static CefCookiesManage *instance();

    bool cookiesForUrl(const QString &url, QString &cookies);
    QString sitesLoginInfo() const { return m_sitesLoginInfo; }

signals:
    void toLinkMobileOpearate(const QString &webUrl, const QString &cookies,
                              CefCookiesManage::LinkmobileOperate op, const QString &param, int oldCallbackId);

public slots:
    void onSitesLoginUrlInfo(const QString &json);

private:
    CefCookiesManage() = default;
    QString m_sitesLoginInfo;
};
