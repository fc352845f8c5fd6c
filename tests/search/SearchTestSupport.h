#pragma once

// Shared by the search tests: a translator that marks every text it
// translates, installed as a language switch installs one.

#include "app/LinkTranslatorManage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace SearchTest {

// Wraps every source text in brackets, so a retranslation shows.
class BracketTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

// Installs the translator, calls the listeners and delivers the widgets'
// language-change events, in the order a real switch does.
inline void switchLanguage(QTranslator *translator, bool install)
{
    if (install)
        QCoreApplication::installTranslator(translator);
    else
        QCoreApplication::removeTranslator(translator);
    LinkTranslatorManage::instance()->notifyListeners();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

inline QImage imageOf(const QString &resource)
{
    return QPixmap(resource).toImage();
}

} // namespace SearchTest
