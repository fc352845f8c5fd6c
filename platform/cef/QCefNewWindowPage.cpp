/*
 * Puts a new window's first main-frame address to the decider, once, from whichever comes first:
 * the navigation request or the address change. A refusal stops the page and deletes it.
 */
#include "platform/cef/QCefNewWindowPage.h"

#include "platform/cef/QCefView.h"

QCefNewWindowPage::QCefNewWindowPage(QWebEngineProfile *profile, QObject *parent, Decider decider)
    : QWebEnginePage(profile, parent)
    , m_decider(std::move(decider))
{
    QCefView::restrictLocalContent(settings());
    // Some openings commit without asking acceptNavigationRequest first.
    connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        if (!m_decided && !url.isEmpty())
            decide(url);
    });
}

bool QCefNewWindowPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame || m_decided)
        return m_accepted && QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    return decide(url);
}

bool QCefNewWindowPage::decide(const QUrl &url)
{
    // Set before the decider runs, so that a navigation reported meanwhile is not put to it again.
    m_decided = true;
    m_accepted = m_decider && m_decider(this, url);
    if (!m_accepted) {
        triggerAction(QWebEnginePage::Stop);
        deleteLater();
    }
    return m_accepted;
}
