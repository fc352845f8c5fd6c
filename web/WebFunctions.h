#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Holder of the page-function catalogue: the functions below call functions
// the in-app pages define on window, each in its target page, most only once
// that page has said it is ready. Never instantiated.
class WebFunctions : public QObject
{
    Q_OBJECT
};

// Escapes text for a JavaScript string literal delimited by quote:
// backslash, the quote, control characters and U+2028/U+2029. Other text is
// returned unchanged.
QString escapeJsString(const QString &text, QChar quote);
// Parses json and writes it back compact; false (out untouched) when it is
// not a JSON object or array.
bool reserializeJson(const QString &json, QString *out);

void setSearchPageReady(bool ready);
void setSitesPageReady(bool ready);
void setHomePageReady(bool ready);
void setUserPageReady(bool ready);
bool isSearchPageReady();
bool isHomePageReady();
bool isSitesPageReady();
bool isUserPageReady();

void userDialogLogin();
void userDialogLogout();
void userDialogUserCenter();
void userDialogAbout();
void reloadUserPage();
void userReload();
void progress(int value);
void downloadDefaultQuality(int quality);
void downloadSubtitles(const QString &language);
void downloadLocation(const QString &path);
void imageTip(const QString &text);
void versionCode();
void searchResult(const QString &text);
void saveLocation(const QString &path);
void changeLocation(const QString &path, int n);
void popup(const QString &a, const QString &b);
void hideAdult(bool hide);
void adultContent();
// Each text becomes one single-quoted argument.
void gtagClientEvent(const QStringList &args);
// json must be a JSON object; anything else is not sent.
void getUserInfo(const QString &json);
