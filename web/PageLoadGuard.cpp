/*
 * Turns the end of a page load into a show or hide signal for the error panel, and the panel's
 * retry into a reload whose outcome returns through the same load signal.
 */
#include "web/PageLoadGuard.h"

#include "web/CefViewWidget.h"
#include "widgets/NetworkError.h"

#include <QDebug>

PageLoadGuard::PageLoadGuard(CefViewWidget *view, NetworkError *panel)
    : QObject(view)
    , m_view(view)
    , m_panel(panel)
{
    connect(view, &CefViewWidget::sLoadFinished, this, &PageLoadGuard::onLoadFinished);
    connect(panel, &NetworkError::sRetry, this, &PageLoadGuard::onRetry);
}

void PageLoadGuard::onLoadFinished(bool ok)
{
    // Set before the signals go out, so a receiver that asks isFailed() gets this load's result.
    m_failed = !ok;
    if (m_panel)
        m_panel->hideLoading();
    if (ok) {
        emit sHidePanel();
    } else {
        qDebug() << "[PageLoadGuard] page" << (m_view ? m_view->pageType() : -1) << "failed to load";
        if (m_panel)
            m_panel->setEmptyPage(m_view && m_view->isLoadEmpty());
        emit sShowPanel();
    }
}

void PageLoadGuard::onRetry()
{
    // Reloads the address that failed; the browser's error page keeps it.
    if (m_view)
        m_view->browserReload();
}
