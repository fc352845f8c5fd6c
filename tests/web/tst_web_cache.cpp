/*
 * Checks how the browser cache folder is measured, judged too large and cleaned, using files made
 * on disk at the path the cache code itself reports. Each test starts from a missing folder and
 * builds the tree it needs, then calls the free cache functions and looks at what is left. One
 * test also runs a live browser view, because cleaning behaves differently while a view exists.
 */
#include "tests/support/WebTestMain.h"
#include "web/CefViewWidget.h"
#include "web/WebCache.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

bool writeFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Sparse: the size is set, no data is written.
    return file.resize(size);
}

} // namespace

// Size and clean-up of the browser cache folder.
class TstWebCache : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void missingFolderIsEmpty();
    void thresholdIsFiveHundredMebibytes_data();
    void thresholdIsFiveHundredMebibytes();
    void sizeCountsHiddenAndNestedButNoLinks();
    void cleanKeepsCookiesAndSubFolders();
    void cleanWhileAViewExistsDeletesNoFile();
    void removeFilesInDir();

private:
    QString cachePath() const { return webCachePath(); }
};

void TstWebCache::init()
{
    // Qt Test calls init before each test function and each data row, so no files carry over. This
    // removes the whole folder webCachePath() names, cookies included, so that path must not be
    // one whose contents matter.
    QDir(cachePath()).removeRecursively();
}

void TstWebCache::missingFolderIsEmpty()
{
    QVERIFY(!QDir(cachePath()).exists());
    QCOMPARE(webCacheSize(), qint64(0));
    QVERIFY(!webCacheTooLarge());
    QCOMPARE(dirSize(cachePath() + QStringLiteral("/nowhere")), qint64(0));
}

void TstWebCache::thresholdIsFiveHundredMebibytes_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("tooLarge");
    // 500 * 1024 * 1024 = 524288000. The limit itself is still allowed; the cache is too large
    // from the next byte on.
    QTest::newRow("exactly 500 MiB") << qint64(524288000) << false;
    QTest::newRow("one byte more") << qint64(524288001) << true;
}

void TstWebCache::thresholdIsFiveHundredMebibytes()
{
    QFETCH(qint64, size);
    QFETCH(bool, tooLarge);
    QVERIFY(QDir().mkpath(cachePath() + QStringLiteral("/sub")));
    // The size is split between a sub-folder and the top level, 524287999 + 1 in the first row, so
    // the total is right just when nested files are added in.
    QVERIFY(writeFile(cachePath() + QStringLiteral("/sub/data_1"), size - 1));
    QVERIFY(writeFile(cachePath() + QStringLiteral("/index"), 1));
    QCOMPARE(webCacheSize(), size);
    QCOMPARE(webCacheTooLarge(), tooLarge);
}

void TstWebCache::sizeCountsHiddenAndNestedButNoLinks()
{
    const QString root = cachePath();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/a/b")));
    QVERIFY(writeFile(root + QStringLiteral("/.hidden"), 10));
    QVERIFY(writeFile(root + QStringLiteral("/a/b/deep"), 100));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/../elsewhere")));
    QVERIFY(writeFile(root + QStringLiteral("/../elsewhere/big"), 5000));
    // Links to a folder and to a file outside the cache add nothing.
    QVERIFY(QFile::link(QDir::cleanPath(root + QStringLiteral("/../elsewhere")), root + QStringLiteral("/dirlink")));
    QVERIFY(QFile::link(QDir::cleanPath(root + QStringLiteral("/../elsewhere/big")),
                        root + QStringLiteral("/filelink")));
    // A link back to the root: following it would count the same files again or never end. Without
    // links the sum is 10 + 100 = 110.
    QVERIFY(QFile::link(root, root + QStringLiteral("/a/loop")));
    QCOMPARE(dirSize(root), qint64(110));
}

void TstWebCache::cleanKeepsCookiesAndSubFolders()
{
    const QString root = cachePath();
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Code Cache")));
    QVERIFY(writeFile(root + QStringLiteral("/Cookies"), 3));
    QVERIFY(writeFile(root + QStringLiteral("/Cookies-journal"), 3));
    QVERIFY(writeFile(root + QStringLiteral("/index"), 3));
    QVERIFY(writeFile(root + QStringLiteral("/Code Cache/js"), 3));

    cleanWebCache(false);
    // The listing covers the top level alone: Cookies, Cookies-journal and index. The file in the
    // sub-folder is checked separately below.
    QCOMPARE(QDir(root).entryList(QDir::Files).size(), 3);

    cleanWebCache(true);
    // The name has to match in full to be kept, so Cookies-journal goes along with index.
    QCOMPARE(QDir(root).entryList(QDir::Files), QStringList{QStringLiteral("Cookies")});
    QVERIFY(QFile::exists(root + QStringLiteral("/Code Cache/js")));
}

void TstWebCache::cleanWhileAViewExistsDeletesNoFile()
{
    const QString root = cachePath();
    QVERIFY(QDir().mkpath(root));
    QVERIFY(writeFile(root + QStringLiteral("/index"), 3));
    {
        // Declared before the view, which is given its address, so that it is destroyed after the
        // view.
        QCefSetting setting;
        CefViewWidget view(QStringLiteral("about:blank"), &setting, nullptr);
        QSignalSpy loaded(&view, &CefViewWidget::sLoadFinished);
        view.show();
        QVERIFY(loaded.wait(30000));
        // The engine holds its cache open: it is asked to clear it instead.
        cleanWebCache(true);
        QVERIFY(QFile::exists(root + QStringLiteral("/index")));
        // Let the engine finish clearing before the view and the test go.
        QTest::qWait(200);
    }
    // With the view destroyed, the same call now deletes the file it left alone above.
    cleanWebCache(true);
    QVERIFY(!QFile::exists(root + QStringLiteral("/index")));
}

void TstWebCache::removeFilesInDir()
{
    // The calls below need the leading :: because inside this method the plain name would find the
    // test method itself, which takes no argument.
    const QString root = cachePath() + QStringLiteral("/other");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/keep")));
    QVERIFY(writeFile(root + QStringLiteral("/x"), 1));
    QVERIFY(writeFile(root + QStringLiteral("/.y"), 1));
    QVERIFY(writeFile(root + QStringLiteral("/keep/z"), 1));
    ::removeFilesInDir(root);
    QVERIFY(!QFile::exists(root + QStringLiteral("/x")));
    QVERIFY(QFile::exists(root + QStringLiteral("/keep/z")));
    // Missing folder: a warning, nothing else.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Directory does not exist:")));
    ::removeFilesInDir(root + QStringLiteral("/missing"));
}

VELKORA_WEB_TEST_MAIN(TstWebCache)

#include "tst_web_cache.moc"
