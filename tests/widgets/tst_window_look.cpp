#include "tests/support/CardCorners.h"
#include "tests/support/ForeignXClient.h"

#include "app/AppConfig.h"
#include "dialogs/DownloadCompleteTips.h"
#include "pages/HowToDownloadForSites10.h"
#include "pages/downloading/DownloadingMenu.h"
#include "platform/os/Compositing.h"
#include "shell/Upgrade.h"
#include "shell/Upgrade10Dlg.h"
#include "shell/UpgradeFailed10Dlg.h"
#include "shell/UpgradeForce10Dlg.h"
#include "shell/WindowShell.h"
#include "widgets/AutoCloseFloatTip.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/BaseDialog.h"
#include "widgets/BubbleTipsWidget.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdMessageBox.h"
#include "widgets/WindowLook.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <dlfcn.h>

namespace {

// Pictures of the screen taken by the program, not by the test's own look
// at single pixels.
int g_programGrabs = 0;
bool g_testLooks = false;

} // namespace

// Counts the program's pictures of the screen: this definition stands in
// for Qt's for the whole process (the program's library calls it through
// the dynamic linker) and hands each call on to Qt's own.
QPixmap QScreen::grabWindow(WId window, int x, int y, int width, int height)
{
    using Grab = QPixmap (*)(QScreen *, WId, int, int, int, int);
    static const auto qtGrab = reinterpret_cast<Grab>(dlsym(RTLD_NEXT, "_ZN7QScreen10grabWindowEyiiii"));
    if (!g_testLooks)
        ++g_programGrabs;
    return qtGrab ? qtGrab(this, window, x, y, width, height) : QPixmap();
}

namespace {

// What the display shows at a point of the desktop: on a display without a
// compositing manager, the clear pixels of a see-through window show black.
QColor onScreen(const QPoint &global)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    g_testLooks = true;
    const QColor colour = screen->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
    g_testLooks = false;
    return colour;
}

// Whether two colours can be told apart: as the gallery's edge check, a
// grey of #F7F7F7 against white is the least that shows.
bool standsOut(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >= 24;
}

// The middle of each side of what a window shows (all of it, or the card
// it is shaped to), on its outermost pixels.
QList<QPoint> sideMiddles(const QWidget *window)
{
    // The card is the largest part of a shape; a tip's triangle lies beside it.
    QRect shape;
    for (const QRect &part : window->mask())
        if (part.width() * part.height() > shape.width() * shape.height())
            shape = part;
    const QRect g = shape.isEmpty() ? window->frameGeometry() : shape.translated(window->geometry().topLeft());
    const QPoint c = g.center();
    return {QPoint(c.x(), g.top()), QPoint(c.x(), g.bottom()), QPoint(g.left(), c.y()), QPoint(g.right(), c.y())};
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
    } else if (kind == QLatin1String("float tip")) {
        AutoCloseFloatTip::setCloseDelay(60000);
        auto *tip = new AutoCloseFloatTip(host);
        tip->setText(QStringLiteral("Select to download"));
        shown.window = tip;
    } else if (kind == QLatin1String("download note")) {
        auto *note = new DownloadCompleteTips(nullptr);
        note->setCloseDelay(60000);
        shown.window = note;
    } else if (kind == QLatin1String("update offer")) {
        shown.window = new Upgrade10Dlg(host);
    } else if (kind == QLatin1String("overlay")) {
        shown.window = new HowToDownloadForSites10(host);
        shown.window->show();
        return shown;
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
    if (qobject_cast<HowToDownloadForSites10 *>(shown.window.data()))
        Upgrade::instance()->setGuideShowing(false);
    if (auto *box = qobject_cast<QComboBox *>(shown.owner)) {
        box->hidePopup();
        delete box;
        return;
    }
    delete shown.window.data();
}

// A picture of the window as shown.
QImage shot(const QWidget &window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
}

