// Renders every control and dialog registered with the gallery (the files
// in tst_gallery/) in its states and languages, checks each picture for what
// code can see (images that load, texts that fit their widgets and read on
// their ground, no sideways scrolling, children inside their dialog's frame,
// windows that can be told from what lies under them) and saves it as
// gallery/<name>.png (gallery/<language>/<name>.png) under the build folder.
//
// Every window lies over a white ground, as over the program's pages: a
// window that draws no edge of its own (no shadow, no border) cannot be told
// from the page it covers, and the pictures show it so.
//
// The same executable runs as further passes, set by the environment:
// VELKORA_COMPOSITING=0 draws the windows as on a desktop that does not
// blend them (and Xvfb is such a desktop), and shows each one again over a
// window of the program, dimmed under a dialog (<name>-over-window.png);
// VELKORA_GALLERY_HIDE_FONT=<family> registers the start-up fonts without
// that family, as on a machine where it could not be fetched;
// VELKORA_GALLERY_ONLY=<pattern> keeps the shots whose name matches;
// VELKORA_GALLERY_DIR names the folder of the pictures.

#include "tst_gallery/Gallery.h"

#include "tests/support/TestEnv.h"
#include "tests/support/TextContrast.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowSystemSync.h"

#include "app/AppConfig.h"
#include "app/GlobalApplication.h"
#include "app/LinkTranslatorManage.h"
#include "app/StartupHelpers.h"
#include "platform/cef/QCefConfig.h"
#include "platform/cef/QCefContext.h"
#include "shell/LanguageSwitch.h"
#include "shell/WindowShell.h"
#include "widgets/BaseDialog.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/WindowLook.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

#include <functional>

namespace {

// Warnings Qt writes when an image named by a style sheet, a form or code
// is missing.
QStringList s_imageWarnings;
QtMessageHandler s_previousHandler = nullptr;

void watchImageWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Could not find")) || message.contains(QLatin1String("Cannot open file")))
        s_imageWarnings << message;
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

// What every window of a shot lies over: on the screen a window of that
// colour under them all, in a picture the colour it is filled with.
const QColor kGround(Qt::white);

// A window of the colour of the ground under every other window, so that
// what a window shows of what lies under it (see WindowLook) is the same
// ground the pictures are laid on.
class GroundWindow : public QWidget
{
public:
    GroundWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, kGround);
        setPalette(palette);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }
};

// Without a compositor every shot is taken again over a window of the
// program, as users meet the windows: its left half light as the native
// window's pages, its right half dark as the product window. A dialog runs
// modally over it, and that window's mask must darken all of it.
const QColor kLightWindow(Qt::white);
const QColor kDarkWindow(0x10, 0x14, 0x17);
// Dialogs that show beside the window without blocking it: the note of a
// finished download in the screen's corner.
const QStringList kShownWithoutBlocking{QStringLiteral("DownloadCompleteTips")};
// How far the window below reaches past the shot's windows.
const int kBelowMargin = 60;

class WindowBelow : public BaseDialog
{
public:
    explicit WindowBelow(const QRect &geometry)
        : BaseDialog(nullptr, true)
    {
        setTitleVisible(false);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setGeometry(geometry);
        // The shell darkens the window while a modal window blocks it.
        new WindowShell(this);
        installEventFilter(this);
        m_dark = new QWidget(this);
        m_dark->setAutoFillBackground(true);
        QPalette palette = m_dark->palette();
        palette.setColor(QPalette::Window, kDarkWindow);
        m_dark->setPalette(palette);
        baseMainFrame->setStyleSheet(QStringLiteral("QFrame#baseMainFrame { background: %1; }").arg(kLightWindow.name()));
    }

    // The light and the dark half meet at x (window coordinates).
    int split() const { return width() / 2; }

    // What the window was told of modal windows over it, and what else was
    // shown then: why its mask is missing when it is.
    QString blockReport(const QWidget *dialog) const
    {
        QStringList noMask;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->property("m_bNoUseMaskLayer").toString() == QLatin1String("true"))
                noMask << QString::fromLatin1(window->metaObject()->className());
        return QStringLiteral("blocked %1 times, unblocked %2 times; the dialog %3; shown asking for no mask: %4")
            .arg(m_blocked)
            .arg(m_unblocked)
            .arg(dialog->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                 noMask.isEmpty() ? QStringLiteral("none") : noMask.join(QStringLiteral(", ")));
    }

protected:
    // Installed after the shell's filter, so it sees the events first.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == this && event->type() == QEvent::WindowBlocked)
            ++m_blocked;
        else if (watched == this && event->type() == QEvent::WindowUnblocked)
            ++m_unblocked;
        return BaseDialog::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        BaseDialog::resizeEvent(event);
        m_dark->setGeometry(split(), 0, width() - split(), height());
    }

private:
    QWidget *m_dark = nullptr;
    int m_blocked = 0;
    int m_unblocked = 0;
};

// Within this depth from each side of a window, something must stand out
// from the ground just outside it; 24 logical pixels hold the soft shadow
// the program's windows draw round their panels.
const int kEdgeDepth = 24;
// The difference of one pixel from the ground (red, green and blue summed)
// that still shows as an edge: a grey of #F7F7F7 on white, the outer part
// of the faintest shadow the program draws.
const int kEdgeDifference = 3 * 8;

