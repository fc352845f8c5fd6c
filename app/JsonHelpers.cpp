/*
 * Converts between text and Qt's JSON types, and between text and Base64. Reading takes two
 * routes: the forgiving readers go through forgivingDocument and return an empty value on failure,
 * while parseJsonObject and parseJsonArray go through parseDocument and report failure by their
 * return code. No state is kept between calls.
 */
#include "app/JsonHelpers.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// The checking readers stop at the first NUL, as text from C buffers may
// carry one.
QByteArray utf8UpToNul(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}

bool parseDocument(const QString &text, QJsonDocument &doc)
{
    QJsonParseError error;
    doc = QJsonDocument::fromJson(utf8UpToNul(text), &error);
    return error.error == QJsonParseError::NoError;
}

} // namespace

// Null for empty text or invalid JSON; object() and array() of a null or
// other-kind document are empty.
static QJsonDocument forgivingDocument(const QString &text)
{
    return text.isEmpty() ? QJsonDocument() : QJsonDocument::fromJson(text.toUtf8());
}

QJsonObject jsonObjectFromString(QString text)
{
    return forgivingDocument(text).object();
}

QJsonArray jsonArrayFromString(QString text)
{
    return forgivingDocument(text).array();
}

QString jsonObjectToString(const QJsonObject &obj)
{
    return QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Indented));
}

int parseJsonObject(QString text, QJsonObject &out)
{
    QJsonDocument doc;
    // out is assigned only after both checks, so the caller's earlier value survives a failure.
    if (!parseDocument(text, doc) || !doc.isObject())
        return -1;
    out = doc.object();
    return 0;
}

int parseJsonArray(QString text, QJsonArray &out)
{
    QJsonDocument doc;
    if (!parseDocument(text, doc) || !doc.isArray())
        return -1;
    out = doc.array();
    return 0;
}

QString jsonArrayToString(QJsonArray array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString reformatJsonText(QString text)
{
    if (text.isEmpty())
        return QString();
    const QJsonObject obj = jsonObjectFromString(text);
    // Invalid text, an array and "{}" all arrive here as an empty object and give empty text, so
    // the result does not tell them apart.
    if (obj.isEmpty())
        return QString();
    return jsonObjectToString(obj);
}

QString jsonObjectToText(QJsonObject obj)
{
    const QByteArray bytes = QJsonDocument(obj).toJson(QJsonDocument::Indented);
    return QString::fromUtf8(bytes);
}

QString toBase64Text(QString text)
{
    // Base64 output is plain ASCII, so fromLatin1 loses nothing.
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString fromBase64Text(QString text)
{
    return QString::fromUtf8(QByteArray::fromBase64(utf8UpToNul(text)));
}
