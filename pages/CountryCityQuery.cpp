/*
 * Looks the location up on a pool thread, keeps the latest pair behind a mutex and hands the same
 * pair to the account model.
 */
#include "pages/CountryCityQuery.h"

#include "account/User.h"
#include "app/SystemServices.h"

#include <QMetaObject>
#include <QMutex>
#include <QtConcurrent>

namespace {

QMutex g_locationMutex;
QString g_city;
QString g_country;

} // namespace

void startCountryCityQuery()
{
    // The account model lives on the GUI thread; it gets the result there.
    User *user = User::instance();
    QtConcurrent::run([user] {
        // The lookup fills locals while the lock is free, so a slow answer never blocks a reader.
        QString city;
        QString country;
        lookupCountryCity(city, country);
        {
            QMutexLocker locker(&g_locationMutex);
            g_city = city;
            g_country = country;
        }
        // Posted after the globals are set, so when setLocation runs the getters already return
        // this pair or a later one.
        QMetaObject::invokeMethod(user, [user, city, country] { user->setLocation(city, country); },
                                  Qt::QueuedConnection);
    });
}

QString queriedCity()
{
    QMutexLocker locker(&g_locationMutex);
    return g_city;
}

QString queriedCountry()
{
    QMutexLocker locker(&g_locationMutex);
    return g_country;
}

void queriedLocation(QString &city, QString &country)
{
    QMutexLocker locker(&g_locationMutex);
    city = g_city;
    country = g_country;
}
