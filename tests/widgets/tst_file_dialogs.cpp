/*
 * Checks the size rule of FileDialogs by its numbers, then opens real dialogs and measures them.
 * The opening calls block until the dialog closes, so a timer started beforehand looks at the
 * dialog from within that call, copies what it finds into the test's locals and rejects the
 * dialog. Both dialog tests change application-wide state (the font, and the translator, language
 * or home folder) and put it back before they check the results, because a failing check leaves
 * the function at once.
 */
#include "widgets/FileDialogs.h"

#include "app/AppConfig.h"
#include "app/LinkTranslatorManage.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace {

// Qt's column header in German, the longest of the program's languages.
class LongHeaderTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would answer true, and installTranslator()
    // would then report failure instead of announcing a language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QFileSystemModel") == 0 && qstrcmp(source, "Date Modified") == 0)
            return QStringLiteral("\u00C4nderungsdatum");
        // A null string means "no translation here", so Qt goes on to the next translator or keeps
        // the source text. An empty string that is not null would blank every other text.
        return QString();
    }
};

} // namespace

// File and folder dialogs open at a size that shows long side entries and
// translated headers, bounded by the screen they open on.
class TestFileDialogs : public QObject
{
    Q_OBJECT
private slots:
    void fittedSize_data();
    void fittedSize();
    void dialogsOpenFitted_data();
    void dialogsOpenFitted();
    void entriesInTheInterfaceLanguage_data();
    void entriesInTheInterfaceLanguage();
};

void TestFileDialogs::fittedSize_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("expected");
    // The expected sizes fit nine tenths of the available area, capped at 800 x 500, each side on
    // its own. 1920 x 1040 hits both caps; 889 x 556 gives 800.1 x 500.4 and just reaches them;
    // 800 x 560 gives 720 wide while 504 is capped to 500; a height of 400 gives 360.
    QTest::newRow("large screen") << QSize(1920, 1040) << QSize(800, 500);
    QTest::newRow("just large enough") << QSize(889, 556) << QSize(800, 500);
    QTest::newRow("small screen") << QSize(800, 560) << QSize(720, 500);
    QTest::newRow("short screen") << QSize(1366, 400) << QSize(800, 360);
    QTest::newRow("no area") << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("invalid area") << QSize(-1, -1) << QSize(0, 0);
}

void TestFileDialogs::fittedSize()
{
    QFETCH(QSize, available);
    QFETCH(QSize, expected);
    QCOMPARE(FileDialogs::fittedSize(available), expected);
}

void TestFileDialogs::dialogsOpenFitted_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("folder") << false;
    QTest::newRow("save file") << true;
}

void TestFileDialogs::dialogsOpenFitted()
{
    QFETCH(bool, save);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QWidget parent;
    parent.resize(300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The side list names the home folder; a long name must show whole.
    const QByteArray home = qgetenv("HOME");
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("velkora-home.ghCUvJ"))));
    qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("velkora-home.ghCUvJ"))));
    LongHeaderTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The program's type is larger than Qt's default one.
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPixelSize(16);
    QApplication::setFont(large);

    QSize shown;
    // These starting values make a side list that is never found fail the width check at the end,
    // as -1 is less than 0.
    int sideWidth = -1;
    int sideWanted = 0;
    QStringList cutHeaders;
    bool found = false;
    // Answered from inside the dialog's own event loop, then cancelled.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Early ticks may come before the dialog is up; they return with the timer still running,
        // so the next one tries again 20 ms later.
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        found = true;
        shown = dialog->size();
        auto *sidebar = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        if (sidebar) {
            sideWidth = sidebar->viewport()->width();
            sideWanted = sidebar->sizeHintForColumn(0);
        }
        // A header counts as cut when its section is narrower than its text
        // or reaches past the visible part of the list.
        if (auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
            QHeaderView *header = tree->header();
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                // For example, a section at 300 that is 120 wide ends at 420 and counts as cut in
                // a viewport of 400, even if its text fits the section.
                if (header->sectionSize(i) < header->sectionSizeHint(i)
                    || header->sectionViewportPosition(i) + header->sectionSize(i) > tree->viewport()->width())
                    cutHeaders << tree->model()->headerData(i, Qt::Horizontal).toString();
            }
        }
        // Ends the dialog's event loop, so the blocked call below returns, with an empty path as
        // after a user's cancel.
        dialog->reject();
    });
    poll.start(20);
    const QString chosen = save ? FileDialogs::saveFileName(&parent, QStringLiteral("Save"), dir.filePath("a.mp4"))
                                : FileDialogs::existingDirectory(&parent, QStringLiteral("Folder"), dir.path());
    // The translator is a local object and the font and HOME outlive this row, so all three are
    // undone before a check can return early.
    QCoreApplication::removeTranslator(&translator);
    QApplication::setFont(font);
    qputenv("HOME", home);
    QVERIFY(found);
    QVERIFY(chosen.isEmpty());
    // The expected size comes from the parent's screen, since the dialog is opened for that
    // window.
    const QSize available = parent.screen()->availableGeometry().size();
    QCOMPARE(shown, FileDialogs::fittedSize(available));
    // By the nine-tenths rule this needs a screen with at least 800 pixels of available width.
    QVERIFY(shown.width() >= 720);
    QVERIFY2(sideWidth >= sideWanted, qPrintable(QStringLiteral("%1 < %2").arg(sideWidth).arg(sideWanted)));
    QVERIFY2(cutHeaders.isEmpty(), qPrintable(cutHeaders.join(QStringLiteral(", "))));
}

