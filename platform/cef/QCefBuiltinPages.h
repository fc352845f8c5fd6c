#pragma once

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

// The browser's own pages under the built-in scheme. Qt WebEngine has no
// Chromium settings pages, so the one the program opens, the clear-data
// page, is served here; its Clear link is acted on by the view that shows
// the page (see isClearAction).
class QCefBuiltinPages : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    explicit QCefBuiltinPages(QObject *parent = nullptr);

    // Must run before the application object exists.
    static void registerScheme(const QString &schemeName);
    static QString schemeName();

    // The built-in page for an address the browser would answer itself
    // ("chrome://settings/clearBrowserData"); an empty QUrl for others.
    static QUrl pageFor(const QUrl &url);
    static QUrl clearDataPage();
    static QUrl clearDataDonePage();
    static bool isClearDataPage(const QUrl &url);
    // The Clear link of the clear-data page.
    static bool isClearAction(const QUrl &url);

    void requestStarted(QWebEngineUrlRequestJob *job) override;
};
