#include "platform/os/KeychainSecretBackend.h"
#include "platform/os/MemorySecretBackend.h"
#include "platform/os/SecretStore.h"
#include "store/Config.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The keychain-backed secret store and the settings accessors over it.
class TestSecretStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutSecretServiceNothingIsKept();
    void oneReadAndWriteThrough();
    void emptyValuesDeleteTheEntry();
    void olderPlaintextRowsMove_data();
    void olderPlaintextRowsMove();
    void settingsRowsStayEmpty();
    void rowsMoveWithoutAnyRead_data();
    void rowsMoveWithoutAnyRead();

private:
    SecretStore *store() { return SecretStore::instance(); }
    static QString row(const QString &key) { return Config::instance()->getConfigValue(key); }
};

void TestSecretStore::initTestCase()
{
    // As on a build machine: no session bus, so no secret service.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velkora-test-bus");
}

void TestSecretStore::withoutSecretServiceNothingIsKept()
{
    store()->setBackend(std::make_shared<KeychainSecretBackend>(QStringLiteral("velkora-test")));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!store()->isPersistent());
    QVERIFY2(timer.elapsed() < 3500, "the keychain read waits at most three seconds");

    // The run itself still has the value; a restart does not.
    store()->setValue(QStringLiteral("account_token"), QStringLiteral("run-only"));
    QCOMPARE(store()->value(QStringLiteral("account_token")), QStringLiteral("run-only"));
    store()->setBackend(std::make_shared<KeychainSecretBackend>(QStringLiteral("velkora-test")));
    timer.restart();
    QCOMPARE(store()->value(QStringLiteral("account_token")), QString());
    QVERIFY(timer.elapsed() < 3500);
}

void TestSecretStore::oneReadAndWriteThrough()
{
    auto backend = std::make_shared<MemorySecretBackend>();
    store()->setBackend(backend);
    store()->setValue(QStringLiteral("account_token"), QStringLiteral("tok"));
    store()->setValue(QStringLiteral("member_remember_login_pwd"), QStringLiteral("pw"));
    QCOMPARE(store()->value(QStringLiteral("account_token")), QStringLiteral("tok"));
    QCOMPARE(backend->readCount(), 1);
    QCOMPARE(backend->writeCount(), 2);
    // Setting the same value again writes nothing.
    store()->setValue(QStringLiteral("account_token"), QStringLiteral("tok"));
    QCOMPARE(backend->writeCount(), 2);

    // A restart reads the entry once and finds both values.
    store()->setBackend(backend);
    QCOMPARE(store()->value(QStringLiteral("member_remember_login_pwd")), QStringLiteral("pw"));
    QCOMPARE(store()->value(QStringLiteral("account_token")), QStringLiteral("tok"));
    QCOMPARE(backend->readCount(), 2);
}

void TestSecretStore::emptyValuesDeleteTheEntry()
{
    auto backend = std::make_shared<MemorySecretBackend>();
    store()->setBackend(backend);
    store()->setValue(QStringLiteral("account_token"), QStringLiteral("tok"));
    store()->setValue(QStringLiteral("member_remember_login_pwd"), QStringLiteral("pw"));
    store()->setValue(QStringLiteral("account_token"), QString());
    const QJsonObject left = QJsonDocument::fromJson(backend->entry(QStringLiteral("account"))).object();
    QVERIFY(!left.contains(QStringLiteral("account_token")));
    store()->setValue(QStringLiteral("member_remember_login_pwd"), QString());
    QVERIFY(backend->entry(QStringLiteral("account")).isEmpty());
}

void TestSecretStore::olderPlaintextRowsMove_data()
{
    QTest::addColumn<bool>("keychain");
    QTest::addColumn<QString>("inKeychain");
    QTest::addColumn<QString>("expected");
    QTest::newRow("moved to the keychain") << true << QString() << QStringLiteral("old-row");
    QTest::newRow("keychain value wins") << true << QStringLiteral("kept") << QStringLiteral("kept");
    QTest::newRow("no keychain: this run only") << false << QString() << QStringLiteral("old-row");
}

