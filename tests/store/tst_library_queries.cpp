/*
 * Checks the library queries that Database offers: reading single rows and lists, searching titles
 * and building file paths. initTestCase() stores seven rows in two locations, and the tests look
 * them up through m_ids, which maps a title to the insert_time used as its key. Later tests add
 * rows of their own, and Qt Test runs the slots in the order they are declared, so the tests that
 * count rows or work back from the last key depend on that order.
 */
#include "app/CryptoConstants.h"
#include "app/StoragePath.h"
#include "app/UrlCrypto.h"
#include "store/Database.h"
#include "store/LibraryItem.h"
#include "store/LibraryRowReader.h"

#include <QtTest>

namespace {

// Stored encrypted by initTestCase(), so a reader that decrypted it would show up by the leading
// "http".
const QString kSignedUrl = QStringLiteral("https://media.example/b.mp4?token=SIGNED-SECRET");

} // namespace

class TestLibraryQueries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void databaseReadersKeepStoredText();
    void searchMatchesLiterally_data();
    void searchMatchesLiterally();
    void searchByKind();
    void pathsJoinLikeTheReader();

private:
    int addRow(const QString &title, const QString &downloadUrl, int medialocation, int state, int locationId,
               const QString &relativepath);

    Database *m_db = nullptr;
    // Ids of two locations, one stored without and one with a trailing slash, so that both ways of
    // joining a path are covered.
    int m_noSlash = 0;
    int m_slash = 0;
    // Key for the next row; addRow() hands the numbers out without gaps, so earlier rows can be
    // reached by counting back.
    int m_nextInsertTime = 5000;
    QHash<QString, int> m_ids;
};

void TestLibraryQueries::initTestCase()
{
    qRegisterMetaType<LibraryItemPtr>("LibraryItemPtr");
    qRegisterMetaType<QVector<LibraryItemPtr>>("QVector<LibraryItemPtr>");
    m_db = Database::instance();
    m_noSlash = m_db->insertLocation(QStringLiteral("/data/Music"));
    m_slash = m_db->insertLocation(QStringLiteral("/data/Video/"));
    const QByteArray passphrase = CryptoConstants::storedUrlPassphrase();
    QByteArray directKey = passphrase;
    // The second key is the first 16 bytes of the passphrase. Resizing detaches this copy and
    // leaves passphrase itself whole.
    directKey.resize(16);

    m_ids[QStringLiteral("plain")] = addRow(QStringLiteral("plain"), QStringLiteral("http://a.example/a.mp3"), 1, 1,
                                            m_noSlash, QStringLiteral("a.mp3"));
    m_ids[QStringLiteral("encrypted")] = addRow(QStringLiteral("encrypted"), aesEncryptString(kSignedUrl, passphrase),
                                                2, 3, m_slash, QStringLiteral("sub/b.mp4"));
    m_ids[QStringLiteral("direct key")] = addRow(QStringLiteral("direct key"),
                                                 aesEncryptString(QStringLiteral("https://c.example/c.mp3"), directKey),
                                                 1, 1, m_noSlash, QStringLiteral("c.mp3"));
    m_ids[QStringLiteral("undecryptable")] = addRow(QStringLiteral("undecryptable"), QStringLiteral("bm90IGFuIGFkZHJlc3M="),
                                                    1, 1, m_noSlash, QStringLiteral("d.mp3"));
    m_ids[QStringLiteral("downloading")] = addRow(QStringLiteral("downloading"), QString(), 0x12, 3, m_slash,
                                                  QStringLiteral("../work/e.mp4"));
    // These two stay the last rows added here, in this order: databaseReadersKeepStoredText()
    // finds them as the next key minus 2 and minus 1. Neither may be returned by the readers, one
    // for its state 2, the other because location 9999 has no row.
    addRow(QStringLiteral("deleted"), QString(), 1, 2, m_noSlash, QStringLiteral("f.mp3"));
    addRow(QStringLiteral("no location"), QString(), 1, 1, 9999, QStringLiteral("g.mp3"));
    // Gives the row a playlist_head, so that its absence from what Database returns can be
    // noticed.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE library SET playlist_head = 'head', createtm = '2024-05-31 09:07:33' "
                                      "WHERE title = 'plain'")));
}

int TestLibraryQueries::addRow(const QString &title, const QString &downloadUrl, int medialocation, int state,
                              int locationId, const QString &relativepath)
{
    const int insertTime = m_nextInsertTime++;
    m_db->exec(QStringLiteral("INSERT INTO library(title, filesize, downloadUrl, sourceUrl, format, duration, "
                              "medialocation, state, locationId, relativepath, insert_time) "
                              "VALUES(?, 1234567890123, ?, 'https://page.example/', 'mp3', '01:02', ?, ?, ?, ?, ?)"),
               {title, downloadUrl, medialocation, state, locationId, relativepath, insertTime});
    return insertTime;
}

