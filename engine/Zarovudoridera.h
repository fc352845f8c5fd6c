#pragma once

#include <QObject>
#include <QString>

// Placeholder: the engine wrapper replaces this class. Its calls do nothing
// until the engine library is loaded here.
class Zarovudoridera : public QObject
{
    Q_OBJECT
public:
    static Zarovudoridera *instance();

    void checkUpdateYoutbueDl(const QString &text);
    void terminationAll();

private:
    Zarovudoridera() = default;
};
