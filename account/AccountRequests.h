#pragma once

#include <QJsonObject>
#include <QString>

class QNetworkRequest;

// What the client sends to the maker's account service and how it reads the
// answers. Every body is one JSON object; "site", "product" and "platform"
// are numbers from the brand's url configuration. The account model and the
// account dialogs build their requests here, so the wire format lives in one
// place.
class AccountRequests
{
public:
    // Bodies.
    static QJsonObject loginBody(const QString &email, const QString &password);
    static QJsonObject userInfoBody(const QString &token);
    static QJsonObject signupBody(const QString &email, const QString &userName, const QString &password);
    // action: checkEmailReset or checkEmailStore.
    static QJsonObject checkEmailBody(const QString &email, const QString &action);
    static QJsonObject setPasswordBody(const QString &email, const QString &password);
    static QJsonObject resetMailBody(const QString &email);
    static QJsonObject changeEmailBody(const QString &email, const QString &password, const QString &token);
    // The password change goes as one line of JSON text:
    // {"email": "..", "password": "..", "new_password": "..", "site": N }
    static QString changePasswordText(const QString &email, const QString &password, const QString &newPassword);

    static QString checkEmailReset() { return QStringLiteral("reset"); }
    static QString checkEmailStore() { return QStringLiteral("store"); }

    // The indented JSON text that is posted.
    static QString toText(const QJsonObject &body);
    // A POST request to url with Content-Type "application/json".
    static QNetworkRequest jsonRequest(const QString &url);

    // Answers. An answer counts only when it came without a transport error
    // (httpStatus 200, as the remote-request path reports it) and its body is
    // a JSON object; then out holds that object.
    static bool readReply(int httpStatus, const QString &text, QJsonObject &out);
    // "code"."error" as text; empty when missing.
    static QString errorCode(const QJsonObject &reply);
    // "code"."msg"; the dialogs show it for a failure.
    static QString errorMessage(const QJsonObject &reply);
    static bool isSuccess(const QJsonObject &reply);
    static QJsonObject data(const QJsonObject &reply);
    // "data"."token" of a successful log-in or sign-up; empty otherwise.
    static QString token(const QJsonObject &reply);

    static QString successCode() { return QStringLiteral("00000"); }

private:
    // The fixed client key the service recognises this client by. Public in
    // the sense that every copy of the program carries it, but never logged.
    static QString clientKey();
};
