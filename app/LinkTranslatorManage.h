#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class LanguageNotify;
class QTranslator;

// Owns the program's one translator and the current interface language,
// and calls back every registered widget after a switch. GUI thread only.
class LinkTranslatorManage : public QObject
{
    Q_OBJECT
public:
    static LinkTranslatorManage *instance();
    ~LinkTranslatorManage() override;

    // Loads ":/ts/<lang>.qm" ("en" for an empty lang) and installs it. A
    // code without a translation changes nothing.
    void load(const QString &lang);
    // The code given to the last successful load, unchanged (may be empty).
    QString currentLanguage() const { return m_currentLanguage; }
    // Step through the cycle of languages; both return the code they tried.
    QString nextLanguage();
    QString previousLanguage();
    void releaseTranslator();

    void addListener(LanguageNotify *listener);
    bool removeListener(LanguageNotify *listener);
    void notifyListeners();

private:
    LinkTranslatorManage();

    QTranslator *m_translator = nullptr;
    QVector<LanguageNotify *> m_listeners;
    QString m_currentLanguage;
    QStringList m_languages;
};
