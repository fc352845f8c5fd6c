/*
 * Gathers product, system and country into one text that starts with a line feed and adds none at
 * the end, so it can follow directly on a mail body.
 */
#include "dialogs/SupportMailDetails.h"

#include "account/User.h"
#include "app/AppInfo.h"
#include "platform/os/OsVersion.h"

#include <QSysInfo>

QString supportMailDetails()
{
    const AppInfo *info = AppInfo::instance();
    // Version 5.1 with link version 7 gives "5.1_7"; without a link version it stays "5.1".
    const QString version = info->linkVersion().isEmpty() ? info->version()
                                                          : info->version() + QLatin1Char('_') + info->linkVersion();
    return QStringLiteral("\nProduct: ")
           + QStringLiteral("%1 %2 %3").arg(info->appName(), platformName(), version)
           + QStringLiteral("\nOs Version: ") + QSysInfo::prettyProductName() + QStringLiteral("\nCountry: ")
           + User::instance()->getCountry();
}
