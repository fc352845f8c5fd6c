/*
 * Checks LibraryItem, the record of one library entry: its defaults, the states packed into its
 * integer fields, its progress and size rules and the texts it shows. Apart from the last test,
 * these work on a record in memory, set up through its setters or by writing its public fields.
 * The last test stores a row through Database and reads it back with SQL. Numbers in the size and
 * speed texts follow the default QLocale, which the tests share.
 */
#include "store/Database.h"
#include "app/NetworkErrorCode.h"
#include "store/LibraryItem.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QtTest>

class TestLibraryItem : public QObject
{
    Q_OBJECT
private slots:
    void newRecord();
    void mediaBits_data();
    void mediaBits();
    void pausing_data();
    void pausing();
    void threadProgress_data();
    void threadProgress();
    void totalSizeKeepsLargest();
    void setFilesizeHlsRule_data();
    void setFilesizeHlsRule();
    void progress_data();
    void progress();
    void sizeText_data();
    void sizeText();
    void sizeAndRateFollowTheLanguage();
    void statusText();
    void markAsSeenWritesRow();
};

void TestLibraryItem::newRecord()
{
    // The defaults describe a record with no row yet: -1 marks the insert time, conversion
    // progress, callback id and login mark as unset, while the HTTP code starts at 200 so that a
    // fresh record counts as OK.
    LibraryItem item;
    QCOMPARE(item.insert_time, -1);
    QCOMPARE(item.state, 3);
    QVERIFY(item.isNewFile());
    QCOMPARE(item.show_snapshot, 1);
    QCOMPARE(item.progressState, 0);
    QCOMPARE(item.convertProgress, -1);
    QCOMPARE(item.getDownloadCallbackId(), -1);
    QVERIFY(!item.isParsing());
    QCOMPARE(item.getHttpCode(), 200);
    QVERIFY(item.isHttpOk());
    QCOMPARE(item.locationId, 0);
    QCOMPARE(item.getTotalSize(), 0);
    QVERIFY(item.getCountOnInsert());
    QCOMPARE(item.getLoginWaitMark(), -1);
    const QDateTime created = QDateTime::fromString(item.createtm, QStringLiteral("yyyy/MM/dd hh:mm"));
    QVERIFY(created.isValid());
    // The text has no seconds, so a record made at 10:00:59 reads back as 10:00:00, already 59
    // seconds old. Two minutes leave room for that.
    QVERIFY(qAbs(created.secsTo(QDateTime::currentDateTime())) < 120);
}

void TestLibraryItem::mediaBits_data()
{
    QTest::addColumn<int>("medialocation");
    QTest::addColumn<bool>("placeholder");
    QTest::addColumn<bool>("downloadingAudio");
    QTest::addColumn<bool>("downloadingVideo");
    // Without 0x10 nothing is downloading. With it, the low digit tells audio (1) from video (2).
    QTest::newRow("0x1") << 0x1 << false << false << false;
    QTest::newRow("0x11") << 0x11 << false << true << false;
    QTest::newRow("0x32") << 0x32 << false << false << true;
    // 0x70 and 0x71 differ only in the lowest bit: with no media kind set the record is a playlist
    // placeholder, with the audio bit it is a download.
    QTest::newRow("0x70") << 0x70 << true << false << false;
    QTest::newRow("0x71") << 0x71 << false << true << false;
}

void TestLibraryItem::mediaBits()
{
    QFETCH(int, medialocation);
    QFETCH(bool, placeholder);
    QFETCH(bool, downloadingAudio);
    QFETCH(bool, downloadingVideo);
    LibraryItem item;
    item.medialocation = medialocation;
    QCOMPARE(item.isPlaylistPlaceholder(), placeholder);
    QCOMPARE(item.isDownloadingAudio(), downloadingAudio);
    QCOMPARE(item.isDownloadingVideo(), downloadingVideo);
}

void TestLibraryItem::pausing_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<int>("after");
    // setPaused() replaces the whole state instead of switching one bit: 0x1008 becomes plain 0x2
    // on pause and plain 0x8 on resume, so the 0x1000 is dropped either way.
    QTest::newRow("pause parse-pending") << 0x1008 << true << 0x2;
    QTest::newRow("resume parse-pending") << 0x1008 << false << 0x8;
    QTest::newRow("pause converting") << 0x410 << true << 0x2;
    QTest::newRow("resume paused") << 0x102 << false << 0x8;
}

void TestLibraryItem::pausing()
{
    QFETCH(int, before);
    QFETCH(bool, paused);
    QFETCH(int, after);
    LibraryItem item;
    // Written straight into the field, because setPaused() yields only 0x2 or 0x8 in these cases
    // and could not produce the mixed starting states.
    item.progressState = before;
    item.setPaused(paused);
    QCOMPARE(item.getProgressState(), after);
    QCOMPARE(item.isPaused(), paused);
}

