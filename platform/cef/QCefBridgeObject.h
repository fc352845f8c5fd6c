#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The native end of a page's bridge object, published to the page over
// QWebChannel. The page script wraps it as window.CefViewClient.
class QCefBridgeObject : public QObject
{
    Q_OBJECT
public:
    explicit QCefBridgeObject(QObject *parent = nullptr);

    // Called by the page (on the GUI thread, through the channel).
    Q_INVOKABLE void invoke(const QString &method, const QVariantList &arguments);

signals:
    // A page call, as received.
    void invoked(const QString &method, const QVariantList &arguments);
    // Sent to the page: its listeners for name run with the arguments.
    void eventTriggered(const QString &name, const QVariantList &arguments);
};
