#pragma once

#include <QObject>
#include <QPointer>

class CefViewWidget;
class NetworkError;

// Puts the network-error panel in place of a browser view's own error page:
// when the view's main page fails to load the owner is told to show the
// panel, when a load succeeds to hide it, and the panel's Retry reloads the
// view. The panel's spinner stops whenever a load ends.
class PageLoadGuard : public QObject
{
    Q_OBJECT
public:
    // Lives as long as the view (its parent).
    PageLoadGuard(CefViewWidget *view, NetworkError *panel);

    bool isFailed() const { return m_failed; }

signals:
    void sShowPanel();
    void sHidePanel();

private:
    void onLoadFinished(bool ok);
    void onRetry();

    QPointer<CefViewWidget> m_view;
    QPointer<NetworkError> m_panel;
    bool m_failed = false;
};
