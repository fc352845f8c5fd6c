#pragma once

#include <QString>
#include <QVariantList>

// An event that native code raises in a page: listeners registered with
// CefViewClient.addEventListener(name, fn) get the arguments.
class QCefEvent
{
public:
    QCefEvent() = default;
    explicit QCefEvent(const QString &name, const QVariantList &arguments = QVariantList())
        : m_name(name), m_arguments(arguments)
    {
    }

    void setEventName(const QString &name) { m_name = name; }
    QString eventName() const { return m_name; }

    void setArguments(const QVariantList &arguments) { m_arguments = arguments; }
    QVariantList arguments() const { return m_arguments; }

private:
    QString m_name;
    QVariantList m_arguments;
};
