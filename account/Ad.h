#pragma once

#include <QObject>

// Placeholder: the broadcasts service replaces this class.
class Ad : public QObject
{
    Q_OBJECT
public:
    static Ad *instance();
    static void release();

private:
    Ad() = default;
    static Ad *s_instance;
};
