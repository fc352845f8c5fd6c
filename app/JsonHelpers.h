#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Forgiving readers: always an object or array, empty when the text holds
// no usable JSON of that kind.
QJsonObject jsonObjectFromString(QString text);
QJsonArray jsonArrayFromString(QString text);

// Indented JSON text (four spaces per level, closing line feed).
QString jsonObjectToString(const QJsonObject &obj);

// Checking readers: 0 and the value in out on success; -1 and out unchanged
// for a parse error or a document of the other kind.
int parseJsonObject(QString text, QJsonObject &out);
int parseJsonArray(QString text, QJsonArray &out);

QString jsonArrayToString(QJsonArray array);
QString reformatJsonText(QString text);
QString jsonObjectToText(QJsonObject obj);

QString toBase64Text(QString text);
QString fromBase64Text(QString text);
