#include "app/LinkTranslatorManage.h"

#include "app/InterfaceLanguage.h"
#include "app/LanguageNotify.h"
#include "app/LineBreakGuard.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's translation of its own texts for an interface code ("de", "zh-cn"),
// from the system's translations folder; null when there is none.
QTranslator *loadQtTranslation(const QString &code, QObject *parent)
{
    if (code == QLatin1String("en"))
        return nullptr;
    auto *translator = new QTranslator(parent);
    // By name: the system locale would offer the languages of its own
    // settings first.
    const QLocale locale(InterfaceLanguages::locale(code).name());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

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
    // Qt's texts first: the translator installed last is asked first, and
    // the program's own words win where both have one.
    QTranslator *qtTranslator = loadQtTranslation(code, this);
    if (qtTranslator)
        QCoreApplication::installTranslator(qtTranslator);
    QCoreApplication::installTranslator(translator);
    // Deleting the old translators also removes them from the application.
    delete m_qtTranslator;
    m_qtTranslator = qtTranslator;
    delete m_translator;
    m_translator = translator;
    m_currentLanguage = lang;
    // Dates and numbers that Qt's own widgets show (the file chooser's
    // columns) follow the interface, not the system.
    QLocale::setDefault(InterfaceLanguages::locale(code));
    // The translations come without line-break marks; wrapping labels add
    // them where they lay the text out.
    LineBreakGuard::install();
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
    delete m_qtTranslator;
    m_qtTranslator = nullptr;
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
