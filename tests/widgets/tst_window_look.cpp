#include "app/AppConfig.h"
#include "pages/HowToDownloadForSites10.h"
#include "pages/downloading/DownloadingMenu.h"
#include "platform/os/Compositing.h"
#include "shell/Upgrade.h"
#include "shell/Upgrade10Dlg.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdMessageBox.h"
#include "widgets/WindowLook.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QScreen>
#include <QtTest>

namespace {

// What the display shows at a point of the desktop: on a display without a
// compositing manager, the clear pixels of a see-through window show black.
QColor onScreen(const QPoint &global)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

bool dark(const QColor &c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

// The four corners of a window, one pixel inside, on the desktop.
QList<QPoint> corners(const QWidget *window)
{
    const QRect g = window->frameGeometry();
    return {g.topLeft() + QPoint(1, 1), g.topRight() + QPoint(-1, 1), g.bottomLeft() + QPoint(1, -1),
            g.bottomRight() + QPoint(-1, -1)};
}

bool cornersLight(const QWidget *window)
{
    for (const QPoint &p : corners(window)) {
        if (dark(onScreen(p)))
            return false;
    }
    return true;
}

// Every kind of frameless window that wanted see-through corners or a
// shadow. The window is shown; the combo box's list belongs to the box.
struct Shown
{
    QPointer<QWidget> window;
    QWidget *owner = nullptr;
};

Shown showWindow(const QString &kind, QWidget *host)
{
    Shown shown;
    if (kind == QLatin1String("message box")) {
        auto *box = new StdMessageBox(host);
        shown.window = box;
    } else if (kind == QLatin1String("question")) {
        shown.window = new QuestionDialog(host);
    } else if (kind == QLatin1String("row menu")) {
        shown.window = new DownloadingMenu(host);
    } else if (kind == QLatin1String("toast")) {
        auto *toast = new AutoCloseMessageBox(host, 60000);
        toast->setText(QStringLiteral("Added to the list"));
        shown.window = toast;
    } else if (kind == QLatin1String("bubble tip")) {
        auto *tip = new BubbleTipsWidget(host);
        tip->resize(240, 60);
        shown.window = tip;
    } else if (kind == QLatin1String("update offer")) {
        shown.window = new Upgrade10Dlg(host);
    } else if (kind == QLatin1String("combo list")) {
        auto *box = new StdIconDropdown(host);
        box->addItems({QStringLiteral("MP4"), QStringLiteral("MP3"), QStringLiteral("M4A")});
        box->setGeometry(40, 40, 200, 30);
        box->show();
        box->showPopup();
        shown.owner = box;
        shown.window = box->view()->window();
        return shown;
    }
    shown.window->move(host->mapToGlobal(QPoint(60, 60)));
    shown.window->show();
    return shown;
}

void closeShown(Shown &shown)
{
    if (auto *box = qobject_cast<QComboBox *>(shown.owner)) {
        box->hidePopup();
        delete box;
        return;
    }
    delete shown.window.data();
}

} // namespace

// Frameless windows on a desktop without a compositing manager (the test
// display has none) and on one that has it.
class TestWindowLook : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void displayWithoutCompositor();
    void windows_data();
    void opaqueWithoutCompositor_data() { windows_data(); }
    void opaqueWithoutCompositor();
    void translucentWithCompositor_data() { windows_data(); }
    void translucentWithCompositor();
    void clearCornersShowTheWindowBelow_data();
    void clearCornersShowTheWindowBelow();
    void overlayDimsTheWindowBelow();

private:
    QWidget *host();
    QScopedPointer<QWidget> m_host;
};

void TestWindowLook::initTestCase()
{
    QVERIFY(loadAppConfig());
}

void TestWindowLook::cleanup()
{
    WindowLook::overrideCompositing(WindowLook::Compositing::Auto);
    g_mainWindow = nullptr;
}

QWidget *TestWindowLook::host()
{
    if (!m_host) {
        m_host.reset(new QWidget);
        m_host->setAutoFillBackground(true);
        QPalette palette = m_host->palette();
        palette.setColor(QPalette::Window, QColor(0, 200, 0));
        m_host->setPalette(palette);
        m_host->setGeometry(100, 100, 900, 640);
        m_host->show();
        if (!QTest::qWaitForWindowExposed(m_host.data()))
            qWarning() << "host window not exposed";
    }
    return m_host.data();
}