// How much of the outline of a window, at area (device pixels) in the
// picture, stands out from what lies under it: the share of the lines
// across its four sides on which something within its outer band differs
// from the ground just outside that line. The sides that show no edge on
// more than a tenth of their lines are named in missing.
double edgeShare(const QImage &picture, const QRect &area, int depth, QStringList *missing)
{
    struct Side
    {
        const char *name;
        int length;
        // The pixel k from the side inward on line i, and the ground just
        // outside that line.
        std::function<QPoint(int i, int k)> at;
        std::function<QPoint(int i)> outside;
    };
    const QRect a = area;
    const QList<Side> sides{
        {"top", a.width(), [a](int i, int k) { return QPoint(a.left() + i, a.top() + k); },
         [a](int i) { return QPoint(a.left() + i, a.top() - 2); }},
        {"bottom", a.width(), [a](int i, int k) { return QPoint(a.left() + i, a.bottom() - k); },
         [a](int i) { return QPoint(a.left() + i, a.bottom() + 2); }},
        {"left", a.height(), [a](int i, int k) { return QPoint(a.left() + k, a.top() + i); },
         [a](int i) { return QPoint(a.left() - 2, a.top() + i); }},
        {"right", a.height(), [a](int i, int k) { return QPoint(a.right() - k, a.top() + i); },
         [a](int i) { return QPoint(a.right() + 2, a.top() + i); }},
    };
    const auto differs = [](QRgb p, QRgb q) {
        return qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
            >= kEdgeDifference;
    };
    const int band = qMin(depth, qMin(a.width(), a.height()) / 2);
    int allLines = 0;
    int allEdges = 0;
    for (const Side &side : sides) {
        int lines = 0;
        int edges = 0;
        for (int i = 0; i < side.length; ++i) {
            const QPoint out = side.outside(i);
            if (!picture.rect().contains(out))
                continue;
            ++lines;
            const QRgb ground = picture.pixel(out);
            bool edge = false;
            for (int k = 0; k < band && !edge; ++k)
                edge = differs(picture.pixel(side.at(i, k)), ground);
            edges += edge ? 1 : 0;
        }
        allLines += lines;
        allEdges += edges;
        if (lines - edges > lines / 10)
            *missing << QStringLiteral("%1: %2 of %3 lines show nothing within %4 px")
                            .arg(QLatin1String(side.name))
                            .arg(lines - edges)
                            .arg(lines)
                            .arg(band);
    }
    return allLines == 0 ? 1.0 : double(allEdges) / allLines;
}

// A window reads as one when most of its outline stands out from what lies
// under it: a shadow that falls downwards may leave its top faint.
const double kEdgeShare = 0.5;

// Shots whose window the edge check finds no edge on, and that wait for a
// look of their own: where the desktop blends windows, a white card with
// no shadow (the up-to-date note) and one whose shadow lies far inside its
// window (the repair notice), which draw an edge of their own without a
// compositor; on either desktop, a layer over the window whose card's
// shadow is too faint to see (the live-stream stop question). Each fails
// the check the day it gains an edge, so that it leaves this list.
const QStringList kKnownWithoutEdgeWhereBlended{
    QStringLiteral("shell/UpgradeLatestVersion"),
    QStringLiteral("dialogs/repair_dialog-progress"),
    QStringLiteral("dialogs/repair_dialog-completed"),
};
const QStringList kKnownWithoutEdge{
    QStringLiteral("pages/downloading/StopDownloadMessageBox"),
};

// Windows the window manager gives no frame: they must draw their own edge.
bool drawsOwnEdge(const QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType type = window->windowType();
    return flags.testFlag(Qt::FramelessWindowHint) || flags.testFlag(Qt::BypassWindowManagerHint)
        || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

QString galleryDir()
{
    const QString fromEnv = qEnvironmentVariable("VELKORA_GALLERY_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // The executables lie in bin/ of the build folder.
    return QDir::cleanPath(TestEnv::binDir() + QStringLiteral("/../gallery"));
}

// Resource paths named by url(...) in a style sheet; a path still holding
// a placeholder is left out.
QStringList sheetImages(const QString &sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+)[\"']?\\s*\\)"));
    QStringList paths;
    auto it = url.globalMatch(sheet);
    while (it.hasNext()) {
        QString path = it.next().captured(1).trimmed();
        // A backslash escapes the character after it: url(a\@2x.png) names a@2x.png.
        static const QRegularExpression escape(QStringLiteral("\\\\([^0-9A-Fa-f])"));
        path.replace(escape, QStringLiteral("\\1"));
        if (path.startsWith(QLatin1Char(':')) && !path.contains(QLatin1Char('%')))
            paths << path;
    }
    return paths;
}

// Where children of top must stay, in top's coordinates.
QRect frameRect(QWidget *top, QWidget *frame)
{
    if (frame)
        return QRect(frame->mapTo(top, QPoint(0, 0)), frame->size());
    if (auto *dialog = qobject_cast<BaseDialog *>(top)) {
        QRect panel(dialog->baseMainFrame->mapTo(top, QPoint(0, 0)), dialog->baseMainFrame->size());
        if (auto *caption = dialog->findChild<QLabel *>(QStringLiteral("mainCaptionTitle")); caption && caption->isVisible())
            panel |= QRect(caption->mapTo(top, QPoint(0, 0)), caption->size());
        return panel;
    }
    return top->rect();
}

