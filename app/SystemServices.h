#pragma once

#include <QString>

// Questions the program asks about the machine it runs on: proxy, system
// version, free disk space, start with the session, the user's country and
// city, and a few small lookups.

// The first system proxy with a host for the probe address. proxy becomes
// "host[:port]" ("socks5h://host[:port]" for SOCKS5), credentials
// "user:password" when both are set. False, both empty, when there is none.
bool system_proxy_server(QString &proxy, QString &credentials);
// The same proxy made the application-wide one; false when there is none.
bool use_system_proxy_server();

// The system's version text for requests and analytics.
QString windowsVersionText();
// The NT version numbers (major, minor, build with its low 16 bits) as
// Windows reports them. False, the outputs untouched, where they cannot be
// read: always on other systems.
bool ntVersionNumbers(int &major, int &minor, int &build);
// "7", "8", "8.1", "10" or "11" on Windows; empty on other systems.
QString windowsVersionNumber();
// A 32-bit process on 64-bit Windows; never on this build.
bool runsUnderWow64();

// The version texts of Windows from its version numbers.
QString windowsVersionTextFor(int major, int minor, int build, bool wow64);
QString windowsVersionNumberFor(int major, int minor, int build);

// False only when the volume of path (the root when empty) has less than a
// tenth of its space free.
bool hasEnoughDiskSpace(const QString &path);
bool diskSpaceIsEnough(qint64 availableBytes, qint64 totalBytes);

// Writes (true) or removes (false) the autostart entry of this executable.
bool setAutoStart(bool enable);

// Reads the stored country and city and refreshes them from the geolocation
// service when they are missing or a day old.
void lookupCountryCity(QString &city, QString &country);
// Origin ("https://host") of the geolocation service, and the bound of the
// wait for its answer; tests point them at the local server.
QString countryLookupOrigin();
void setCountryLookupOrigin(const QString &origin);
int countryLookupTimeoutMs();
void setCountryLookupTimeoutMs(int ms);

// The key's text from <program folder>/locale/<language>.ini.
QString localeIniText(const QString &key);
// Whether quality is one of the usual heights (video bit) or bit rates
// (audio bit) of the media kind bits.
bool isStandardQuality(int mediaLocation, int quality);
bool isTikTokAccountListType(const QString &type);
bool isYouTubeChannelListType(const QString &type);
