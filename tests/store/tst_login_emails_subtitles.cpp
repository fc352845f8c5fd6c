/*
 * Tests two small tables of the store: the remembered login emails, with their order, search and
 * deletion, and the subtitle files recorded for a library entry. Each test, and each data row,
 * starts on a new database file in its own temporary directory, so no rows carry over. Most checks
 * go through the store's own methods, and plain SQL is used where row counts or a column not
 * returned by them matter.
 */
#include "store/Database.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// init() creates both objects and cleanup() frees them, so a test may use m_db without a check:
// when init() fails, Qt Test skips the test function.
class TestLoginEmailsSubtitles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void savedNewestFirst();
    void passwordNeverStored();
    void findEscapesWildcards_data();
    void findEscapesWildcards();
    void findLimitsToSix();
    void deleteEmail();
    void subtitleRows();

private:
    QTemporaryDir *m_dir = nullptr;
    Database *m_db = nullptr;
};

void TestLoginEmailsSubtitles::init()
{
    m_dir = new QTemporaryDir;
    m_db = new Database;
    QVERIFY(m_db->init(m_dir->filePath(QStringLiteral(".link.db"))));
}

void TestLoginEmailsSubtitles::cleanup()
{
    // The Database goes first, so that its file is closed before the QTemporaryDir destructor
    // deletes the directory.
    delete m_db;
    delete m_dir;
}

void TestLoginEmailsSubtitles::savedNewestFirst()
{
    QCOMPARE(m_db->getLoginEmails(), QStringList());
    m_db->saveLoginEmail(QStringLiteral("a@x.example"), QString());
    m_db->saveLoginEmail(QStringLiteral("b@x.example"), QString());
    m_db->saveLoginEmail(QStringLiteral("c@x.example"), QString());
    QCOMPARE(m_db->getLoginEmails(),
             (QStringList{"c@x.example", "b@x.example", "a@x.example"}));
    // Saving again within the same second still moves it to the front.
    m_db->saveLoginEmail(QStringLiteral("a@x.example"), QString());
    // Time in whole seconds cannot order saves made this close together, so the order has to come
    // from something finer than the clock.
    QCOMPARE(m_db->getLoginEmails(),
             (QStringList{"a@x.example", "c@x.example", "b@x.example"}));
    QSqlQuery query(m_db->getConnection());
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM login_emails WHERE email = 'a@x.example'")));
    QVERIFY(query.next());
    // Saving a known address again moves its one row and does not add a second.
    QCOMPARE(query.value(0).toInt(), 1);
}

void TestLoginEmailsSubtitles::passwordNeverStored()
{
    m_db->saveLoginEmail(QStringLiteral("p@x.example"), QStringLiteral("hunter2"));
    // The second save takes the path for an address that already exists, which must leave the
    // password out just as the first one does.
    m_db->saveLoginEmail(QStringLiteral("p@x.example"), QStringLiteral("hunter3"));
    QSqlQuery query(m_db->getConnection());
    QVERIFY(query.exec(QStringLiteral("SELECT pwd FROM login_emails")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QString());
    // Only one row may exist, so the empty pwd read above covers the whole table.
    QVERIFY(!query.next());
}

void TestLoginEmailsSubtitles::findEscapesWildcards_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("underscore") << "a_b" << QStringList{"a_b@x.example"};
    QTest::newRow("percent") << "50%" << QStringList{"50%off@x.example"};
    QTest::newRow("backslash") << "q\\r" << QStringList{"q\\r@x.example"};
    QTest::newRow("quote") << "o'n" << QStringList{"o'neil@x.example"};
    QTest::newRow("ascii case ignored") << "AXB" << QStringList{"axb@x.example"};
    QTest::newRow("plain") << "50" << QStringList{"50%off@x.example", "500ff@x.example"};
}

void TestLoginEmailsSubtitles::findEscapesWildcards()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    for (const char *email : {"500ff@x.example", "50%off@x.example", "axb@x.example", "a_b@x.example",
                              "qxr@x.example", "q\\r@x.example", "o'neil@x.example"})
        m_db->saveLoginEmail(QString::fromLatin1(email), QString());
    QStringList result = m_db->findLoginEmails(text).toList();
    // Both lists are sorted because this test is about which addresses match, not about their
    // order.
    result.sort();
    found.sort();
    QCOMPARE(result, found);
}

void TestLoginEmailsSubtitles::findLimitsToSix()
{
    for (int i = 0; i < 8; ++i)
        m_db->saveLoginEmail(QStringLiteral("mail%1@x.example").arg(i), QString());
    const QVector<QString> found = m_db->findLoginEmails(QStringLiteral("mail"));
    // Of mail0 to mail7 the six newest remain, mail7 down to mail2; the two oldest fall away.
    QCOMPARE(found.size(), 6);
    QCOMPARE(found.first(), QStringLiteral("mail7@x.example"));
    QCOMPARE(found.last(), QStringLiteral("mail2@x.example"));
}

void TestLoginEmailsSubtitles::deleteEmail()
{
    m_db->saveLoginEmail(QStringLiteral("keep@x.example"), QString());
    m_db->saveLoginEmail(QStringLiteral("gone@x.example"), QString());
    // Deleting an unknown address must leave both rows alone.
    m_db->deleteLoginEmail(QStringLiteral("nobody@x.example"));
    QCOMPARE(m_db->getLoginEmails().size(), 2);
    m_db->deleteLoginEmail(QStringLiteral("gone@x.example"));
    QCOMPARE(m_db->getLoginEmails(), QStringList{"keep@x.example"});
}

void TestLoginEmailsSubtitles::subtitleRows()
{
    const int entry = 1700000123;
    // A second entry with a neighbouring number shows that updates and deletes stay within the
    // entry they name.
    const int other = 1700000124;
    QCOMPARE(m_db->getDownloadedSubtitles(entry), QVector<QString>());
    // The apostrophe and the %1 would break or change the path if it were pasted into the SQL
    // text.
    m_db->addDownloadedSubtitle(entry, QStringLiteral("/music/it's %1.en.vtt"));
    m_db->addDownloadedSubtitle(entry, QStringLiteral("/music/a.de.vtt"));
    m_db->addDownloadedSubtitle(other, QStringLiteral("/music/b.vtt"));
    QCOMPARE(m_db->getDownloadedSubtitles(entry),
             (QVector<QString>{"/music/it's %1.en.vtt", "/music/a.de.vtt"}));
    // The rows follow their entry: a move gives every row of it the new path.
    m_db->updateDownloadedSubtitle(entry, QStringLiteral("/video/new.vtt"));
    // Both rows remain and now hold the same path; the update does not merge them.
    QCOMPARE(m_db->getDownloadedSubtitles(entry), (QVector<QString>{"/video/new.vtt", "/video/new.vtt"}));
    QCOMPARE(m_db->getDownloadedSubtitles(other), QVector<QString>{"/music/b.vtt"});
    m_db->deleteDownloadedSubtitles(entry);
    QCOMPARE(m_db->getDownloadedSubtitles(entry), QVector<QString>());
    QCOMPARE(m_db->getDownloadedSubtitles(other).size(), 1);
}

// The tests need no GUI, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestLoginEmailsSubtitles)
#include "tst_login_emails_subtitles.moc"
