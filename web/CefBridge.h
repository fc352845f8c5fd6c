#pragma once

#include <QObject>
#include <QString>

// Placeholder: the web bridge replaces this class. It keeps the page
// language so start-up and the debug keys run.
class CefBridge : public QObject
{
    Q_OBJECT
public:
    static void createInstance(QObject *parent);
    static CefBridge *instance();

    void setLanguage(const QString &lang);
    QString language() const { return m_language; }
    void closeAllPages();
    void downloadDefaultQuality(int quality);
    void downloadSubtitles(const QString &code);

private:
    explicit CefBridge(QObject *parent);
    QString m_language;
};