// What is wrong on a window's outer pixels: its edge on the first and last
// row and column, its own white ground just inside.
QStringList edgeFaults(const QImage &picture)
{
    const int w = picture.width();
    const int h = picture.height();
    QStringList wrong;
    for (const QPoint &p : {QPoint(w / 2, h - 1), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(0, h / 2)})
        if (picture.pixelColor(p) != CardCorners::kEdge)
            wrong << QStringLiteral("%1,%2 of %3x%4 is %5").arg(p.x()).arg(p.y()).arg(w).arg(h).arg(picture.pixelColor(p).name());
    for (const QPoint &p : {QPoint(w / 2, h - 2), QPoint(w - 2, h / 2)})
        if (picture.pixelColor(p) != QColor(Qt::white))
            wrong << QStringLiteral("%1,%2 inside is %3").arg(p.x()).arg(p.y()).arg(picture.pixelColor(p).name());
    return wrong;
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
    void edgeOnEveryGround_data();
    void edgeOnEveryGround();
    void noPictureOfTheScreen_data();
    void noPictureOfTheScreen();
    void modalDialogDimsAllOfItsWindow_data();
    void modalDialogDimsAllOfItsWindow();
    void menuPanelKeepsItsPlace_data();
    void menuPanelKeepsItsPlace();
    void overlayDimsTheWindowBelow();
    void noBandRoundTheCard_data();
    void noBandRoundTheCard();
    void tipPointersShow_data();
    void tipPointersShow();
    void cardCornersShowNoWedge_data();
    void cardCornersShowNoWedge();
    void lastDevicePixelsDrawn();
    void edgeOnTheLastPixelsAtHalfPixelSides_data();
    void edgeOnTheLastPixelsAtHalfPixelSides();

private:
    QWidget *host(const QColor &colour = QColor(0, 200, 0));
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
    // What a failed check left open must not block or cover the next one.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != m_host.data() && window->isVisible())
            window->hide();
}

QWidget *TestWindowLook::host(const QColor &colour)
{
    if (!m_host) {
        m_host.reset(new QWidget);
        m_host->setAutoFillBackground(true);
        m_host->setGeometry(100, 100, 900, 640);
        m_host->show();
        if (!QTest::qWaitForWindowExposed(m_host.data()))
            qWarning() << "host window not exposed";
    }
    QPalette palette = m_host->palette();
    palette.setColor(QPalette::Window, colour);
    m_host->setPalette(palette);
    m_host->repaint();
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
         {"message box", "question", "row menu", "toast", "bubble tip", "download note", "update offer",
          "combo list"})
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

void TestWindowLook::edgeOnEveryGround_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("ground");
    for (const char *kind :
         {"message box", "question", "row menu", "toast", "bubble tip", "download note", "update offer",
          "combo list"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 on white").arg(QLatin1String(kind))))
            << QString::fromLatin1(kind) << QColor(Qt::white);
        QTest::newRow(qPrintable(QStringLiteral("%1 on the dark window").arg(QLatin1String(kind))))
            << QString::fromLatin1(kind) << QColor(0x10, 0x14, 0x17);
    }
}

// Without a compositor a frameless window has no shadow band and no clear
// corners: it is its panel alone, and its outermost pixels are an edge
// that stands out from a white page and from the dark window alike.
void TestWindowLook::edgeOnEveryGround()
{
    QFETCH(QString, kind);
    QFETCH(QColor, ground);
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    QWidget *below = host(ground);
    QTRY_COMPARE(onScreen(below->mapToGlobal(QPoint(20, 20))), ground);
    Shown shown = showWindow(kind, below);
    QVERIFY(shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.data()));
    if (auto *dialog = qobject_cast<BaseDialog *>(shown.window.data())) {
        QCOMPARE(dialog->shadowMargin(), 0);
        QCOMPARE(dialog->mainFrameGeometry().topLeft(), dialog->geometry().topLeft());
    }
    for (const QPoint &side : sideMiddles(shown.window))
        QTRY_VERIFY2(standsOut(onScreen(side), ground), qPrintable(onScreen(side).name()));
    closeShown(shown);
}

void TestWindowLook::noPictureOfTheScreen_data()
{
    windows_data();
    QTest::newRow("overlay") << QStringLiteral("overlay");
}

