#include "app/LinkTranslatorManage.h"

#include "app/LanguageNotify.h"

#include <QCoreApplication>
#include <QTranslator>

LinkTranslatorManage *LinkTranslatorManage::instance()
{
    static LinkTranslatorManage *const manager = new LinkTranslatorManage;
    return manager;
}

LinkTranslatorManage::LinkTranslatorManage()
    : m_languages({QStringLiteral("en"), QStringLiteral("it"), QStringLiteral("de"), QStringLiteral("fr"),
                   QStringLiteral("pt"), QStringLiteral("pl"), QStringLiteral("sv"), QStringLiteral("es"),
                   QStringLiteral("nl"), QStringLiteral("ja")})
{
}

LinkTranslatorManage::~LinkTranslatorManage()
{
    releaseTranslator();
}

void LinkTranslatorManage::load(const QString &lang)
{
    const QString code = lang.isEmpty() ? QStringLiteral("en") : lang;
    // Load into a fresh translator and swap it in only on success, so a
    // failed load leaves the current texts and language as they were.
    auto *translator = new QTranslator(this);
    if (!translator->load(QStringLiteral(":/ts/%1.qm").arg(code))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    // Deleting the old translator also removes it from the application.
    delete m_translator;
    m_translator = translator;
    m_currentLanguage = lang;
    notifyListeners();
}

QString LinkTranslatorManage::nextLanguage()
{
    const int index = m_languages.indexOf(m_currentLanguage);
    const QString code = m_languages.at((index + 1) % m_languages.size());
    load(code);
    return code;
}

QString LinkTranslatorManage::previousLanguage()
{
    const int index = m_languages.indexOf(m_currentLanguage);
    const QString code = index <= 0 ? m_languages.last() : m_languages.at(index - 1);
    load(code);
    return code;
}

void LinkTranslatorManage::releaseTranslator()
{
    delete m_translator;
    m_translator = nullptr;
}

void LinkTranslatorManage::addListener(LanguageNotify *listener)
{
    m_listeners.append(listener);
}

bool LinkTranslatorManage::removeListener(LanguageNotify *listener)
{
    const int index = m_listeners.indexOf(listener);
    if (index < 0)
        return false;
    m_listeners.remove(index);
    return true;
}

void LinkTranslatorManage::notifyListeners()
{
    // A listener may create or destroy others while it retranslates: walk a
    // snapshot and skip any that left the list meanwhile.
    const QVector<LanguageNotify *> snapshot = m_listeners;
    for (LanguageNotify *listener : snapshot) {
        if (m_listeners.contains(listener))
            listener->languageChanged();
    }
}