bool isAncestorOf(QWidget *candidate, QWidget *widget)
{
    for (QWidget *p = widget; p; p = p->parentWidget())
        if (p == candidate)
            return true;
    return false;
}

void paintWindow(QPainter &painter, QWidget *window, const QPoint &origin)
{
    painter.drawPixmap(window->geometry().topLeft() - origin, window->grab());
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namedImagesLoad();
    void textCheckCatches_data();
    void textCheckCatches();
    void contrastCheckCatches_data();
    void contrastCheckCatches();
    void edgeCheckCatches_data();
    void edgeCheckCatches();
    void shots_data();
    void shots();

private:
    void checkImages(const QList<QWidget *> &widgets);
    void checkTexts(const QList<QWidget *> &widgets);
    void checkFrame(QWidget *top, QWidget *frame);
    // overWhite: the windows lie over the white ground, where the known
    // windows without an edge show none.
    void checkEdges(const QImage &picture, const QPoint &origin, const QList<QWidget *> &windows, QWidget *frame,
                    bool overWhite = true);
    QImage capture(const Gallery::Shot &shot, QWidget *widget, const Gallery::Stage &stage, QPoint *origin);
    void checkOverWindow(QWidget *widget, const Gallery::Stage &stage, const QString &file);

    QDir m_out;
    QScopedPointer<GroundWindow> m_ground;
};

void TestGallery::initTestCase()
{
    QVERIFY(loadAppConfig());
    applyBrandLook(qApp);
    const QString hidden = qEnvironmentVariable("VELKORA_GALLERY_HIDE_FONT");
    if (!hidden.isEmpty()) {
        // Only the other start-up fonts, as where the optional one could
        // not be fetched; the application font falls back as it would.
        QFontDatabase::removeAllApplicationFonts();
        for (const QString &font : startupFontFiles())
            if (!font.startsWith(hidden))
                loadFontFile(fontResourcePath(font));
        QApplication::setFont(QApplication::font());
        QVERIFY(!QFontDatabase().families().contains(hidden));
        QVERIFY(QFontInfo(QApplication::font()).family() != hidden);
    }
    QVERIFY(QDir().mkpath(galleryDir()));
    m_out = QDir(galleryDir());
    QVERIFY(!Gallery::shots().isEmpty());
    // Only opaque windows take a picture of what lies under them; a
    // picture of see-through ones is laid on the ground colour itself.
    if (!WindowLook::translucentWindows()) {
        m_ground.reset(new GroundWindow);
        m_ground->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_ground.data()));
    }
}

