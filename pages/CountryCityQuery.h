#pragma once

#include <QString>

// Starts the background country and city lookup on the global thread pool
// and returns at once; the result goes to the account model and to the two
// texts below, which the report-an-issue dialog reads.
void startCountryCityQuery();

// The last looked-up city and country; empty until the lookup has ended.
// The pair is published at once: queriedLocation reads both under one lock,
// so a reader never mixes an old value with a new one.
QString queriedCity();
QString queriedCountry();
void queriedLocation(QString &city, QString &country);
