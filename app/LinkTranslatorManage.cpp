#include "app/LinkTranslatorManage.h"

LinkTranslatorManage *LinkTranslatorManage::instance()
{
    static LinkTranslatorManage *const manager = new LinkTranslatorManage;
    return manager;
}

void LinkTranslatorManage::load(const QString &lang)
{
    m_current = lang;
}

QString LinkTranslatorManage::nextLanguage()
{
    load(QStringLiteral("en"));
    return m_current;
}

QString LinkTranslatorManage::previousLanguage()
{
    load(QStringLiteral("en"));
    return m_current;
}

void LinkTranslatorManage::releaseTranslator()
{
}