void TestFileDialogs::entriesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("de") << "de";
    QTest::newRow("ja") << "ja";
}

// The dates of the list are written as the interface language writes them,
// and the size, type and date columns show their entries whole.
void TestFileDialogs::entriesInTheInterfaceLanguage()
{
    QFETCH(QString, code);
    QVERIFY(loadAppConfig());
    LinkTranslatorManage::instance()->load(code);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Ordner")));
    // Read before the dialog opens, as the value the date column is compared with; nothing is
    // written into the folder afterwards.
    const QDateTime modified = QFileInfo(dir.filePath(QStringLiteral("Ordner"))).lastModified();
    // In the program's larger type.
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPixelSize(16);
    QApplication::setFont(large);

    QString shownDate;
    QStringList cut;
    bool found = false;
    QElapsedTimer since;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *tree = dialog ? dialog->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        // The file system model fills in the background, so the tree can be visible with no rows
        // yet. The row count is asked under the root index, which is the opened folder.
        if (!tree || !dialog->isVisible() || tree->model()->rowCount(tree->rootIndex()) < 1)
            return;
        // Starts at the first tick that sees a row. From then on the columns have five seconds to
        // fit; after that the last measurement stands and the test reports the columns still cut.
        if (!since.isValid())
            since.start();
        const QModelIndex row = tree->model()->index(0, 0, tree->rootIndex());
        shownDate = row.sibling(0, 3).data().toString();
        QHeaderView *header = tree->header();
        // QTreeView redeclares sizeHintForColumn() as protected, while it is public in
        // QAbstractItemView, so the call goes through the base type.
        const QAbstractItemView *view = tree;
        // Each tick measures afresh; without this, columns that were narrow only while loading
        // would still be reported.
        cut.clear();
        // Column 0, the name, is left out: only size, type and date must show whole.
        for (int i = 1; i < header->count(); ++i) {
            if (!header->isSectionHidden(i) && header->sectionSize(i) < view->sizeHintForColumn(i))
                cut << QStringLiteral("%1 (%2 px < %3 px)")
                           .arg(row.sibling(0, i).data().toString())
                           .arg(header->sectionSize(i))
                           .arg(view->sizeHintForColumn(i));
        }
        // The columns are fitted once the folder's entries are all in.
        if (!cut.isEmpty() && since.elapsed() < 5000)
            return;
        poll.stop();
        found = true;
        dialog->reject();
    });
    poll.start(20);
    FileDialogs::existingDirectory(nullptr, QStringLiteral("Folder"), dir.path());
    QApplication::setFont(font);
    LinkTranslatorManage::instance()->load(QStringLiteral("en"));
    QVERIFY(found);
    QCOMPARE(shownDate, QLocale(code).toString(modified, QLocale::ShortFormat));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below.
QTEST_MAIN(TestFileDialogs)
#include "tst_file_dialogs.moc"