// Every image a form or a style sheet of the program names, wherever it is
// written, loads from the resources.
void TestGallery::namedImagesLoad()
{
    // The browser dialogs' forms name a disabled close button under a
    // folder the resources do not have; their buttons are never disabled.
    // The native title bar's form names window-button icons outside the
    // brand's folder: its style sheets alone give those buttons pictures,
    // and an icon would be drawn over them.
    static const QStringList kKnownMissing{
        QStringLiteral(":/Resources/image/full_frame_webview_close_disable.png"),
        QStringLiteral(":/Resources/image/open_frame_webview_close_disable.png"),
        QStringLiteral(":/image/title_tool/nav_option@2x.png"),
        QStringLiteral(":/image/title_tool/nav_min@2x.png"),
        QStringLiteral(":/image/title_tool/nav_restore@2x.png"),
        QStringLiteral(":/image/title_tool/nav_max@2x.png"),
        QStringLiteral(":/image/title_tool/nav_close@2x.png")};
    const QString source = TestEnv::sourceDir();
    static const QRegularExpression formImage(QStringLiteral("<(?:pixmap|normaloff|normalon|iconset)[^>]*>\\s*(:/[^<\\s]+)"));
    QStringList missing;
    int checked = 0;
    QDirIterator it(source, {QStringLiteral("*.ui"), QStringLiteral("*.qss"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(source).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/")))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList images = sheetImages(text);
        if (path.endsWith(QLatin1String(".ui"))) {
            auto match = formImage.globalMatch(text);
            while (match.hasNext())
                images << match.next().captured(1);
        }
        for (const QString &image : qAsConst(images)) {
            if (image.contains(QLatin1Char('%')) || kKnownMissing.contains(image))
                continue;
            ++checked;
            if (QPixmap(image).isNull())
                missing << relative + QStringLiteral(": ") + image;
        }
    }
    QVERIFY(checked > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void TestGallery::textCheckCatches_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("caught");
    QTest::newRow("label inside its window") << "label" << false;
    QTest::newRow("label past its parent") << "label past parent" << true;
    QTest::newRow("check box past the window's edge") << "check box past window" << true;
    QTest::newRow("check box in a scroll area") << "check box scrolls" << false;
    QTest::newRow("label of more lines than it shows") << "lines" << true;
    QTest::newRow("text box of more lines than it shows") << "text box" << true;
    QTest::newRow("text box that scrolls") << "text box scrolls" << false;
}

// The text check sees each way a text is cut in a picture, and only those.
void TestGallery::textCheckCatches()
{
    QFETCH(QString, layout);
    QFETCH(bool, caught);
    const QString longText = QStringLiteral("A text that takes far more room than its place in the window");
    QWidget window;
    window.resize(300, 120);
    auto *panel = new QWidget(&window);
    panel->setGeometry(10, 10, 200, 100);
    if (layout == QLatin1String("label") || layout == QLatin1String("label past parent")) {
        auto *label = new QLabel(QStringLiteral("Short"), panel);
        label->setGeometry(10, 10, 180, 20);
        if (layout == QLatin1String("label past parent")) {
            label->setText(longText.left(30));
            label->setGeometry(100, 10, label->sizeHint().width() + 4, 20);
        }
    } else if (layout.startsWith(QLatin1String("check box"))) {
        auto *box = new QCheckBox(longText);
        if (layout.endsWith(QLatin1String("scrolls"))) {
            auto *area = new QScrollArea(panel);
            area->setGeometry(0, 0, 200, 100);
            area->setWidget(box);
        } else {
            box->setParent(&window);
            box->setGeometry(100, 40, box->sizeHint().width(), box->sizeHint().height());
        }
    } else if (layout == QLatin1String("lines")) {
        auto *label = new QLabel(QStringLiteral("One\nTwo\nThree"), panel);
        label->setGeometry(0, 0, 180, label->fontMetrics().height() + 4);
    } else {
        auto *box = new QTextBrowser(panel);
        box->setGeometry(0, 0, 180, 3 * box->fontMetrics().height());
        box->setFrameShape(QFrame::NoFrame);
        box->setPlainText(longText + QLatin1Char(' ') + longText + QLatin1Char(' ') + longText);
        box->setVerticalScrollBarPolicy(layout.endsWith(QLatin1String("scrolls")) ? Qt::ScrollBarAsNeeded
                                                                                   : Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (auto *area = window.findChild<QScrollArea *>())
        QTRY_VERIFY(area->horizontalScrollBar()->maximum() > 0);
    const QStringList found = TextFit::clippedTexts(TextFit::withDescendants(&window));
    QVERIFY2(found.isEmpty() != caught, qPrintable(found.join(QLatin1Char('\n'))));
}

void TestGallery::contrastCheckCatches_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("caught");
    const QString ground = QStringLiteral("background: #FFFFFF; ");
    QTest::newRow("pale grey label") << "label" << ground + "color: #9C9C9C; font-size: 14px;" << true;
    QTest::newRow("secondary grey label") << "label" << ground + "color: #6B6B6B; font-size: 14px;" << false;
    QTest::newRow("see-through dark label") << "label" << ground + "color: rgba(16, 20, 23, 0.5);" << true;
    QTest::newRow("pale grey on a light fill") << "label" << "background: #F1F4F8; color: #7A7A7A;" << true;
    QTest::newRow("grey of 3.5:1, small") << "label" << ground + "color: #8A8A8A; font-size: 14px;" << true;
    QTest::newRow("grey of 3.5:1, large") << "label" << ground + "color: #8A8A8A; font-size: 24px;" << false;
    QTest::newRow("rich text with a pale part")
        << "rich" << ground + "color: #101417; font-size: 14px;" << true;
    QTest::newRow("pale grey button") << "button" << ground + "color: rgba(156, 156, 156, 1); border: 0;" << true;
    QTest::newRow("pale grey check box") << "check box" << ground + "color: #9C9C9C;" << true;
    // Neither a dark border round the text nor a dark rule under it is what
    // the letters are read against.
    QTest::newRow("pale text in an outlined button")
        << "button" << ground + "color: #D0D0D0; border: 1px solid #101417;" << true;
    QTest::newRow("pale label over a dark rule") << "ruled label" << ground + "color: #D0D0D0;" << true;
    QTest::newRow("dark label over a dark rule") << "ruled label" << ground + "color: #4F4F4F;" << false;
    QTest::newRow("disabled button left pale") << "disabled button"
                                               << ground + "color: #6B6B6B; border: 0; } "
                                                           "QPushButton:disabled { color: #C8C8C8;"
                                               << false;
    QTest::newRow("checked button in its own colours")
        << "checked button"
        << "color: #101417; background: #FFFFFF; border: 0; } "
           "QPushButton:checked { color: #FFFFFF; background: #101417;"
        << false;
    QTest::newRow("text over a gradient") << "label"
                                          << "color: #9C9C9C; background: qlineargradient(x1: 0, y1: 0, x2: 1, "
                                             "y2: 0, stop: 0 #000000, stop: 1 #FFFFFF);"
                                          << false;
    QTest::newRow("red text, not a grey") << "label" << ground + "color: #FF4040;" << false;
    QTest::newRow("red text when every colour is judged") << "label all" << ground + "color: #FF4040;" << true;
}

// The contrast check sees a faint text on a plain ground, in every kind of
// control, and leaves alone what it cannot judge or need not read.
void TestGallery::contrastCheckCatches()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheet);
    QFETCH(bool, caught);
    QWidget window;
    window.setObjectName(QStringLiteral("ground"));
    window.setStyleSheet(QStringLiteral("QWidget#ground { background: #FFFFFF; }"));
    window.resize(320, 80);
    QWidget *control = nullptr;
    const QString text = QStringLiteral("Waiting for the download");
    const bool all = kind.endsWith(QLatin1String(" all"));
    kind.remove(QStringLiteral(" all"));
    if (kind == QLatin1String("label") || kind == QLatin1String("ruled label")) {
        control = new QLabel(text, &window);
        control->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(sheet));
        if (kind == QLatin1String("ruled label")) {
            // A rule in the label's own area, under its line of text.
            auto *rule = new QWidget(control);
            rule->setObjectName(QStringLiteral("rule"));
            rule->setStyleSheet(QStringLiteral("QWidget#rule { background: #101417; }"));
            rule->setAttribute(Qt::WA_StyledBackground);
            rule->setGeometry(0, 37, 300, 2);
        }
    } else if (kind == QLatin1String("rich")) {
        control = new QLabel(QStringLiteral("Saved in <span style=\"color: #9C9C9C;\">Downloads</span>"), &window);
        control->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(sheet));
    } else if (kind == QLatin1String("check box")) {
        control = new QCheckBox(text, &window);
        control->setStyleSheet(QStringLiteral("QCheckBox { %1 }").arg(sheet));
    } else {
        auto *button = new QPushButton(text, &window);
        button->setCheckable(kind == QLatin1String("checked button"));
        button->setChecked(button->isCheckable());
        button->setEnabled(kind != QLatin1String("disabled button"));
        button->setStyleSheet(QStringLiteral("QPushButton { %1 }").arg(sheet));
        control = button;
    }
    control->setGeometry(10, 10, 300, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TextFit::settleLayouts(&window));
    const QStringList found = TextContrast::unreadableTexts(
        TextFit::withDescendants(&window), all ? TextContrast::Judged::All : TextContrast::Judged::GreysOnLight);
    QVERIFY2(found.isEmpty() != caught, qPrintable(found.join(QLatin1Char('\n'))));
}