// Showing a window takes no picture of the screen: the display has no
// compositor, and such a picture costs tens to hundreds of milliseconds
// on a large screen and is stale as soon as anything moves.
void TestWindowLook::noPictureOfTheScreen()
{
    QFETCH(QString, kind);
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    QWidget *below = host();
    QTRY_COMPARE(onScreen(below->mapToGlobal(QPoint(20, 20))), QColor(0, 200, 0));
    g_programGrabs = 0;
    Shown shown = showWindow(kind, below);
    QVERIFY(shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.data()));
    shown.window->repaint();
    QCOMPARE(g_programGrabs, 0);
    closeShown(shown);
}

void TestWindowLook::modalDialogDimsAllOfItsWindow_data()
{
    QTest::addColumn<bool>("dialogBased");
    // A see-through dialog-based window held smaller than its layout asks,
    // as a window cut down to a small screen is: its panel gives way and
    // stays inside its shadow margin.
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("dialog-based window") << true << false;
    QTest::newRow("plain window") << false << false;
    QTest::newRow("see-through window cut short") << true << true;
}

// A modal dialog over a window darkens all of that window, round the
// dialog too: nothing of the window shows undimmed beside the dialog, nor
// its edge.
void TestWindowLook::modalDialogDimsAllOfItsWindow()
{
    QFETCH(bool, dialogBased);
    QFETCH(bool, cutShort);
    WindowLook::overrideCompositing(cutShort ? WindowLook::Compositing::Present : WindowLook::Compositing::Absent);
    // A dialog-based window with its shell, as the native window; or a
    // plain frameless one with its edge, as the product window.
    QScopedPointer<QWidget> window;
    int margin = 0;
    if (dialogBased) {
        auto *dialog = new BaseDialog(nullptr, true);
        dialog->baseMainFrame->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        dialog->setTitleVisible(false);
        margin = dialog->shadowMargin();
        if (cutShort) {
            // The panel asks 40 more than the window's 600 leave it.
            dialog->baseMainFrame->setMinimumHeight(600 - 2 * margin + 40);
            dialog->setMinimumSize(200, 200);
        }
        window.reset(dialog);
    } else {
        window.reset(new QWidget(nullptr, Qt::FramelessWindowHint));
        window->setStyleSheet(QStringLiteral("background: #FFFFFF;"));
        WindowLook::setEdge(window.data());
    }
    new WindowShell(window.data());
    window->setGeometry(120, 120, 800, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QTRY_COMPARE(onScreen(window->mapToGlobal(QPoint(400, 30))), QColor(Qt::white));
    // The panel's last rows, just inside the shadow margin; past them the
    // margin shows its shadow, none of the panel.
    const QPoint last = window->mapToGlobal(QPoint(400, window->height() - margin - 2));
    if (cutShort) {
        QTRY_COMPARE(onScreen(last), QColor(Qt::white));
        const QColor inMargin = onScreen(window->mapToGlobal(QPoint(400, window->height() - 2)));
        QVERIFY2(standsOut(inMargin, QColor(Qt::white)), qPrintable(inMargin.name()));
    }

    auto *box = new StdMessageBox(window.data());
    box->setText(QStringLiteral("Delete the file?"));
    box->setWindowModality(Qt::WindowModal);
    box->move(window->mapToGlobal(QPoint(200, 200)));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // The box has no caption: its panel is all a user reads as the box.
    const QRect panel = box->mainFrameGeometry();
    const QPoint far = window->mapToGlobal(QPoint(margin + 10, margin + 10));
    QTRY_VERIFY(onScreen(far).red() < 200);
    const QColor dimmed = onScreen(far);
    // Made larger while the box shows, the window is dimmed to its new
    // last rows and columns (inside the edge's ring).
    const auto dimmedAfterResize = [&window, margin, &dimmed] {
        window->resize(window->width() + 40, window->height() + 40);
        for (const QPoint &inside : {QPoint(window->width() - margin - 6, window->height() - margin - 6),
                                     QPoint(400, window->height() - margin - 6),
                                     QPoint(window->width() - margin - 6, 300)}) {
            const QPoint at = window->mapToGlobal(inside);
            QTRY_VERIFY2(!standsOut(onScreen(at), dimmed), qPrintable(onScreen(at).name()));
        }
    };
    if (cutShort) {
        const QColor seen = onScreen(last);
        QVERIFY2(!standsOut(seen, dimmed), qPrintable(seen.name() + QLatin1String(" against ") + dimmed.name()));
        dimmedAfterResize();
        // The box's own shadow margin and the edge are the opaque look's;
        // without a compositor the display shows a see-through window's
        // clear pixels as they are.
        delete box;
        return;
    }
    // Just beside each side of the panel, the window is as dim as far away.
    for (const QPoint &beside : {QPoint(panel.center().x(), panel.top() - 3), QPoint(panel.center().x(), panel.bottom() + 3),
                                 QPoint(panel.left() - 3, panel.center().y()), QPoint(panel.right() + 3, panel.center().y())}) {
        const QColor seen = onScreen(beside);
        QVERIFY2(!standsOut(seen, dimmed), qPrintable(seen.name() + QLatin1String(" against ") + dimmed.name()));
    }
    // The edge's grey on each side is dimmed with the rest.
    const QColor edge(0x8F, 0x8F, 0x8F);
    for (const QPoint &side : sideMiddles(window.data())) {
        const QColor seen = onScreen(side);
        QVERIFY2(standsOut(seen, edge) && seen.red() < edge.red(), qPrintable(seen.name()));
    }
    dimmedAfterResize();
    delete box;
}

void TestWindowLook::menuPanelKeepsItsPlace_data()
{
    QTest::addColumn<bool>("endVisible");
    QTest::newRow("with End Download") << true;
    QTest::newRow("without") << false;
}

// A menu placed by a corner that counts its shadow band in opens with its
// panel where it opens on a blending desktop, at the same size.
void TestWindowLook::menuPanelKeepsItsPlace()
{
    QFETCH(bool, endVisible);
    const QPoint corner(300, 200);
    QRect panels[2];
    for (int i = 0; i < 2; ++i) {
        WindowLook::overrideCompositing(i == 0 ? WindowLook::Compositing::Present : WindowLook::Compositing::Absent);
        DownloadingMenu menu(host());
        menu.setEndDownloadVisible(endVisible);
        menu.moveWithShadow(corner);
        panels[i] = menu.mainFrameGeometry();
    }
    QCOMPARE(panels[1], panels[0]);
}

// The browse page's how-to overlay dims the window it lies over, never
// blacks it out: without a compositor it shows the window as it is now,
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
    // The window as it is now, not as it was when the layer showed.
    host(QColor(0, 0, 200));
    overlay->update();
    QTRY_VERIFY(qAbs(onScreen(corner).blue() - 100) <= 4);
    QVERIFY(onScreen(corner).green() < 10);
    overlay->close();
    Upgrade::instance()->setGuideShowing(false);
}