void TestSecretStore::olderPlaintextRowsMove()
{
    QFETCH(bool, keychain);
    QFETCH(QString, inKeychain);
    QFETCH(QString, expected);
    auto backend = std::make_shared<MemorySecretBackend>(keychain);
    store()->setBackend(backend);
    if (!inKeychain.isEmpty())
        store()->setValue(QStringLiteral("account_token"), inKeychain);
    Config *config = Config::instance();
    config->setConfigKeyValue(QStringLiteral("account_token"), QStringLiteral("old-row"));
    config->setConfigKeyValue(QStringLiteral("member_remember_login_pwd"), QStringLiteral("old-pw"));

    QCOMPARE(config->getAccountToken(), expected);
    QCOMPARE(row(QStringLiteral("account_token")), QString());
    QCOMPARE(row(QStringLiteral("member_remember_login_pwd")), QString());
    QCOMPARE(config->getMemberRememberLoginPwd(), QStringLiteral("old-pw"));

    store()->setBackend(backend); // restart
    QCOMPARE(config->getAccountToken(), keychain ? expected : QString());
    QCOMPARE(config->getMemberRememberLoginPwd(), keychain ? QStringLiteral("old-pw") : QString());
    store()->setValue(QStringLiteral("account_token"), QString());
    store()->setValue(QStringLiteral("member_remember_login_pwd"), QString());
}

void TestSecretStore::settingsRowsStayEmpty()
{
    auto backend = std::make_shared<MemorySecretBackend>();
    store()->setBackend(backend);
    Config *config = Config::instance();
    config->setAccountToken(QStringLiteral("tok-2"));
    config->setMemberRememberLoginPwd(QStringLiteral("pw-2"));
    QCOMPARE(config->getAccountToken(), QStringLiteral("tok-2"));
    QCOMPARE(config->getMemberRememberLoginPwd(), QStringLiteral("pw-2"));
    QCOMPARE(row(QStringLiteral("account_token")), QString());
    QCOMPARE(row(QStringLiteral("member_remember_login_pwd")), QString());
    config->setAccountToken(QString());
    QCOMPARE(config->getAccountToken(), QString());
}

void TestSecretStore::rowsMoveWithoutAnyRead_data()
{
    QTest::addColumn<bool>("keychain");
    QTest::newRow("into the keychain") << true;
    QTest::newRow("no keychain: dropped") << false;
}

void TestSecretStore::rowsMoveWithoutAnyRead()
{
    // As start-up does it: no secret is asked for, the rows go all the same.
    QFETCH(bool, keychain);
    auto backend = std::make_shared<MemorySecretBackend>(keychain);
    store()->setBackend(backend);
    Config *config = Config::instance();
    config->setConfigKeyValue(QStringLiteral("account_token"), QStringLiteral("start-tok"));
    config->setConfigKeyValue(QStringLiteral("member_remember_login_pwd"), QStringLiteral("start-pw"));

    config->moveSecretRows();
    QCOMPARE(row(QStringLiteral("account_token")), QString());
    QCOMPARE(row(QStringLiteral("member_remember_login_pwd")), QString());
    const QJsonObject entry = QJsonDocument::fromJson(backend->entry(QStringLiteral("account"))).object();
    QCOMPARE(entry.value(QStringLiteral("account_token")).toString(), keychain ? QStringLiteral("start-tok") : QString());
    QCOMPARE(entry.value(QStringLiteral("member_remember_login_pwd")).toString(),
             keychain ? QStringLiteral("start-pw") : QString());

    // A second call with nothing left changes nothing.
    const int writes = backend->writeCount();
    config->moveSecretRows();
    QCOMPARE(backend->writeCount(), writes);
    store()->setValue(QStringLiteral("account_token"), QString());
    store()->setValue(QStringLiteral("member_remember_login_pwd"), QString());
}

QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secret_store.moc"