void TestGallery::edgeCheckCatches_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QColor>("below");
    QTest::addColumn<bool>("caught");
    QTest::newRow("white window on white") << "plain" << QColor(Qt::white) << true;
    QTest::newRow("white window with a text at its top") << "text" << QColor(Qt::white) << true;
    QTest::newRow("white window with a grey border") << "border" << QColor(Qt::white) << false;
    QTest::newRow("white card with a soft shadow") << "shadow" << QColor(Qt::white) << false;
    QTest::newRow("white card with a shadow falling downwards") << "shadow below" << QColor(Qt::white) << false;
    QTest::newRow("white window with a rule along its bottom") << "rule" << QColor(Qt::white) << true;
    QTest::newRow("white window over a dark page") << "plain" << QColor(0x10, 0x14, 0x17) << false;
}

// The edge check sees a window that cannot be told from what lies under
// it, and only that.
void TestGallery::edgeCheckCatches()
{
    QFETCH(QString, look);
    QFETCH(QColor, below);
    QFETCH(bool, caught);
    QImage picture(240, 180, QImage::Format_ARGB32_Premultiplied);
    picture.fill(below);
    const QRect window(20, 20, 200, 140);
    QPainter painter(&picture);
    painter.fillRect(window, Qt::white);
    if (look == QLatin1String("text")) {
        painter.setPen(QColor(0x10, 0x14, 0x17));
        painter.drawText(window.adjusted(12, 4, -12, 0), Qt::AlignTop | Qt::AlignLeft,
                         QStringLiteral("Files are saved to Downloads"));
    } else if (look == QLatin1String("border")) {
        painter.setPen(QColor(0xAB, 0xAB, 0xAB));
        painter.drawRect(window.adjusted(0, 0, -1, -1));
    } else if (look == QLatin1String("rule")) {
        painter.setPen(QColor(0xAB, 0xAB, 0xAB));
        painter.drawLine(window.bottomLeft(), window.bottomRight());
    } else if (look.startsWith(QLatin1String("shadow"))) {
        // A shadow that darkens towards a round card 12 px inside.
        painter.fillRect(window, below);
        for (int ring = 0; ring < 12; ++ring) {
            const int grey = 250 - 6 * ring;
            painter.setPen(QColor(grey, grey, grey));
            painter.drawRoundedRect(window.adjusted(ring, ring, -ring - 1, -ring - 1), 16, 16);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(window.adjusted(12, 12, -12, -12), 16, 16);
        // Lifted to the window's top: nothing above the card.
        if (look.endsWith(QLatin1String("below")))
            painter.fillRect(QRect(window.left(), window.top(), window.width(), 12), Qt::white);
    }
    painter.end();
    QStringList missing;
    const double share = edgeShare(picture, window, kEdgeDepth, &missing);
    QVERIFY2((share < kEdgeShare) == caught,
             qPrintable(QString::number(share) + QLatin1Char('\n') + missing.join(QLatin1Char('\n'))));
}

void TestGallery::shots_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    const QRegularExpression only(qEnvironmentVariable("VELKORA_GALLERY_ONLY"));
    QVERIFY2(only.isValid(), qPrintable(only.errorString()));
    const QList<Gallery::Shot> all = Gallery::shots();
    for (int i = 0; i < all.size(); ++i) {
        if (!only.match(all[i].name).hasMatch())
            continue;
        QTest::newRow(qPrintable(all[i].name)) << i << QString();
        for (const QString &language : all[i].languages)
            QTest::newRow(qPrintable(language + QLatin1Char('/') + all[i].name)) << i << language;
    }
}