void TestWindowLook::noBandRoundTheCard_data()
{
    QTest::addColumn<QString>("kind");
    // The card: a child panel of that name, or else the part the window
    // paints that far inside its edges.
    QTest::addColumn<QString>("card");
    QTest::addColumn<int>("inset");
    QTest::newRow("download note") << QStringLiteral("download note") << QStringLiteral("background") << 0;
    QTest::newRow("float tip") << QStringLiteral("float tip") << QStringLiteral("widget_2") << 0;
    QTest::newRow("bubble tip") << QStringLiteral("bubble tip") << QString() << 10;
}

// A window whose card sits inside a margin kept for its shadow shows, just
// outside the card, the window below it: no plate of its own ground stands
// round the card where the desktop does not blend windows.
void TestWindowLook::noBandRoundTheCard()
{
    QFETCH(QString, kind);
    QFETCH(QString, card);
    QFETCH(int, inset);
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    const QColor ground(0, 200, 0);
    QWidget *below = host(ground);
    QTRY_COMPARE(onScreen(below->mapToGlobal(QPoint(20, 20))), ground);
    Shown shown = showWindow(kind, below);
    QVERIFY(shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.data()));
    QRect g = shown.window->geometry().adjusted(inset, inset, -inset, -inset);
    if (!card.isEmpty()) {
        QWidget *panel = shown.window->findChild<QWidget *>(card);
        QVERIFY(panel);
        g = QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    }
    const QPoint c = g.center();
    // Just outside the card, where the window keeps its margin, a quarter
    // along each side: a tip's triangle stands at its middle or further.
    const QPoint q = g.topLeft() + QPoint(g.width() / 4, g.height() / 4);
    int inMargin = 0;
    for (const QPoint &beside : {QPoint(q.x(), g.top() - 3), QPoint(q.x(), g.bottom() + 3), QPoint(g.left() - 3, q.y()),
                                 QPoint(g.right() + 3, q.y())}) {
        if (!shown.window->geometry().contains(beside))
            continue;
        ++inMargin;
        QTRY_COMPARE(onScreen(beside), ground);
    }
    QVERIFY(inMargin > 0);
    // The card's own outermost pixels are its edge.
    for (const QPoint &side : {QPoint(c.x(), g.top()), QPoint(c.x(), g.bottom()), QPoint(g.left(), c.y()),
                               QPoint(g.right(), c.y())})
        QTRY_VERIFY2(standsOut(onScreen(side), ground) && standsOut(onScreen(side), Qt::white),
                     qPrintable(onScreen(side).name()));
    closeShown(shown);
}

