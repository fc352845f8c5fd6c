#pragma once

#include "app/AppUrl.h"
#include "app/CryptoConstants.h"
#include "platform/os/QAESEncryption.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace RemoteUrlConfig {

// The url object as the configuration service sends it: brand with extra's
// keys over it, encrypted and wrapped, applied through the program's own
// path. False when the program refused it.
inline bool apply(const QJsonObject &brand, const QJsonObject &extra)
{
    QJsonObject url = brand;
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        url.insert(it.key(), it.value());
    const QByteArray data = QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC,
                                                  QJsonDocument(url).toJson(), CryptoConstants::remoteConfigKey(),
                                                  CryptoConstants::remoteConfigIv(), QAESEncryption::PKCS7)
                                .toBase64();
    const QByteArray reply = QJsonDocument(QJsonObject{{"data", QString::fromLatin1(data)}}).toJson();
    return AppUrl::instance()->applyRemoteConfig(QString::fromUtf8(reply));
}

} // namespace RemoteUrlConfig
