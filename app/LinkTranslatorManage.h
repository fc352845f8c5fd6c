#pragma once

#include <QObject>
#include <QString>

// Placeholder: the interface-language manager replaces this class. It only
// remembers the code it was given so start-up and the debug keys run.
class LinkTranslatorManage : public QObject
{
    Q_OBJECT
public:
    static LinkTranslatorManage *instance();

    void load(const QString &lang);
    QString currentLanguage() const { return m_current; }
    QString nextLanguage();
    QString previousLanguage();
    void releaseTranslator();

private:
    LinkTranslatorManage() = default;
    QString m_current;
};
