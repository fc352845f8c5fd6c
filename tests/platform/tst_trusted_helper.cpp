// The update helper's trust check reads the system's loader configuration
// as ldconfig does: the folders it names, one a line, and the files its
// "include" lines name, each blank-parted pattern globbed, folder parts
// too. A folder the loader searches that the check never reads is never
// checked.
// (Trees of libraries and folders are laid out by the installer window's
// tests, which hand them to other accounts.)
#include "platform/os/TrustedHelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Files = QMap<QString, QString>;
Q_DECLARE_METATYPE(Files)

class TestTrustedHelper : public QObject
{
    Q_OBJECT
private slots:
    void loaderConfigFolders_data();
    void loaderConfigFolders();
};

void TestTrustedHelper::loaderConfigFolders_data()
{
    // "@" stands for the folder the files are laid out in; ld.so.conf is
    // the file read.
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("folders");

    const Files sets{{QStringLiteral("one/a.conf"), QStringLiteral("/a\n")},
                     {QStringLiteral("one/b.conf"), QStringLiteral("/b1\n/b2\n")},
                     {QStringLiteral("one/c.txt"), QStringLiteral("/c\n")},
                     {QStringLiteral("two/d.conf"), QStringLiteral("/d\n")},
                     {QStringLiteral("sets/p/x.conf"), QStringLiteral("/p\n")},
                     {QStringLiteral("sets/q/x.conf"), QStringLiteral("/q\n")},
                     {QStringLiteral("sets/q/y.conf"), QStringLiteral("/y\n")}};
    const auto with = [&sets](const QString &config) {
        Files files = sets;
        files.insert(QStringLiteral("ld.so.conf"), config);
        return files;
    };
    QTest::newRow("folders, comments, blanks")
        << with(QStringLiteral("/first\n  # a comment\n\n/second # said after\n  /third  \n"))
        << QStringList{QStringLiteral("/first"), QStringLiteral("/second"), QStringLiteral("/third")};
    // ldconfig takes what follows a "=" for a library type: the folder the
    // loader searches ends before it.
    QTest::newRow("library type after the folder")
        << with(QStringLiteral("/home/user/lib=libc6\n/opt/lib = libc6 # said after\n/usr/lib64/=libc6\n"))
        << QStringList{QStringLiteral("/home/user/lib"), QStringLiteral("/opt/lib"), QStringLiteral("/usr/lib64")};
    // A line is one folder: blanks, commas and colons inside it belong to
    // its name; trailing blanks (a CR too) and slashes do not.
    QTest::newRow("one folder a line")
        << with(QStringLiteral("/my libs\n/a,/b\n/c:/d\n/crlf\r\n/slashes//\n/\n"))
        << QStringList{QStringLiteral("/my libs"), QStringLiteral("/a,/b"), QStringLiteral("/c:/d"),
                       QStringLiteral("/crlf"), QStringLiteral("/slashes"), QStringLiteral("/")};
    QTest::newRow("hwcap lines ignored, in any case")
        << with(QStringLiteral("hwcap 1 nosegneg\n  HWCAP\t2 x\n/after\n"))
        << QStringList{QStringLiteral("/after")};
    QTest::newRow("one pattern, relative")
        << with(QStringLiteral("include one/*.conf\n/after\n"))
        << QStringList{QStringLiteral("/a"), QStringLiteral("/b1"), QStringLiteral("/b2"), QStringLiteral("/after")};
    QTest::newRow("several patterns on one line")
        << with(QStringLiteral("include one/a.conf two/*.conf\tsets/q/y.conf\n"))
        << QStringList{QStringLiteral("/a"), QStringLiteral("/d"), QStringLiteral("/y")};
    // ldconfig takes any blank after "include", a tab too, and blanks of
    // either kind between the patterns.
    QTest::newRow("include and a tab")
        << with(QStringLiteral("include\tone/a.conf\n  include \t two/*.conf\t \tsets/p/x.conf\n/after\n"))
        << QStringList{QStringLiteral("/a"), QStringLiteral("/d"), QStringLiteral("/p"), QStringLiteral("/after")};
    // Without a blank after it, "include" begins a folder's name.
    QTest::newRow("include without a blank")
        << with(QStringLiteral("includeone/a.conf\ninclude\n"))
        << QStringList{QStringLiteral("includeone/a.conf"), QStringLiteral("include")};
    QTest::newRow("pattern in a folder part")
        << with(QStringLiteral("include sets/*/x.conf\n"))
        << QStringList{QStringLiteral("/p"), QStringLiteral("/q")};
    QTest::newRow("absolute patterns")
        << with(QStringLiteral("include @/s*/?/x.conf @/two/[d].conf\n"))
        << QStringList{QStringLiteral("/p"), QStringLiteral("/q"), QStringLiteral("/d")};
    QTest::newRow("nested include, relative to its own file")
        << Files{{QStringLiteral("ld.so.conf"), QStringLiteral("include inner/*.conf\n")},
                 {QStringLiteral("inner/i.conf"), QStringLiteral("include deeper/*.conf\n/i\n")},
                 {QStringLiteral("inner/deeper/j.conf"), QStringLiteral("/j\n")}}
        << QStringList{QStringLiteral("/j"), QStringLiteral("/i")};
    QTest::newRow("nothing matches") << with(QStringLiteral("include none/*.conf\n/only\n"))
                                     << QStringList{QStringLiteral("/only")};
}

void TestTrustedHelper::loaderConfigFolders()
{
    QFETCH(Files, files);
    QFETCH(QStringList, folders);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = dir.filePath(it.key());
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QString(it.value()).replace(QLatin1Char('@'), dir.path()).toUtf8());
    }
    QCOMPARE(TrustedHelper::loaderConfigFolders(dir.filePath(QStringLiteral("ld.so.conf"))), folders);
}

QTEST_GUILESS_MAIN(TestTrustedHelper)
#include "tst_trusted_helper.moc"