void TestWindowLook::displayWithoutCompositor()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the question is the X11 display's");
    QVERIFY(!desktopComposites());
    const QByteArray kept = qgetenv("VELKORA_COMPOSITING");
    qunsetenv("VELKORA_COMPOSITING");
    QVERIFY(!WindowLook::translucentWindows());
    qputenv("VELKORA_COMPOSITING", "1");
    QVERIFY(WindowLook::translucentWindows());
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    QVERIFY(!WindowLook::translucentWindows());
    qputenv("VELKORA_COMPOSITING", kept);
}

void TestWindowLook::windows_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind :
         {"message box", "question", "row menu", "toast", "bubble tip", "update offer", "combo list"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Opaque, with no black box around it: its corners show its own ground.
void TestWindowLook::opaqueWithoutCompositor()
{
    QFETCH(QString, kind);
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    Shown shown = showWindow(kind, host());
    QVERIFY(shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.data()));
    QVERIFY(!shown.window->testAttribute(Qt::WA_TranslucentBackground));
    QTRY_VERIFY(cornersLight(shown.window));
    // Its own picture has no clear pixel either.
    const QImage own = shown.window->grab().toImage();
    QCOMPARE(own.pixelColor(0, 0).alpha(), 255);
    QCOMPARE(own.pixelColor(own.width() - 1, own.height() - 1).alpha(), 255);
    closeShown(shown);
}

// Where the desktop blends windows, they keep their clear corners.
void TestWindowLook::translucentWithCompositor()
{
    QFETCH(QString, kind);
    WindowLook::overrideCompositing(WindowLook::Compositing::Present);
    Shown shown = showWindow(kind, host());
    QVERIFY(shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.data()));
    QVERIFY(shown.window->testAttribute(Qt::WA_TranslucentBackground));
    const QImage own = shown.window->grab().toImage();
    QVERIFY(own.hasAlphaChannel());
    QVERIFY(own.pixelColor(0, 0).alpha() < 255);
    closeShown(shown);
}

void TestWindowLook::clearCornersShowTheWindowBelow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message box") << QStringLiteral("message box");
    QTest::newRow("update offer") << QStringLiteral("update offer");
}

// Without a compositor a window with round corners and a shadow keeps
// them over a picture of the window below: its corners show that window
// (here green), not a white square round the card.
void TestWindowLook::clearCornersShowTheWindowBelow()
{
    QFETCH(QString, kind);
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    QWidget *below = host();
    QTRY_COMPARE(onScreen(below->mapToGlobal(QPoint(20, 20))), QColor(0, 200, 0));
    Shown shown = showWindow(kind, below);
    QVERIFY(shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.data()));
    const auto greenish = [](const QColor &c) { return c.green() > 150 && c.red() < 60 && c.blue() < 60; };
    for (const QPoint &corner : corners(shown.window))
        QTRY_VERIFY2(greenish(onScreen(corner)), qPrintable(onScreen(corner).name()));
    closeShown(shown);
}

// The browse page's how-to overlay dims the window it lies over, never
// blacks it out: without a compositor it shows the window as it was,
// darkened.
void TestWindowLook::overlayDimsTheWindowBelow()
{
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    QWidget *below = host();
    QTRY_COMPARE(onScreen(below->mapToGlobal(QPoint(20, 20))), QColor(0, 200, 0));
    QScopedPointer<HowToDownloadForSites10> overlay(new HowToDownloadForSites10(below));
    QCOMPARE(overlay->geometry(), below->geometry());
    overlay->show();
    QVERIFY(QTest::qWaitForWindowExposed(overlay.data()));
    const QPoint corner = below->mapToGlobal(QPoint(20, 20));
    // Half black over the green.
    QTRY_VERIFY(qAbs(onScreen(corner).green() - 100) <= 4);
    QVERIFY(onScreen(corner).red() < 10);
    overlay->close();
    Upgrade::instance()->setGuideShowing(false);
}

QTEST_MAIN(TestWindowLook)
#include "tst_window_look.moc"