void TestWindowLook::tipPointersShow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("float tip") << QStringLiteral("float tip");
    QTest::newRow("bubble tip") << QStringLiteral("bubble tip");
}

// A tip's triangle points at what it speaks of: where the window is shaped
// to its card, the triangle stays part of what shows.
void TestWindowLook::tipPointersShow()
{
    QFETCH(QString, kind);
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    const QColor ground(0, 200, 0);
    QWidget *below = host(ground);
    QTRY_COMPARE(onScreen(below->mapToGlobal(QPoint(20, 20))), ground);
    Shown shown = showWindow(kind, below);
    QVERIFY(shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.data()));
    // Inside the triangle, near its base: the float tip's is a picture
    // under the bubble; the bubble tip's points down, three quarters along.
    QPoint inside;
    if (QWidget *triangle = shown.window->findChild<QWidget *>(QStringLiteral("triWidgetMid"))) {
        const QRect t = triangle->geometry();
        inside = QPoint(t.center().x(), t.top() + 2);
    } else {
        inside = QPoint(shown.window->width() * 3 / 4, shown.window->height() - 9);
    }
    const QPoint global = shown.window->mapToGlobal(inside);
    QTRY_VERIFY2(standsOut(onScreen(global), ground), qPrintable(onScreen(global).name()));
    closeShown(shown);
}

void TestWindowLook::cardCornersShowNoWedge_data()
{
    QTest::addColumn<QString>("kind");
    // The card's panel, by name; none: the part of the window's shape.
    QTest::addColumn<QString>("card");
    // How far the card's round outline runs along its sides from a corner.
    QTest::addColumn<int>("reach");
    QTest::newRow("forced update") << QStringLiteral("forced update") << QString() << 14;
    QTest::newRow("update offer") << QStringLiteral("update offer") << QString() << 14;
    QTest::newRow("update failed") << QStringLiteral("update failed") << QString() << 14;
    QTest::newRow("float tip") << QStringLiteral("float tip") << QStringLiteral("widget_2") << 6;
}

// A card with round corners in a window that cannot show what lies under
// it: in none of its four corners does a wedge of the window's own ground,
// of the picture's shadow or a second edge line stand, and its edge runs
// whole round it. The tests run this at the scales of 1 and 1.25.
void TestWindowLook::cardCornersShowNoWedge()
{
    QFETCH(QString, kind);
    QFETCH(QString, card);
    QFETCH(int, reach);
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    QWidget *below = host(QColor(0x10, 0x14, 0x17));
    QScopedPointer<QWidget> own;
    Shown shown;
    if (kind == QLatin1String("forced update") || kind == QLatin1String("update failed")) {
        if (kind == QLatin1String("forced update"))
            own.reset(new UpgradeForce10Dlg(below));
        else
            own.reset(new UpgradeFailed10Dlg(below));
        own->move(below->mapToGlobal(QPoint(40, 40)));
        own->show();
        shown.window = own.data();
    } else {
        shown = showWindow(kind, below);
    }
    QVERIFY(shown.window);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.data()));
    QRect g;
    if (!card.isEmpty()) {
        QWidget *panel = shown.window->findChild<QWidget *>(card);
        QVERIFY(panel);
        g = QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    } else {
        QVERIFY(!shown.window->mask().isEmpty());
        g = shown.window->mask().boundingRect().translated(shown.window->geometry().topLeft());
    }
    QStringList wrong;
    QTRY_VERIFY2((wrong = CardCorners::wedges(g, reach)).isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
    if (own)
        own->hide();
    else
        closeShown(shown);
}

