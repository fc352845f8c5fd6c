// The product title bar in a window of its own: the button pair follows
// presses while the window's real state decides, any button drags, resizes
// keep the button group in place, help opens the help centre.
#include "tests/support/HoverContrast.h"
#include "tests/support/MouseEvents.h"
#include "tests/support/OpenedUrls.h"
#include "tests/support/TimerTurns.h"
#include "tests/support/WindowActivation.h"

#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/StoragePath.h"
#include "shell/VelkoraMainTitleWd.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The window the bar acts on is its parent's parent, as in the product
// window's form.
struct Harness
{
    QWidget window;
    QWidget *container = nullptr;
    VelkoraMainTitleWd *bar = nullptr;

    Harness()
    {
        window.setWindowFlags(window.windowFlags() | Qt::FramelessWindowHint);
        auto *outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        container = new QWidget(&window);
        outer->addWidget(container);
        outer->addStretch();
        auto *inner = new QVBoxLayout(container);
        inner->setContentsMargins(0, 0, 0, 0);
        bar = new VelkoraMainTitleWd(container);
        bar->setFixedHeight(48);
        inner->addWidget(bar);
        window.resize(1280, 720);
        window.move(100, 100);
    }

    QPushButton *button(const char *name) const { return bar->findChild<QPushButton *>(QLatin1String(name)); }
};


} // namespace

class TestProductTitlebar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void builtState();
    void hoveredButtonsShowOnTheBar_data();
    void hoveredButtonsShowOnTheBar();
    void minimiseLeavesNoHover();
    void maximiseFollowsRealState();
    void dragMovesByCursorDelta_data();
    void dragMovesByCursorDelta();
    void doubleClickDoesNotMaximise();
    void resizeKeepsButtonGroupAtRight();
    void buttonGroupReturnsAfterMaximise();
    void helpOpensHelpCentre();
};

void TestProductTitlebar::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void TestProductTitlebar::builtState()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QCOMPARE(h.bar->height(), 48);
    QVERIFY(h.button("title_maxbtn")->isVisible());
    QVERIFY(!h.button("title_resbtn")->isVisible());
    QCOMPARE(h.bar->findChild<QLabel *>(QStringLiteral("appTitle"))->text(), AppInfo::instance()->appName());
    QCOMPARE(h.bar->findChild<QLabel *>(QStringLiteral("appVersion"))->text(), AppInfo::instance()->version());
    QVERIFY(!h.bar->findChild<QLabel *>(QStringLiteral("label_logo"))->pixmap(Qt::ReturnByValue).isNull());

    const QList<QPair<const char *, const char *>> tips{{"title_minbtn", "Minimize"}, {"title_maxbtn", "Maximize"},
                                                        {"title_resbtn", "Restore"}, {"title_closebtn", "Close"},
                                                        {"title_question_btn", "Help"}, {"title_optbtn", "Menu"}};
    for (const auto &tip : tips)
        QVERIFY2(h.button(tip.first)->toolTip().contains(QLatin1String(tip.second)), tip.first);

    // Every picture the bar names is in the resources.
    for (const char *stem : {"nav_close", "nav_max", "nav_min", "nav_option", "nav_restore"}) {
        for (const char *state : {"", "_hover", "_hover_main"}) {
            const QString path = QStringLiteral(":/image/title_tool/velkora/%1%2@2x.png").arg(QLatin1String(stem), QLatin1String(state));
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        }
    }
    QVERIFY(!QPixmap(QStringLiteral(":/image/title_tool/gorvessa/help.png")).isNull());
}

void TestProductTitlebar::hoveredButtonsShowOnTheBar_data()
{
    addWindowButtonRows();
}

// The bar is dark: under the mouse its buttons light up against it.
void TestProductTitlebar::hoveredButtonsShowOnTheBar()
{
    QFETCH(QString, button);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QVERIFY(hoverContrast(h.button(qPrintable(button))) >= 96);
}

// The window goes from under the pointer on a press of its minimise
// button: back again, the button shows no hover.
void TestProductTitlebar::minimiseLeavesNoHover()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QVERIFY(noHoverAfterMinimise(&h.window, h.button("title_minbtn")));
}