void TestGallery::shots()
{
    QFETCH(int, index);
    QFETCH(QString, language);
    const Gallery::Shot shot = Gallery::shots().at(index);

    // Built in the language, as after the user chose it; English again for
    // the next shot.
    if (!language.isEmpty()) {
        QCOMPARE(LanguageSwitch::load(language), language);
        QCOMPARE(LinkTranslatorManage::instance()->currentLanguage(), language);
    }
    auto restoreLanguage = qScopeGuard([&language] {
        if (!language.isEmpty())
            LanguageSwitch::load(QStringLiteral("en"));
    });

    s_imageWarnings.clear();
    s_previousHandler = qInstallMessageHandler(watchImageWarnings);
    auto restore = qScopeGuard([] { qInstallMessageHandler(s_previousHandler); });

    // The pointer away from where the windows show, so nothing is hovered
    // unless the shot asks for it.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    QTest::qWait(20);

    // Windows set the main-window pointer when built (or shots set it for
    // the tips that need one); it must not outlive the shot's widgets.
    QWidget *const mainWindowBefore = g_mainWindow;
    auto restoreMainWindow = qScopeGuard([mainWindowBefore] { g_mainWindow = mainWindowBefore; });

    // The ground shows whole again where the last shot's windows were,
    // before a window of this one takes a picture of what lies under it.
    if (m_ground)
        m_ground->repaint();

    Gallery::Stage stage;
    QScopedPointer<QWidget> widget(shot.build(stage));
    QVERIFY(widget);
    auto deleteWindows = qScopeGuard([&stage] {
        for (const QPointer<QWidget> &window : qAsConst(stage.windows))
            delete window.data();
    });

    // Off the screen's edges, so a frameless window is never cut by them.
    if (widget->isWindow() && widget->pos() == QPoint(0, 0))
        widget->move(40, 40);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.data()));
    for (const auto &step : qAsConst(stage.afterShowSteps)) {
        step();
        if (QTest::currentTestFailed())
            return;
    }
    // Let layouts, style sheets and timers of the first turn settle; then
    // whatever those timers changed, however late a busy machine ran them.
    QTest::qWait(150);
    QVERIFY(TextFit::settleLayouts(widget.data()));
    for (const QPointer<QWidget> &window : qAsConst(stage.windows))
        if (window)
            QVERIFY(TextFit::settleLayouts(window.data()));

    QList<QWidget *> everything = TextFit::withDescendants(widget.data());
    for (const QPointer<QWidget> &window : qAsConst(stage.windows))
        if (window)
            everything += TextFit::withDescendants(window.data());

    QPoint origin;
    const QImage picture = capture(shot, widget.data(), stage, &origin);
    QVERIFY(!picture.isNull());
    const QString file =
        m_out.filePath((language.isEmpty() ? QString() : language + QLatin1Char('/')) + shot.name + QStringLiteral(".png"));
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY2(picture.save(file), qPrintable(file));

    checkImages(everything);
    if (QTest::currentTestFailed())
        return;
    checkTexts(everything);
    if (QTest::currentTestFailed())
        return;
    checkFrame(widget.data(), stage.frame);
    if (QTest::currentTestFailed())
        return;
    // A picture of a widget alone shows nothing round its edges.
    if (shot.capture == Gallery::Capture::Screen) {
        QList<QWidget *> windows{widget->window()};
        for (const QPointer<QWidget> &window : qAsConst(stage.windows))
            if (window && window->isVisible())
                windows << window.data();
        checkEdges(picture, origin, windows, stage.frame);
        if (QTest::currentTestFailed())
            return;
    }
    for (const auto &step : qAsConst(stage.checks)) {
        step();
        if (QTest::currentTestFailed())
            return;
    }
    if (shot.capture == Gallery::Capture::Screen && !WindowLook::translucentWindows())
        checkOverWindow(widget.data(), stage, file);
}

void TestGallery::checkImages(const QList<QWidget *> &widgets)
{
    QStringList missing;
    for (QWidget *w : widgets)
        for (const QString &image : sheetImages(w->styleSheet()))
            if (QPixmap(image).isNull())
                missing << w->objectName() + QStringLiteral(": ") + image;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QVERIFY2(s_imageWarnings.isEmpty(), qPrintable(s_imageWarnings.join(QLatin1Char('\n'))));
}

