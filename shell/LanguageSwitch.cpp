#include "shell/LanguageSwitch.h"

#include "account/GAnalytics.h"
#include "app/LinkTranslatorManage.h"
#include "app/StoragePath.h"
#include "web/CefBridge.h"

#include <QDebug>

namespace LanguageSwitch {

QString load(const QString &language)
{
    const QString requested = language.isEmpty() ? QStringLiteral("en") : language;
    // Pages and other programs name the language: only the interface's own
    // codes switch it (the code ends up in request addresses).
    if (!StoragePath::isInterfaceLanguage(requested)) {
        qDebug() << "[onUseLang] not an interface language; nothing switched";
        return QString();
    }
    QString applied = StoragePath::language(requested);
    if (applied.isEmpty()) {
        // An unwritable file must not switch the interface to English.
        qWarning() << "[onUseLang] cannot store the language" << requested;
        applied = requested;
    }
    LinkTranslatorManage::instance()->load(applied);
    if (CefBridge *bridge = CefBridge::instance())
        bridge->setLanguage(applied);
    return applied;
}

QString apply(const QString &language)
{
    const QString applied = load(language);
    if (!applied.isEmpty())
        sendGtagClientEvent(12, applied);
    return applied;
}

void switchTo(const InterfaceLanguage &language)
{
    apply(QString::fromLatin1(language.code));
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_language"),
                                      QStringLiteral("language_id"), QString::fromLatin1(language.analyticsValue));
}

} // namespace LanguageSwitch