void TestLibraryQueries::databaseReadersKeepStoredText()
{
    const LibraryItemPtr encrypted = m_db->getLibraryItem(m_ids.value(QStringLiteral("encrypted")));
    QVERIFY(encrypted);
    QCOMPARE(encrypted->state, 3);
    QVERIFY(!encrypted->downloadUrl.startsWith(QStringLiteral("http")));
    // The lookup compares with the text as stored, so it has to be given the encrypted form and
    // not the readable address.
    QCOMPARE(m_db->getLibraryItemByDownloadUrl(encrypted->downloadUrl)->insert_time, encrypted->insert_time);

    const LibraryItemPtr plain = m_db->getLibraryItem(m_ids.value(QStringLiteral("plain")));
    QVERIFY(plain);
    // The row does hold 'head', but this reader leaves the field empty.
    QCOMPARE(plain->playlist_head, QString());
    QCOMPARE(plain->path, QStringLiteral("/data/Music/a.mp3"));

    // With keys 5000 to 5006 handed out, the next is 5007, so these are 5005 and 5006. This holds
    // only while no other test has added rows.
    QVERIFY(!m_db->getLibraryItem(m_nextInsertTime - 2)); // deleted
    QVERIFY(!m_db->getLibraryItem(m_nextInsertTime - 1)); // no location row
    QVERIFY(!m_db->getLibraryItemBySourceUrl(QStringLiteral("it's not there")));
    // Seven rows were added; the deleted one and the one without a location are left out.
    QCOMPARE(m_db->queryLibraryItems(LibraryRowReader::selection() + QStringLiteral("ORDER BY fileId DESC")).size(), 5);
    // A statement that cannot run gives a null item, the same as no match.
    QVERIFY(!m_db->queryLibraryItem(QStringLiteral("SELECT nonsense")));
}

void TestLibraryQueries::searchMatchesLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("apostrophe") << "'n'" << QStringList({"Rock 'n' Roll"});
    // As a LIKE wildcard, % would match every title; it must find only the one that contains it.
    QTest::newRow("percent") << "%" << QStringList({"100% Pure"});
    QTest::newRow("underscore") << "a_b" << QStringList({"a_b"});
    QTest::newRow("backslash") << "\\" << QStringList({"back\\slash"});
    // Letter case does not matter: ROLL finds Roll.
    QTest::newRow("part of a word") << "ROLL" << QStringList({"Rock 'n' Roll"});
}

void TestLibraryQueries::searchMatchesLiterally()
{
    QFETCH(QString, text);
    QFETCH(QStringList, titles);
    // The test runs once per data row, so without this flag the five titles would be stored again
    // each time and the counts would grow.
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        // "axb" is the decoy: an underscore taken as a wildcard would return it for "a_b".
        for (const QString &title : {QStringLiteral("Rock 'n' Roll"), QStringLiteral("100% Pure"),
                                     QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("back\\slash")})
            addRow(title, QString(), 1, 1, m_noSlash, title + QStringLiteral(".mp3"));
    }
    QStringList found;
    for (const LibraryItemPtr &item : m_db->searchLibraryItems(text, 1))
        found << item->title;
    QCOMPARE(found, titles);
    // The searches that return ids must find as many rows as the one that returns records.
    QCOMPARE(m_db->searchLibraryIds(text, 1).size(), titles.size());
    QCOMPARE(m_db->searchAudioVideoIds(text).size(), titles.size());
}

void TestLibraryQueries::searchByKind()
{
    addRow(QStringLiteral("kind image"), QString(), 8, 1, m_noSlash, QStringLiteral("i.jpg"));
    addRow(QStringLiteral("kind video"), QString(), 2, 1, m_noSlash, QStringLiteral("v.mp4"));
    addRow(QStringLiteral("kind archiving"), QString(), 0x11, 1, m_noSlash, QStringLiteral("w.mp3"));
    // The number selects a kind and is not a mask over medialocation: as a mask, 7 would take both
    // 2 and 0x11, yet one row is expected. 3 and 8 each return all three rows.
    QCOMPARE(m_db->searchLibraryIds(QStringLiteral("kind "), 7).size(), 1);
    QCOMPARE(m_db->searchLibraryIds(QStringLiteral("kind "), 3).size(), 3);
    QCOMPARE(m_db->searchLibraryIds(QStringLiteral("kind "), 8).size(), 3);
}

void TestLibraryQueries::pathsJoinLikeTheReader()
{
    const QVector<QString> paths = m_db->getLibraryPaths(
        {m_ids.value(QStringLiteral("plain")), m_ids.value(QStringLiteral("encrypted"))});
    QCOMPARE(paths.size(), 2);
    // Checked with contains() so that the order of the returned paths does not matter. The slash
    // is added after /data/Music and not doubled after /data/Video/.
    QVERIFY(paths.contains(QStringLiteral("/data/Music/a.mp3")));
    QVERIFY(paths.contains(QStringLiteral("/data/Video/sub/b.mp4")));
    QVERIFY(m_db->getLibraryPaths({}).isEmpty());
    // Without a folder the relative path comes back alone, with no leading slash.
    QCOMPARE(LibraryRowReader::joinPath(QString(), QStringLiteral("x.mp3")), QStringLiteral("x.mp3"));
}

QTEST_GUILESS_MAIN(TestLibraryQueries)
#include "tst_library_queries.moc"
