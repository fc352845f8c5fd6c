// The maker's services' answers as the program reads them: the account
// service's reply, the client configuration (also with the bytes as the
// decrypted text of a well-wrapped reply, where the url object is read),
// and the update description's version fields. A url object taken names
// only https origins.
#include "account/AccountRequests.h"
#include "app/AppUrl.h"
#include "app/CryptoConstants.h"
#include "platform/os/QAESEncryption.h"
#include "shell/Upgrade.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#if defined(__SANITIZE_ADDRESS__) || defined(VELKORA_FUZZING)
// Qt 5.15's JSON reader leaks a few hundred bytes on an object with
// repeated keys, in a plain call of QJsonDocument::fromJson: that leak is
// Qt's. It is named by the reader's frame, which only a full unwinding of
// each allocation's stack reaches through Qt's own code.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}
#endif

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString wrapped(const QByteArray &plain)
{
    const QByteArray data = QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, plain,
                                                  CryptoConstants::remoteConfigKey(),
                                                  CryptoConstants::remoteConfigIv(), QAESEncryption::PKCS7)
                                .toBase64();
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"data", QString::fromLatin1(data)}}).toJson());
}

void account(const QString &text)
{
    QJsonObject reply;
    if (!AccountRequests::readReply(200, text, reply))
        return;
    Fuzz::reached();
    AccountRequests::errorCode(reply);
    AccountRequests::errorMessage(reply);
    AccountRequests::data(reply);
    const QString token = AccountRequests::token(reply);
    FUZZ_CHECK(token.isEmpty() || AccountRequests::isSuccess(reply), "a token from a failed reply");
}

void configuration(const QString &reply, const QByteArray &plain)
{
    if (!AppUrl::instance()->applyRemoteConfig(reply))
        return;
    Fuzz::reached();
    const QJsonObject taken = QJsonDocument::fromJson(plain).object();
    for (const char *key : {"pageServer", "oemApiServer", "oemJsServer", "imageProxy"}) {
        if (!taken.contains(QLatin1String(key)))
            continue;
        const QUrl origin(taken.value(QLatin1String(key)).toString());
        FUZZ_CHECK(origin.scheme() == QLatin1String("https") && !origin.host().isEmpty(), "%s taken as %s", key,
                   qPrintable(origin.toString()));
    }
}

void update(const QByteArray &bytes)
{
    const QJsonObject description = QJsonDocument::fromJson(bytes).object();
    const QString version = description.value(QLatin1String("version")).toString();
    if (!version.isEmpty())
        Fuzz::reached();
    const QString osVersion = description.value(QLatin1String("osVersion")).toString();
    const bool newer = Upgrade::versionNewer(version, QStringLiteral("1.0.1"));
    FUZZ_CHECK(!(newer && Upgrade::versionNewer(QStringLiteral("1.0.1"), version)), "newer both ways: %s",
               qPrintable(version));
    Upgrade::osVersionSupported(QStringLiteral("10.0.19045"), osVersion);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString text = QString::fromUtf8(bytes);
    account(text);
    configuration(text, QByteArray());
    configuration(wrapped(bytes), bytes);
    update(bytes);
    return 0;
}
