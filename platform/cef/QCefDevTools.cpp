/*
 * Climbs from a widget to the web view around it, or else takes one found in its window, and shows
 * developer tools for that page. A tools window that already exists is brought to the front;
 * otherwise a new one is built, which goes when it is closed.
 */
#include "platform/cef/QCefDevTools.h"

#include <QWebEnginePage>
#include <QWebEngineView>

QWebEngineView *QCefDevTools::openFor(QWidget *widget)
{
    QWebEngineView *inspected = nullptr;
    for (QWidget *step = widget; step && !inspected; step = step->parentWidget())
        inspected = qobject_cast<QWebEngineView *>(step);
    if (!inspected && widget)
        inspected = widget->window()->findChild<QWebEngineView *>();
    if (!inspected)
        return nullptr;
    QWebEnginePage *page = inspected->page();
    if (QWebEnginePage *tools = page->devToolsPage()) {
        if (auto *view = qobject_cast<QWebEngineView *>(tools->view())) {
            view->show();
            view->raise();
            view->activateWindow();
            return view;
        }
    }
    auto *view = new QWebEngineView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(QStringLiteral("Developer tools: %1").arg(page->url().toString()));
    // This link is what devToolsPage() reads above, so a later call finds this window instead of
    // opening a second.
    view->page()->setInspectedPage(page);
    // The tools go with the page they look into.
    QObject::connect(page, &QObject::destroyed, view, &QObject::deleteLater);
    view->resize(1000, 700);
    view->show();
    return view;
}
