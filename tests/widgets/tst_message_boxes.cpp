#include "app/AppConfig.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdMessageBox.h"

#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <functional>

namespace {

QWidget *activeBox()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

// Runs act on the box that the next exec() opens; a fallback closes
// whatever is still open, so a failing test never hangs.
void whenBoxOpens(QObject *guard, std::function<void(QWidget *)> act)
{
    QTimer::singleShot(100, guard, [act] {
        if (QWidget *box = activeBox())
            act(box);
    });
    QTimer::singleShot(5000, guard, [] {
        while (QWidget *box = activeBox())
            box->close();
    });
}

void clickButton(QWidget *box, const char *name)
{
    auto *button = box->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void pressOutside(QWidget *box)
{
    QTest::mousePress(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
}

} // namespace

class TestMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void stdBoxIgnoresEscape();
    void stdBoxPlacement();
};

void TestMessageBoxes::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void TestMessageBoxes::answers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("expected");

    QTest::newRow("std accept") << "std" << "deleteMsgBox_deleteBtn" << true;
    QTest::newRow("std cancel") << "std" << "cancelBtn" << false;
    QTest::newRow("std close") << "std" << "closeBtn" << false;
    QTest::newRow("std press outside") << "std" << "outside" << false;
}

void TestMessageBoxes::answers()
{
    QFETCH(QString, box);
    QFETCH(QString, action);
    QFETCH(bool, expected);

    QWidget parent;
    parent.setGeometry(200, 150, 900, 600);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QObject guard;
    bool acted = false;
    whenBoxOpens(&guard, [&](QWidget *open) {
        acted = true;
        if (action == QLatin1String("outside"))
            pressOutside(open);
        else
            clickButton(open, action.toLatin1().constData());
    });

    bool answer = !expected;
    if (box == QLatin1String("std"))
        answer = StdMessageBox::question(QStringLiteral("Quit now?"), QStringLiteral("Yes"), QStringLiteral("No"), &parent);
    QVERIFY(acted);
    QCOMPARE(answer, expected);
    QVERIFY(!activeBox());
}

void TestMessageBoxes::stdBoxIgnoresEscape()
{
    QObject guard;
    bool stillOpen = false;
    whenBoxOpens(&guard, [&](QWidget *open) {
        QTest::keyClick(open, Qt::Key_Escape);
        stillOpen = open->isVisible() && activeBox() == open;
        clickButton(open, "cancelBtn");
    });
    QVERIFY(!StdMessageBox::question(QStringLiteral("<html><p>One<br/>Two</p></html>"), QStringLiteral("Yes"),
                                     QStringLiteral("No")));
    QVERIFY(stillOpen);
}

void TestMessageBoxes::stdBoxPlacement()
{
    StdMessageBox onScreen(nullptr);
    QCOMPARE(onScreen.size(), QSize(592, 236));
    const QSize screen = QGuiApplication::screens().first()->size();
    QCOMPARE(onScreen.pos(), QPoint((screen.width() - 592) / 2, (screen.height() - 236) / 2));
    QVERIFY(onScreen.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(onScreen.windowType(), Qt::Popup);

    QWidget parent;
    parent.setGeometry(100, 50, 1000, 700);
    StdMessageBox onParent(&parent);
    QCOMPARE(onParent.pos(), QPoint(100 + (1000 - 592) / 2, 50 + (700 - 236) / 2));

    // A message that begins with "<html>" is rich text.
    onParent.setText(QStringLiteral("<html><p>Download in progress.<br/>Quit?</p></html>"));
    auto *label = onParent.findChild<QLabel *>(QStringLiteral("msgText"));
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QVERIFY(Qt::mightBeRichText(label->text()));
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