void TestGallery::checkTexts(const QList<QWidget *> &widgets)
{
    const QStringList clipped = TextFit::clippedTexts(widgets);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    const QStringList sideways = TextFit::sidewaysScrollBars(widgets);
    QVERIFY2(sideways.isEmpty(), qPrintable(sideways.join(QLatin1Char('\n'))));
    const QStringList faint = TextContrast::unreadableTexts(widgets, TextContrast::Judged::All);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

void TestGallery::checkFrame(QWidget *top, QWidget *frame)
{
    const QRect allowed = frameRect(top, frame);
    QWidget *panel = frame;
    if (!panel)
        if (auto *dialog = qobject_cast<BaseDialog *>(top))
            panel = dialog->baseMainFrame;
    QStringList outside;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != top || (panel && isAncestorOf(w, panel)))
            continue;
        // What can be seen of it: its parents cut it, not the frame.
        const QRect local = TextFit::visibleRect(w, TextFit::Scrolling::AsShown);
        const QRect seen(w->mapTo(top, local.topLeft()), local.size());
        if (seen.isEmpty() || allowed.contains(seen))
            continue;
        outside << QStringLiteral("%1 (%2) at %3,%4 %5x%6 leaves %7,%8 %9x%10")
                       .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                       .arg(seen.x()).arg(seen.y()).arg(seen.width()).arg(seen.height())
                       .arg(allowed.x()).arg(allowed.y()).arg(allowed.width()).arg(allowed.height());
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

void TestGallery::checkEdges(const QImage &picture, const QPoint &origin, const QList<QWidget *> &windows,
                             QWidget *frame, bool overWhite)
{
    const qreal ratio = picture.devicePixelRatio();
    QStringList faults;
    for (QWidget *window : windows) {
        if (!drawsOwnEdge(window))
            continue;
        // A window that lies over another one whole (a dimming layer with
        // a box on it) shows its frame as the window a person reads.
        // A window shaped to a card of its own is that card.
        const QRect shape = window->mask().boundingRect();
        const QRect global = frame && frame->window() == window
            ? QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size())
            : shape.isEmpty() ? window->geometry() : shape.translated(window->geometry().topLeft());
        const QRect g = global.translated(-origin);
        const QRect area(QPoint(qRound(g.x() * ratio), qRound(g.y() * ratio)),
                         QSize(qRound(g.width() * ratio), qRound(g.height() * ratio)));
        QStringList missing;
        const double share = edgeShare(picture, area, qRound(kEdgeDepth * ratio), &missing);
        if (share < kEdgeShare)
            faults << QStringLiteral("%1 (%2) cannot be told from what lies under it: %3% of its outline "
                                     "stands out; %4")
                          .arg(window->objectName(), QString::fromLatin1(window->metaObject()->className()))
                          .arg(qRound(share * 100))
                          .arg(missing.join(QStringLiteral("; ")));
    }
    QString shot = QString::fromLatin1(QTest::currentDataTag());
    shot.remove(QRegularExpression(QStringLiteral("^[a-z]{2}/(?=[a-z]+/)")));
    if (overWhite
        && (kKnownWithoutEdge.contains(shot)
            || (WindowLook::translucentWindows() && kKnownWithoutEdgeWhereBlended.contains(shot))))
        QEXPECT_FAIL(QTest::currentDataTag(), "a window known to draw no edge", Continue);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The shot again over a window of the program (WindowBelow), saved beside
// it as <name>-over-window.png: every frameless window must show an edge
// on that window's dark half as on white, and a dialog run modally over it
// must leave all of it darkened, round the dialog as far away: no band of
// the window undimmed beside the dialog.
void TestGallery::checkOverWindow(QWidget *widget, const Gallery::Stage &stage, const QString &file)
{
    // A window built over a window of the shot's own (a layer that dims
    // it) is shown over that one already.
    if (widget->parentWidget())
        return;
    QWidget *top = widget->window();
    QRect area = top->frameGeometry();
    for (const QPointer<QWidget> &window : stage.windows)
        if (window && window->isVisible())
            area |= window->frameGeometry();
    const QRect screen = top->screen()->geometry();
    // Whole on the screen, with the window below round it.
    const QPoint shift(qMax(0, screen.left() + kBelowMargin + 16 - area.left()),
                       qMax(0, screen.top() + kBelowMargin + 16 - area.top()));
    WindowBelow below(area.translated(shift).adjusted(-kBelowMargin, -kBelowMargin, kBelowMargin, kBelowMargin));
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));

    // A dialog of its own runs modally over the window, as the program's
    // dialogs do; toasts and tips that ask for no mask, windows that hold
    // others open (a list) and a window shown as blocked itself (under a
    // mask of its own) lie over it as they are.
    auto *dialog = qobject_cast<QDialog *>(widget);
    // (The question windows are tool windows too, and run modally.)
    const Qt::WindowType type = widget->windowType();
    QWidget *ownMask = widget->findChild<QWidget *>(QStringLiteral("maskLayer"));
    const bool modal = dialog && widget->isWindow() && stage.windows.isEmpty()
        && (type == Qt::Dialog || type == Qt::Popup || type == Qt::Tool) && !(ownMask && ownMask->isVisible())
        && widget->property("m_bNoUseMaskLayer").toString() != QLatin1String("true")
        && !kShownWithoutBlocking.contains(widget->metaObject()->className());
    const Qt::WindowFlags flags = widget->windowFlags();
    auto giveBack = qScopeGuard([widget, modal, flags] {
        if (modal) {
            widget->hide();
            widget->setParent(nullptr, flags);
            widget->setWindowModality(Qt::NonModal);
        }
    });
    const QPoint at = top->pos() + shift;
    if (modal) {
        widget->hide();
        // A pop-up lies over the window as a dialog: what is checked is the
        // dimming, and a pop-up closes whenever the program has no active
        // window for a moment, which a display with no window manager
        // reports now and then when the pop-up's keyboard grab is answered
        // late on a busy machine; the window below then shows undimmed.
        widget->setParent(&below, type == Qt::Popup ? (flags & ~Qt::WindowType_Mask) | Qt::Dialog : flags);
        widget->setWindowModality(Qt::WindowModal);
        widget->move(at);
        widget->show();
        widget->raise();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        QWidget *mask = below.findChild<QWidget *>(QStringLiteral("maskLayer"));
        QTRY_VERIFY2(mask && mask->isVisible(), qPrintable(below.blockReport(widget)));
    } else {
        top->move(at);
        top->raise();
    }
    for (const QPointer<QWidget> &window : stage.windows)
        if (window && window->isVisible()) {
            window->move(window->pos() + shift);
            window->raise();
        }
    // The moves done, and the parts they uncovered painted again.
    QVERIFY(windowSystemCaughtUp());
    QVERIFY(TextFit::settleLayouts(widget));

    const QRect shown = below.frameGeometry().adjusted(-16, -16, 16, 16) & screen;
    const qreal ratio = top->devicePixelRatioF();
    QImage picture = top->screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()).toImage();
    picture.setDevicePixelRatio(ratio);
    QVERIFY(!picture.isNull());
    QString overFile = file;
    overFile.replace(QRegularExpression(QStringLiteral("\\.png$")), QStringLiteral("-over-window.png"));
    QVERIFY2(picture.save(overFile), qPrintable(overFile));

    QList<QWidget *> windows{top};
    for (const QPointer<QWidget> &window : stage.windows)
        if (window && window->isVisible())
            windows << window.data();
    checkEdges(picture, shown.topLeft(), windows, stage.frame, false);
    if (QTest::currentTestFailed() || !modal)
        return;

    // Device pixels of the picture, from a rectangle on the screen.
    const auto inPicture = [&shown, ratio](const QRect &global) {
        const QRect g = global.translated(-shown.topLeft());
        return QRect(QPoint(qRound(g.x() * ratio), qRound(g.y() * ratio)),
                     QSize(qRound(g.width() * ratio), qRound(g.height() * ratio)));
    };
    // What the user reads as the dialog, with a pixel of give for edges
    // that fall between device pixels.
    const QRect panel = frameRect(widget, stage.frame);
    const QRect dialogArea = inPicture(QRect(widget->mapToGlobal(panel.topLeft()), panel.size()).adjusted(-1, -1, 1, 1));
    const QRect belowArea = inPicture(below.frameGeometry().adjusted(3, 3, -3, -3));
    const int split = inPicture(QRect(below.mapToGlobal(QPoint(below.split(), 0)), QSize(1, 1))).x();
    // Each half as it reads far from the dialog, in its top corner.
    const QRgb light = picture.pixel(belowArea.topLeft());
    const QRgb dark = picture.pixel(belowArea.topRight());
    const auto distance = [](QRgb p, QRgb q) {
        return qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
    };
    QVERIFY2(distance(light, kLightWindow.rgb()) >= kEdgeDifference,
             qPrintable(QStringLiteral("the window under the dialog is not darkened: %1").arg(QColor(light).name())));
    int bright = 0;
    QPoint first;
    for (int y = belowArea.top(); y <= belowArea.bottom(); ++y) {
        for (int x = belowArea.left(); x <= belowArea.right(); ++x) {
            if (dialogArea.contains(x, y) || qAbs(x - split) <= 2)
                continue;
            if (distance(picture.pixel(x, y), x < split ? light : dark) >= kEdgeDifference) {
                if (bright++ == 0)
                    first = QPoint(x, y);
            }
        }
    }
    QVERIFY2(bright == 0, qPrintable(QStringLiteral("%1 pixels of the window round the dialog are not darkened like "
                                                    "the rest, the first at %2,%3 (%4 against %5)")
                                         .arg(bright)
                                         .arg(first.x())
                                         .arg(first.y())
                                         .arg(QColor(picture.pixel(first)).name())
                                         .arg(QColor(first.x() < split ? light : dark).name())));
}