void TestLibraryItem::threadProgress_data()
{
    QTest::addColumn<int>("callbackId");
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("blocksize");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<int>("progress");
    QTest::newRow("half") << 7 << 0 << qint64(1000) << qint64(500) << 50;
    // Percentages are cut, not rounded: 2 of 3 is 66.67 and gives 66. Index 63 is also the last
    // one accepted, as the row for 64 shows.
    QTest::newRow("truncated") << 7 << 63 << qint64(3) << qint64(2) << 66;
    // With callback id -1 no task is attached, and a report that would otherwise read 50 leaves
    // the progress at 0.
    QTest::newRow("no task") << -1 << 0 << qint64(1000) << qint64(500) << 0;
    QTest::newRow("index 64 ignored") << 7 << 64 << qint64(1000) << qint64(500) << 0;
    QTest::newRow("index -1 ignored") << 7 << -1 << qint64(1000) << qint64(500) << 0;
    // A block size of 0 must give 0 and not reach a division.
    QTest::newRow("block size 0") << 7 << 5 << qint64(0) << qint64(500) << 0;
}

void TestLibraryItem::threadProgress()
{
    QFETCH(int, callbackId);
    QFETCH(int, index);
    QFETCH(qint64, blocksize);
    QFETCH(qint64, done);
    QFETCH(int, progress);
    LibraryItem item;
    item.setDownloadCallbackId(callbackId);
    // A record that no thread has reported on yet, as every library row is.
    QCOMPARE(item.getThreadProgress(index), 0);
    item.resetThreadProgress();
    item.setThreadProgress(index, blocksize, done);
    QCOMPARE(item.getThreadProgress(index), progress);
    // Looks at another thread's slot, 1 when slot 0 was written and otherwise 0, to catch a report
    // landing in the wrong place, such as index 64 or -1 spilling over.
    QCOMPARE(item.getThreadProgress(index == 0 ? 1 : 0), 0);
    item.resetThreadProgress();
    QCOMPARE(item.getThreadProgress(index), 0);
    // Zero bytes done reads as 0 percent, also in the case where the block size is 0 as well.
    item.setThreadProgress(index, blocksize, 0);
    QCOMPARE(item.getThreadProgress(index), 0);
}

void TestLibraryItem::totalSizeKeepsLargest()
{
    LibraryItem item;
    item.setTotalSize(100);
    // The total only grows: a later, smaller report of 50 does not replace 100.
    item.setTotalSize(50);
    QCOMPARE(item.getTotalSize(), 100);
}

void TestLibraryItem::setFilesizeHlsRule_data()
{
    QTest::addColumn<int>("medialocation");
    QTest::addColumn<bool>("live");
    QTest::addColumn<qint64>("downloaded");
    QTest::addColumn<qint64>("expected");
    // The second size, 5000, is refused only when three things hold: the record is an HLS video
    // (0x32), it is not live, and fewer bytes have arrived than the known size, here 10 of 1000.
    // Each of the other rows breaks one of these and takes 5000.
    QTest::newRow("hls video, known size kept") << 0x32 << false << qint64(10) << qint64(1000);
    QTest::newRow("hls video, size reached") << 0x32 << false << qint64(1000) << qint64(5000);
    QTest::newRow("hls video, live") << 0x32 << true << qint64(10) << qint64(5000);
    QTest::newRow("hls audio") << 0x31 << false << qint64(10) << qint64(5000);
    QTest::newRow("plain video") << 0x12 << false << qint64(10) << qint64(5000);
}

void TestLibraryItem::setFilesizeHlsRule()
{
    QFETCH(int, medialocation);
    QFETCH(bool, live);
    QFETCH(qint64, downloaded);
    QFETCH(qint64, expected);
    LibraryItem item;
    item.medialocation = medialocation;
    item.setFilesize(1000); // a fresh record always takes the size
    QCOMPARE(item.getFilesize(), 1000);
    item.setHttpLive(live);
    item.setDownloadedSize(downloaded);
    item.setFilesize(5000);
    QCOMPARE(item.getFilesize(), expected);
    // The total goes along with the file size: it stays 1000 where the new size is refused and
    // becomes 5000 where it is taken.
    QCOMPARE(item.getTotalSize(), expected);
}

void TestLibraryItem::progress_data()
{
    QTest::addColumn<int>("convert");
    QTest::addColumn<qint64>("filesize");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("downloaded");
    QTest::addColumn<int>("progress");
    // A conversion progress other than -1 wins over the byte counts: 37 is returned although
    // nothing is downloaded.
    QTest::newRow("converting") << 37 << qint64(100) << qint64(100) << qint64(0) << 37;
    QTest::newRow("nothing yet") << -1 << qint64(100) << qint64(100) << qint64(0) << 0;
    // A total of 0 gives 0 percent even though the file size is known.
    QTest::newRow("no total") << -1 << qint64(100) << qint64(0) << qint64(50) << 0;
    QTest::newRow("total only") << -1 << qint64(0) << qint64(200) << qint64(50) << 25;
    // The file size is the divisor when it is set: 100 of 400 is 25, where the total of 200 would
    // give 50.
    QTest::newRow("filesize first") << -1 << qint64(400) << qint64(200) << qint64(100) << 25;
    // Not capped: 150 of 100 bytes gives 150, so a caller must be ready for more than 100.
    QTest::newRow("past 100") << -1 << qint64(100) << qint64(100) << qint64(150) << 150;
}

