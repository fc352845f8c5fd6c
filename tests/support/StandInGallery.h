#pragma once

#include "tests/support/TestServer.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// What the maker's services name of pictures and media, for looking at the
// running program on this machine: every kind of picture the program shows
// (PNG, JPEG, animated GIF, WebP, BMP, ICO), served from the stand-in's own
// origin in the places the real services name them:
//   /pictures/thumb.<ext>, /pictures/cover.<ext>, banners and the ad;
//   /favicon.ico, the site icon of every page here;
//   /search/?q=…, a search answer whose rows show one kind each (the last
//       one's thumbnail named through the image proxy);
//   /watch/<kind>, a page with a song, a clip and a cover of that kind;
//   /media/song.wav, /media/clip.mp4 (the clip only where ffmpeg is);
//   the image proxy (a site address after "/") answering the kind its
//       extension names;
//   the configuration service with the home page's two banners, and the
//       broadcasts with the ad beside the first search result (and the
//       home page's broadcast banner, shown when the configuration names
//       no banners: VELKORA_STANDIN_HOME_BROADCAST);
//   the product page and the in-app home page, each with a strip of the
//       kinds (the site icons of the home page's sites).
// Needs a QGuiApplication (the pictures carry their kind as text) and the
// resource bundle beside the program (the configuration carries the
// brand's addresses).
class StandInGallery
{
public:
    // The kinds in the order the rows and strips show them, with the
    // extension their files have: "png", "jpg", "gif", "webp", "bmp", "ico".
    static const QList<QPair<QString, QString>> &kinds();

    // A card of size with text on it, in format ("PNG", "JPEG", "WEBP",
    // "BMP", "ICO"; "GIF" gives an animated GIF of several frames).
    static QByteArray picture(const QString &format, const QSize &size, const QString &text);
    // An animated GIF of the frames (each converted to a 216-colour
    // palette), looping, delayCs hundredths of a second per frame.
    static QByteArray animatedGif(const QList<QImage> &frames, int delayCs);
    // A WAV file of seconds of a soft tone.
    static QByteArray song(int seconds);

    // homeBroadcast: the home page shows the broadcast's banner in place of
    // the configured two.
    StandInGallery(TestServer &server, bool homeBroadcast);

private:
    QByteArray searchAnswer() const;
    QByteArray watchPage(const QString &kind) const;
    QByteArray configAnswer() const;
    QByteArray broadcasts() const;
    QByteArray homePage() const;
    QByteArray strip(const QString &prefix) const;

    TestServer &m_server;
    bool m_homeBroadcast = false;
    QHash<QString, QByteArray> m_files; // path -> body
};