QImage TestGallery::capture(const Gallery::Shot &shot, QWidget *widget, const Gallery::Stage &stage, QPoint *origin)
{
    if (shot.capture == Gallery::Capture::Grab) {
        // The grab is in device pixels; the picture keeps them one to one.
        const QPixmap own = widget->grab();
        QImage picture(own.size(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(own.devicePixelRatio());
        picture.fill(kGround);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, own);
        return picture;
    }

    // The screen area the shot's windows cover, with a margin.
    QWidget *top = widget->window();
    QRect area = top->frameGeometry();
    for (const QPointer<QWidget> &window : stage.windows)
        if (window && window->isVisible())
            area |= window->frameGeometry();
    area.adjust(-16, -16, 16, 16);
    *origin = area.topLeft();
    // Where windows are opaque the display shows them as users see them.
    if (!WindowLook::translucentWindows()) {
        QScreen *screen = top->screen();
        const QRect shown = area & screen->geometry();
        QImage picture(area.size() * top->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(top->devicePixelRatioF());
        picture.fill(kGround);
        QPainter painter(&picture);
        painter.drawPixmap(shown.topLeft() - area.topLeft(),
                           screen->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()));
        return picture;
    }
    // Elsewhere each window laid on the ground in its place and stacking
    // order, as it paints itself: the display cannot show the translucent
    // parts of a window as a blending desktop does.
    const qreal ratio = top->devicePixelRatioF();
    QImage picture(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(kGround);
    QPainter painter(&picture);
    paintWindow(painter, top, area.topLeft());
    for (const QPointer<QWidget> &window : stage.windows)
        if (window && window->isVisible())
            paintWindow(painter, window, area.topLeft());
    return picture;
}

int main(int argc, char **argv)
{
    // As the program starts: high-DPI attributes first, then the
    // application; the brand look comes in initTestCase.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Pages that hold browser views (the native window's page host) need
    // the browser context; software rendering, as Xvfb has no GPU.
    QCefContext::prepareApplication();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");
    GlobalApplication app(argc, argv);
    QCefConfig config;
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    QCefContext context(&app, argc, argv, &config);
    TestGallery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gallery.moc"
