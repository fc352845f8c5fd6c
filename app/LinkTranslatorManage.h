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

    // Loads ":/ts/<lang>.qm" ("en" for an empty lang) and installs it,
    // together with Qt's own translation of its dialogs and controls for
    // the language where the system has one. A code without a translation
    // changes nothing.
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
    // Qt's texts (the file chooser's "Look in", "Cancel"); null where the
    // system has none for the language.
    QTranslator *m_qtTranslator = nullptr;
    QVector<LanguageNotify *> m_listeners;
    QString m_currentLanguage;
    QStringList m_languages;
};