void TestLibraryItem::progress()
{
    QFETCH(int, convert);
    QFETCH(qint64, filesize);
    QFETCH(qint64, total);
    QFETCH(qint64, downloaded);
    QFETCH(int, progress);
    LibraryItem item;
    item.setConvertProgress(convert);
    // The fields are set directly because setFilesize() also moves the total, which would rule out
    // pairs such as 100 and 0.
    item.filesize = filesize;
    item.totalSize = total;
    item.setDownloadedSize(downloaded);
    QCOMPARE(item.getProgress(), progress);
}

void TestLibraryItem::sizeText_data()
{
    QTest::addColumn<int>("medialocation");
    QTest::addColumn<int>("progressState");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("speedText");
    // 1536 bytes are 1.50KB in units of 1024. No total is set: the right half shows 0B while
    // nothing flows, and -- once there is a speed.
    QTest::newRow("downloading, no speed") << 0x12 << 0x1 << 0 << "1.50KB/0B" << "0B/s";
    QTest::newRow("downloading, data flows") << 0x12 << 0x1 << 2048 << "1.50KB/--" << "2.00KB/s";
    // Outside a running download only one size is shown. It is 0B here, so the 1536 downloaded
    // bytes do not appear in it.
    QTest::newRow("converting") << 0x12 << 0x10 << 2048 << "0B" << "2.00KB/s";
    QTest::newRow("archived") << 0x2 << 0 << 0 << "0B" << "0B/s";
}

void TestLibraryItem::sizeText()
{
    QFETCH(int, medialocation);
    QFETCH(int, progressState);
    QFETCH(int, speed);
    QFETCH(QString, size);
    QFETCH(QString, speedText);
    LibraryItem item;
    item.medialocation = medialocation;
    item.progressState = progressState;
    item.setDownloadedSize(1536);
    item.setDownloadSpeed(speed);
    QCOMPARE(item.getSizeText(), size);
    QCOMPARE(item.getSpeedText(), speedText);
}

void TestLibraryItem::sizeAndRateFollowTheLanguage()
{
    // The interface language sets the default locale: German writes a
    // decimal comma.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    LibraryItem item;
    item.medialocation = 0x12;
    item.progressState = 0x1;
    item.setDownloadedSize(1536);
    item.setDownloadSpeed(2048);
    const QString size = item.getSizeText();
    const QString speed = item.getSpeedText();
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would leave
    // German in place for statusText(), which expects a decimal point.
    QLocale::setDefault(before);
    QCOMPARE(size, QStringLiteral("1,50KB/--"));
    QCOMPARE(speed, QStringLiteral("2,00KB/s"));
}

void TestLibraryItem::statusText()
{
    LibraryItem item;
    item.setDownloadSpeed(2048);
    // 206, a partial response, counts as success, so the status shows the speed. With 404 the same
    // record shows the code instead, although its speed is still 2048.
    item.setHttpCode(206);
    QCOMPARE(item.getStatusText(), QStringLiteral("2.00KB/s"));
    QCOMPARE(item.getErrorText(), QStringLiteral("success"));
    item.setHttpCode(404);
    QCOMPARE(item.getErrorText(), QStringLiteral("The file is no longer on the server. (code 404)"));
    QVERIFY(!item.isHttpOk());
    QCOMPARE(item.getStatusText(), LibraryItem::tr("Error") + QStringLiteral(": 404"));
}

void TestLibraryItem::markAsSeenWritesRow()
{
    Database *db = Database::instance();
    const int key = db->libraryWithSnapshotInsert(QString(), QString(), 0, 0, 0, QStringLiteral("t"), 1,
                                                  QStringLiteral("mp3"), QString(), 0x1, 1, QString(), QString(),
                                                  QString(), QStringLiteral("s"), 0, 3, QString());
    LibraryItem item;
    // The record is built by hand and shares only this key with the stored row, so markAsSeen()
    // has to find the row through it.
    item.insert_time = key;
    item.state = 1; // already seen: the row is written all the same
    item.markAsSeen();
    QCOMPARE(item.state, 1);
    // Must come before the SELECT, so that pending library writes are finished when the row is
    // read.
    db->waitForLibraryInserts();
    QSqlQuery query(db->getConnection());
    query.prepare(QStringLiteral("SELECT state FROM library WHERE insert_time = ?"));
    query.addBindValue(key);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestLibraryItem)
#include "tst_library_item.moc"
