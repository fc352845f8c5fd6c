#pragma once

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

// The page handed to the engine for a window a page asks to open. The
// engine gives the new window's address only with its first navigation, so
// this page waits for it and asks the decider whether the navigation may go
// on (the page then lives in a window of its own) or not (it is dropped).
class QCefNewWindowPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using Decider = std::function<bool(QCefNewWindowPage *page, const QUrl &url)>;

    QCefNewWindowPage(QWebEngineProfile *profile, QObject *parent, Decider decider);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    bool decide(const QUrl &url);

    Decider m_decider;
    bool m_decided = false;
    bool m_accepted = false;
};