// A window manager may give the product window a size in the display's
// pixels that its size in Qt's units does not map to at the display's
// scale: its last row and column still carry its edge, none of its bare
// ground. The tests run this at scales of 1.04 (a display of about 100 dpi)
// and 1.25 as well.
void TestWindowLook::lastDevicePixelsDrawn()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the window manager's part is the X11 display's");
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    WindowLook::setEdge(&window);
    new WindowShell(&window);
    window.setGeometry(120, 120, 700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The first size from the one Qt asked for that no size in Qt's units
    // maps to (at the scale of 1 there is none: the next one).
    const qreal scale = window.devicePixelRatioF();
    const auto drawn = [scale](int device) { return qRound(qRound(device / scale) * scale); };
    QSize device(qRound(700 * scale) + 1, qRound(500 * scale) + 1);
    while (scale != 1 && drawn(device.width()) == device.width())
        device.rwidth()++;
    while (scale != 1 && drawn(device.height()) == device.height())
        device.rheight()++;
    ForeignXClient manager;
    QVERIFY(manager.resizeWindow(window.winId(), device));

    QStringList wrong;
    QTRY_VERIFY2((wrong = edgeFaults(shot(window))).isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
}

void TestWindowLook::edgeOnTheLastPixelsAtHalfPixelSides_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("size the window asks for") << false;
    QTest::newRow("size a window manager holds it to") << true;
}

// Widgets paint with a ratio Qt keeps in steps of 1/65536, while Qt sizes
// the window by its exact scale: at about 100 dpi (a second pass runs
// this there) a side of 720 units is 750 display pixels, of which the
// widgets paint 749. The edge still lies on the window's last pixels,
// whether the window may take another size (never below its minimum) or
// a window manager holds it (a maximised window).
void TestWindowLook::edgeOnTheLastPixelsAtHalfPixelSides()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the window manager's part is the X11 display's");
    QFETCH(bool, held);
    WindowLook::overrideCompositing(WindowLook::Compositing::Absent);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setStyleSheet(QStringLiteral("background: #FFFFFF;"));
    WindowLook::setEdge(&window);
    new WindowShell(&window);
    window.setGeometry(120, 120, 700, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const qreal exact = window.windowHandle()->devicePixelRatio();
    const qreal painting = window.devicePixelRatioF();
    // The first side from `from` on that the two ratios round apart; at a
    // scale where none does, `from` itself.
    const auto halfPixelSide = [exact, painting](int from) {
        for (int side = from; side < from + 2000; ++side) {
            if (qRound(side * exact) != qRound(side * painting))
                return side;
        }
        return from;
    };
    const QSize units(halfPixelSide(500), halfPixelSide(300));
    const QSize display(qRound(units.width() * exact), qRound(units.height() * exact));
    if (held) {
        window.setWindowState(Qt::WindowMaximized);
        ForeignXClient manager;
        QVERIFY(manager.resizeWindow(window.winId(), display));
    } else {
        window.setMinimumSize(units);
        window.resize(units);
    }

    const auto lastPixels = [&window, &display, held] {
        const QImage picture = shot(window);
        QStringList wrong = edgeFaults(picture);
        // Never below its minimum; held, exactly what it is held to.
        const QSize shown = picture.size();
        if (held ? shown != display : (shown.width() < display.width() || shown.height() < display.height()))
            wrong << QStringLiteral("%1x%2 for %3x%4").arg(shown.width()).arg(shown.height()).arg(display.width()).arg(display.height());
        return wrong;
    };
    QStringList wrong;
    QTRY_VERIFY2((wrong = lastPixels()).isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
}

QTEST_MAIN(TestWindowLook)
#include "tst_window_look.moc"
