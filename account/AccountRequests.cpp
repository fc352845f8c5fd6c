/*
 * Builds the JSON the account service receives and takes its answers apart. The body functions
 * fill a fresh object from their arguments, some adding the brand's ids from AppUrl, and toText
 * turns such an object into the text to post. The way back starts at readReply, which yields the
 * object, and goes through isSuccess to data, token or the error getters. No state is kept between
 * calls.
 */
#include "account/AccountRequests.h"

#include "app/AppUrl.h"
#include "app/JsonHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>

namespace {

void addClientIds(QJsonObject &body, bool withPlatform)
{
    AppUrl *urls = AppUrl::instance();
    body.insert(QStringLiteral("site"), urls->argSite());
    body.insert(QStringLiteral("product"), urls->argProduct());
    if (withPlatform)
        body.insert(QStringLiteral("platform"), urls->argPlatformWin());
}

// text as a quoted JSON string, escaped as JSON requires.
QString jsonQuoted(const QString &text)
{
    // QJsonDocument is built from an array or an object, not from a lone string, hence the array.
    // For a"b the array is ["a\"b"], 8 bytes long, and the 6 bytes from index 1 are the quoted
    // text "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Strip the brackets of the one-element array.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

QString AccountRequests::clientKey()
{
    return QStringLiteral("Vk7qR2mZ9xLp4TnW8sJd3HfB6cGy5NaE");
}

QJsonObject AccountRequests::loginBody(const QString &email, const QString &password)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("password"), password);
    addClientIds(body, true);
    // This body alone carries the client key, and the password besides, so its text must stay out
    // of the logs.
    body.insert(QStringLiteral("encryption_key"), clientKey());
    return body;
}

QJsonObject AccountRequests::userInfoBody(const QString &token)
{
    QJsonObject body;
    body.insert(QStringLiteral("token"), token);
    return body;
}

QJsonObject AccountRequests::signupBody(const QString &email, const QString &userName, const QString &password)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("username"), userName);
    body.insert(QStringLiteral("lastname"), QString());
    body.insert(QStringLiteral("password"), password);
    addClientIds(body, true);
    return body;
}

QJsonObject AccountRequests::checkEmailBody(const QString &email, const QString &action)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("site"), AppUrl::instance()->argSite());
    body.insert(QStringLiteral("action"), action);
    return body;
}

QJsonObject AccountRequests::setPasswordBody(const QString &email, const QString &password)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("password"), password);
    body.insert(QStringLiteral("site"), AppUrl::instance()->argSite());
    return body;
}

QJsonObject AccountRequests::resetMailBody(const QString &email)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    addClientIds(body, false);
    return body;
}

QJsonObject AccountRequests::changeEmailBody(const QString &email, const QString &password, const QString &token)
{
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("password"), password);
    body.insert(QStringLiteral("token"), token);
    return body;
}

QString AccountRequests::changePasswordText(const QString &email, const QString &password,
                                            const QString &newPassword)
{
    // QJsonObject sorts its members by name and would put new_password before password; joining
    // the text by hand keeps the order. arg() applies to the last piece only, so a password such
    // as 50%1 is sent unchanged.
    return QStringLiteral("{\"email\": ") + jsonQuoted(email) + QStringLiteral(", \"password\": ")
        + jsonQuoted(password) + QStringLiteral(", \"new_password\": ") + jsonQuoted(newPassword)
        + QStringLiteral(", \"site\": %1 }").arg(AppUrl::instance()->argSite());
}

QString AccountRequests::toText(const QJsonObject &body)
{
    return jsonObjectToString(body);
}

QNetworkRequest AccountRequests::jsonRequest(const QString &url)
{
    // The braces matter: with round brackets this line would declare a function named request.
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

bool AccountRequests::readReply(int httpStatus, const QString &text, QJsonObject &out)
{
    // With any other status, out isn't touched.
    if (httpStatus != 200)
        return false;
    return parseJsonObject(text, out) == 0;
}

QString AccountRequests::errorCode(const QJsonObject &reply)
{
    // A missing or wrongly typed step gives an empty object or text instead of failing. A numeric
    // error also reads as empty, so isSuccess accepts the text "00000" but not the number 0.
    return reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")).toString();
}

QString AccountRequests::errorMessage(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("code")).toObject().value(QStringLiteral("msg")).toString();
}

bool AccountRequests::isSuccess(const QJsonObject &reply)
{
    return errorCode(reply) == successCode();
}

QJsonObject AccountRequests::data(const QJsonObject &reply)
{
    return reply.value(QStringLiteral("data")).toObject();
}

QString AccountRequests::token(const QJsonObject &reply)
{
    // Tested first, so that a token in a refused answer is never handed on.
    if (!isSuccess(reply))
        return QString();
    return data(reply).value(QStringLiteral("token")).toString();
}
