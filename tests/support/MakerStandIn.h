#pragma once

#include "tests/support/TestServer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>

// The maker's services on a TestServer at 127.0.0.1: the product page
// "/generate/?device=client" (it calls the bridge, shows the language it is
// told and opens a page with window.open), a second page a popup can show,
// the update description, the installer, the account endpoints with a test
// account, the country lookup and the image proxy (a placeholder picture
// for every address put behind it). Other maker paths answer with an empty
// success, anything else with 404.
class MakerStandIn
{
public:
    static constexpr const char *kProductPagePath = "/generate/";
    static constexpr const char *kPopupPagePath = "/popup/";
    static constexpr const char *kHomePagePath = "/client-velkora/11.0.0/download2/";
    static constexpr const char *kUpdatePath = "/download-software/updates/velkora-win.json";
    static constexpr const char *kInstallerPath = "/download-software/velkora-win.exe";
    static constexpr const char *kSignaturePath = "/download-software/velkora-win.exe.sig";
    static constexpr qint64 kInstallerSize = 256 * 1024;
    // The stand-in's signing key pair (base64 of the raw Ed25519 keys); the
    // public one is handed to the program in the test process (never to a
    // started program, which trusts only the brand's key).
    static constexpr const char *kTestPublicKey = "OXizckHLnZZYA/MErYMfM+B1WaWWW1RNn9hKVdJx63I=";
    static constexpr const char *kTestPrivateKey = "t50Q96VN6Z5q8c1F7bh//4UP/JFd+FGJu8BTewcxVek=";
    static constexpr const char *kTestEmail = "tester@velkora.example";
    static constexpr const char *kTestPassword = "Stand-in-1";
    // The key of the message the product page sends when it has loaded.
    static constexpr const char *kReadyKey = "standInReady";

    explicit MakerStandIn(TestServer &server);

    // An update description that offers version (no update for the
    // program's own version).
    static QByteArray description(const QString &version, const QString &osVersion = QString(),
                                  bool forceUpdate = false);
    void setUpdateDescription(const QByteArray &body);
    void setUpdateRoute(const TestServer::Route &route);

    QString origin() const { return m_server.baseUrl(); }
    // Points this process's maker origins and country lookup here.
    void pointProgramHere() const;
    // The environment that points a started program here.
    QProcessEnvironment environmentFor(QProcessEnvironment env) const;

    // A path of the image proxy: a site address after the "/".
    static bool isProxiedPath(const QString &path);

    static QByteArray envelope(const QString &code, const QJsonObject &data = QJsonObject());
    // The in-app home page the stand-in serves (the native window's
    // popular-sites block), for tests that serve it themselves.
    static QByteArray homePage();
    static QByteArray productPage();

    // The installer the stand-in serves, and its detached signature made
    // with privateKey (the test key when empty).
    static QByteArray installerBody();
    static QByteArray sign(const QByteArray &data, const QByteArray &privateKeyBase64 = QByteArray());
    // Serves body as the installer with the given signature (a signature
    // of body with the test key by default; an empty one: no ".sig").
    void setInstaller(const QByteArray &body, const QByteArray &signature, bool serveSignature = true);

private:
    TestServer &m_server;
};
