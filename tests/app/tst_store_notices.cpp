// What the user is told about a store another program holds: while it
// lasts, past the bound of tries, and at the quit.
#include "app/StartupHelpers.h"
#include "store/Database.h"
#include "tests/support/StoreHolder.h"
#include "widgets/MessageDialog.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

// Finds open messages by object name. Visibility is checked because a closed window can stay in
// the top-level list until it is deleted.
QList<QWidget *> shown(const QString &name)
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            found << widget;
    }
    return found;
}

// Joins the label texts as plain text, so a phrase is found even where markup splits it.
QString textOf(QWidget *box)
{
    QStringList told;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            told << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    return told.join(QLatin1Char(' '));
}

} // namespace

class TestStoreNotices : public QObject
{
    Q_OBJECT
private slots:
    void toldOncePerLockWhileItLasts();
    void quitReportSaysWhetherKept_data();
    void quitReportSaysWhetherKept();
};

// Runs three locks in turn: the first opens the message, the second comes while it is open and
// adds none, and the third comes after it was closed and opens one again.
void TestStoreNotices::toldOncePerLockWhileItLasts()
{
    Database *db = Database::instance();
    QVERIFY(db->isOpen());
    db->setWritePacing({5, 20, 3, 2});
    // Started before the store is held, so the first lock is not missed.
    watchStoreLocks();
    StoreHolder holder;
    QVERIFY(holder.hold(db->path()));

    // Returns although the store is held: the change waits in the queue, and it is the 1 that the
    // message counts.
    db->setConfigValue(QStringLiteral("notice_test"), QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("storeLocked")).size(), 1, 60000);
    QVERIFY2(textOf(shown(QStringLiteral("storeLocked")).first()).contains(QLatin1String("waiting to be written: 1.")),
             qPrintable(textOf(shown(QStringLiteral("storeLocked")).first())));

    // A second lock while the message is open adds no second message.
    QVERIFY(holder.release());
    QTRY_COMPARE_WITH_TIMEOUT(db->pendingWrites(), 0, 60000);
    QVERIFY(holder.hold(db->path()));
    // The counter keeps running across locks, so the wait is measured from here: if it stands at
    // 6, the test goes on at 10.
    const int tries = db->lockedTries();
    db->setConfigValue(QStringLiteral("notice_test"), QStringLiteral("2"));
    QTRY_VERIFY_WITH_TIMEOUT(db->lockedTries() >= tries + 4, 60000);
    // Lets a second message that is already queued appear before the windows are counted.
    QCoreApplication::processEvents();
    QCOMPARE(shown(QStringLiteral("storeLocked")).size(), 1);
    QVERIFY(holder.release());
    QTRY_COMPARE_WITH_TIMEOUT(db->pendingWrites(), 0, 60000);
    QCOMPARE(db->getConfigValue(QStringLiteral("notice_test")), QStringLiteral("2"));

    // Once closed, the next lock past the bound is told again.
    shown(QStringLiteral("storeLocked")).first()->close();
    QTRY_VERIFY(shown(QStringLiteral("storeLocked")).isEmpty());
    QVERIFY(holder.hold(db->path()));
    db->setConfigValue(QStringLiteral("notice_test"), QStringLiteral("3"));
    QTRY_COMPARE_WITH_TIMEOUT(shown(QStringLiteral("storeLocked")).size(), 1, 60000);
    QVERIFY(holder.release());
    QTRY_COMPARE_WITH_TIMEOUT(db->pendingWrites(), 0, 60000);
    shown(QStringLiteral("storeLocked")).first()->close();
    // The queue has just been seen empty, so no waiting change is cut off.
    db->stopInsertWorker();
}

// An empty path means the changes could not be kept, and the text must then say they are lost.
void TestStoreNotices::quitReportSaysWhetherKept_data()
{
    QTest::addColumn<QString>("keptIn");
    QTest::addColumn<QString>("says");
    QTest::newRow("kept") << QStringLiteral("/tmp/store.waiting") << QStringLiteral("kept and written at the next start");
    QTest::newRow("not kept") << QString() << QStringLiteral("are lost");
}

void TestStoreNotices::quitReportSaysWhetherKept()
{
    QFETCH(QString, keptIn);
    QFETCH(QString, says);
    // The caller owns the box. It is never shown, so its labels are read directly, and the two
    // entries give the "(2 left)" checked below.
    const std::unique_ptr<MessageDialog> box(unwrittenChangesBox({QStringLiteral("a"), QStringLiteral("b")}, keptIn));
    const QString text = textOf(box.get());
    QVERIFY2(text.contains(QLatin1String("(2 left)")) && text.contains(says), qPrintable(text));
}

// Widgets need a full QApplication, so the main without a GUI will not do here.
QTEST_MAIN(TestStoreNotices)
#include "tst_store_notices.moc"
