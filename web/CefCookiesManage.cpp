#include "web/CefCookiesManage.h"

#include <QCoreApplication>

CefCookiesManage *CefCookiesManage::instance()
{
    static CefCookiesManage *const manager = [] {
        auto *m = new CefCookiesManage;
        qRegisterMetaType<CefCookiesManage::LinkmobileOperate>("CefCookiesManage::LinkmobileOperate");
        if (QCoreApplication::instance())
            m->moveToThread(QCoreApplication::instance()->thread());
        return m;
    }();
    return manager;
}

bool CefCookiesManage::cookiesForUrl(const QString &url, QString &cookies)
{
    Q_UNUSED(url)
    Q_UNUSED(cookies)
    return false;
}

void CefCookiesManage::onSitesLoginUrlInfo(const QString &json)
{
    m_sitesLoginInfo = json;
}