void TestProductTitlebar::maximiseFollowsRealState()
{
    Harness h;
    QVERIFY(activateForTest(&h.window));
    QPushButton *max = h.button("title_maxbtn");
    QPushButton *restore = h.button("title_resbtn");

    max->click();
    QTRY_VERIFY(h.window.isMaximized());
    QVERIFY(!max->isVisible());
    QVERIFY(restore->isVisible());

    restore->click();
    QTRY_VERIFY(!h.window.isMaximized());
    QVERIFY(max->isVisible());
    QVERIFY(!restore->isVisible());

    // Maximised by other means: the buttons keep what the last press set,
    // and the visible one still acts on the real state.
    h.window.showMaximized();
    QTRY_VERIFY(h.window.isMaximized());
    QVERIFY(max->isVisible());
    max->click();
    QTRY_VERIFY(!h.window.isMaximized());
    QVERIFY(restore->isVisible());
}

void TestProductTitlebar::dragMovesByCursorDelta_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
}

void TestProductTitlebar::dragMovesByCursorDelta()
{
    QFETCH(int, button);
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    const QPoint start = h.window.pos();
    const QPoint grab = h.bar->mapToGlobal(QPoint(400, 20));
    const auto which = Qt::MouseButton(button);
    sendMouseAt(h.bar, QEvent::MouseButtonPress, grab, which);
    sendMouseAt(h.bar, QEvent::MouseMove, grab + QPoint(15, 5), which);
    sendMouseAt(h.bar, QEvent::MouseMove, grab + QPoint(-40, 25), which);
    QCOMPARE(h.window.pos(), start + QPoint(-40, 25));
    sendMouseAt(h.bar, QEvent::MouseButtonRelease, grab + QPoint(-40, 25), which);
    // Mouse tracking brings moves without a button: they drag nothing.
    sendMouseAt(h.bar, QEvent::MouseMove, grab + QPoint(100, 100), Qt::NoButton);
    QCOMPARE(h.window.pos(), start + QPoint(-40, 25));
}

void TestProductTitlebar::doubleClickDoesNotMaximise()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QTest::mouseDClick(h.bar, Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    QVERIFY(runTimersDueWithin(200));
    QVERIFY(!h.window.isMaximized());
}

void TestProductTitlebar::resizeKeepsButtonGroupAtRight()
{
    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QWidget *group = h.bar->findChild<QWidget *>(QStringLiteral("title_syswd"));
    for (int width : {1500, 1366, 1280}) {
        h.window.resize(width, 720);
        QTRY_COMPARE(h.bar->width(), width);
        QCOMPARE(group->geometry().right(), h.bar->rect().right() - 10);
    }
    // Every resize applies the saved language again (no language saved:
    // English).
    QVERIFY(StoragePath::savedLanguage().isEmpty());
}

// Maximised and restored by its buttons, the bar's layout runs again with
// the other button of the pair: the group stays where a resize puts it.
void TestProductTitlebar::buttonGroupReturnsAfterMaximise()
{
    Harness h;
    QVERIFY(activateForTest(&h.window));
    QWidget *group = h.bar->findChild<QWidget *>(QStringLiteral("title_syswd"));
    const auto settled = [&h] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return h.bar->rect().right() - 10;
    };
    QCOMPARE(group->geometry().right(), settled());
    const int before = group->mapTo(&h.window, QPoint()).x() - h.window.width();

    h.button("title_maxbtn")->click();
    QTRY_VERIFY(h.window.isMaximized());
    QTRY_COMPARE(h.bar->width(), h.window.width());
    QCOMPARE(group->geometry().right(), settled());

    h.button("title_resbtn")->click();
    QTRY_VERIFY(!h.window.isMaximized());
    QTRY_COMPARE(h.bar->width(), h.window.width());
    QCOMPARE(group->geometry().right(), settled());
    QCOMPARE(group->mapTo(&h.window, QPoint()).x() - h.window.width(), before);
}

void TestProductTitlebar::helpOpensHelpCentre()
{
    OpenedUrls opened;
    Harness h;
    h.window.show();
    QVERIFY(AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, QStringLiteral("http://127.0.0.1:5999")));
    QTest::mouseClick(h.button("title_question_btn"), Qt::LeftButton);
    QCOMPARE(opened.urls().size(), 1);
    QCOMPARE(opened.urls().first(), QUrl(QStringLiteral("http://127.0.0.1:5999/help-center/")));
    AppUrl::setOrigin(AppUrl::Origin::DefaultPageServer, QString());
    QTest::mouseClick(h.button("title_question_btn"), Qt::LeftButton);
    QCOMPARE(opened.urls().last(), QUrl(AppUrl::instance()->pageServer() + QStringLiteral("/help-center/")));
}

QTEST_MAIN(TestProductTitlebar)
#include "tst_product_titlebar.moc"
