/*
 * Turns each page call into a signal; with no receiver connected, it is dropped.
 */
#include "platform/cef/QCefBridgeObject.h"

QCefBridgeObject::QCefBridgeObject(QObject *parent)
    : QObject(parent)
{
}

void QCefBridgeObject::invoke(const QString &method, const QVariantList &arguments)
{
    emit invoked(method, arguments);
}
