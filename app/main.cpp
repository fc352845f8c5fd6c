#include "account/GAnalytics.h"
#include "account/User.h"
#include "app/AppConfig.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/DataNarrowing.h"
#include "app/GlobalApplication.h"
#include "app/LinkTranslatorManage.h"
#include "app/NoDisplayGuard.h"
#include "app/PrivateFolders.h"
#include "app/StartupHelpers.h"
#include "app/StoragePath.h"
#include "engine/Zarovudoridera.h"
#include "native/MainWindow.h"
#include "pages/CountryCityQuery.h"
#include "platform/cef/QCefConfig.h"
#include "platform/cef/QCefContext.h"
#include "platform/os/CrashHandler.h"
#include "platform/os/ProgramPath.h"
#include "platform/os/SecretStore.h"
#include "platform/os/SingleInstance.h"
#include "platform/os/TerminationWatcher.h"
#include "platform/os/TestHooks.h"
#include "search/PhotoPlaceholders.h"
#include "shell/VelkoraMainWindow.h"
#include "shell/WindowShell.h"
#include "store/Config.h"
#include "store/Database.h"
#include "web/CefBridge.h"
#include "widgets/FirstFrame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QDebug>
#include <QImageReader>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>

namespace {

#ifdef VELKORA_TEST_BUILD
// The tests' build of the program (its own executable in the tests' build
// folder) takes these requests from the environment; the program that ships
// has none of them.

// Test runs cannot click; they ask for modal boxes to be dismissed after a
// delay so a refused start still ends on its own.
void dismissModalsForTestsIfAsked()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELKORA_TEST_DISMISS_MODAL_MS", &ok);
    if (!ok || ms < 0)
        return;
    QTimer::singleShot(ms, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // The test reads what the user would have been told, as plain
            // text on one line.
            QStringList told;
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                told << box->text() << box->informativeText();
            else
                for (const QLabel *label : modal->findChildren<QLabel *>())
                    if (label->isVisibleTo(modal) && !label->text().isEmpty())
                        told << label->text();
            for (QString &text : told) {
                if (Qt::mightBeRichText(text))
                    text = QTextDocumentFragment::fromHtml(text).toPlainText();
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                text.replace(QChar(QChar::LineSeparator), QLatin1Char(' '));
            }
            qDebug().noquote() << "[main] dismissing:" << told.join(QLatin1Char(' '));
            // A test may take the box's offer, as a click on its button.
            auto *dialog = qobject_cast<QDialog *>(modal);
            if (dialog && qEnvironmentVariable("VELKORA_TEST_ACCEPT_MODAL") == QLatin1String("1"))
                dialog->accept();
            else
                modal->close();
        }
    });
}

// Test runs cannot wait half a minute for the automatic update check.
void shortenUpdateCheckDelayForTestsIfAsked()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELKORA_TEST_UPDATE_CHECK_DELAY_MS", &ok);
    if (ok && ms >= 0) {
        VelkoraMainWindow::setUpdateCheckDelayMs(ms);
        MainWindow::setUpdateCheckDelayMs(ms);
    }
}

// Test runs cannot click the tray: they ask for its "Exit" after a delay.
void chooseTrayExitForTestsIfAsked(WindowShell *shell)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELKORA_TEST_TRAY_EXIT_MS", &ok);
    if (!ok || ms < 0 || !shell->trayMenu())
        return;
    QTimer::singleShot(ms, shell, [shell] {
        const QList<QAction *> actions = shell->trayMenu()->actions();
        if (actions.size() == 2)
            actions.at(1)->trigger();
    });
}

// Test runs cannot see when a start in the tray has settled: the program
// says when the event loop has taken its first turn (start-up has run) and
// whenever the window is shown.
class ShowReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            qDebug() << "[main] window shown";
        return QObject::eventFilter(watched, event);
    }
};

void reportWindowForTests(QWidget *window)
{
    window->installEventFilter(new ShowReporter(window));
    QTimer::singleShot(0, window, [] { qDebug() << "[main] start-up done"; });
}

void reportEngineForTests()
{
    qDebug() << "[main] engine ready";
}

// Test runs cannot wait a quarter of a minute for a display that never
// answers.
int displayAnswerWaitMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VELKORA_TEST_DISPLAY_WAIT_MS", &ok);
    return ok && ms > 0 ? ms : kDisplayAnswerWaitMs;
}
#else
void dismissModalsForTestsIfAsked() {}
void shortenUpdateCheckDelayForTestsIfAsked() {}
void chooseTrayExitForTestsIfAsked(WindowShell *) {}
void reportWindowForTests(QWidget *) {}
void reportEngineForTests() {}
int displayAnswerWaitMs() { return kDisplayAnswerWaitMs; }
#endif

// The download engine's library and the site data it reads from the data
// folder serve the pages, not the window: they are made ready on the event
// loop's first turn, after the window is shown. A page asks for the engine
// only once it has loaded, which takes later turns.
void prepareEngine()
{
    Zarovudoridera::instance()->checkUpdateYoutbueDl(
        StoragePath::dataPath() + QLatin1Char('"') + QCoreApplication::applicationDirPath() + QStringLiteral("/python3.zip"));
    reportEngineForTests();
}

// Before it reads its first picture, Qt loads the library of every
// image-format plugin to ask whether it reads the picture: the title bar's
// icons would wait on the GUI thread for that. A pool thread loads them
// meanwhile; the application waits for the pool when it ends.
void loadImageFormatsAside()
{
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
}

// Shows the window, or leaves it in the tray when started with "-m", and
// runs the event loop until the quit routine ends it. onScreen, when given,
// makes the browser and the pages once the window's first frame is on the
// screen, or at once from the event loop when the window starts in the
// tray.
template <typename Window>
int runWindow(Window &window, const QStringList &arguments, std::function<void()> onScreen = {})
{
    TerminationWatcher termination;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, &window, [&window] {
        window.exitApp();
    });
    chooseTrayExitForTestsIfAsked(window.shell());
    reportWindowForTests(&window);
    if (hasMinimizedArg(arguments)) {
        window.hide();
        qDebug() << "[main] started hidden in the tray";
    } else {
        window.show();
    }
    // Posted once the pages exist, it runs before anything a page sends
    // later. The engine's cookie hand-off binds to the browser's context
    // when it is made, so it follows the browser's start.
    if (onScreen) {
        afterFirstFrame(&window, [&window, onScreen = std::move(onScreen)] {
            // A quit begun before the first frame (a termination signal, the
            // tray's Exit) ends the run without them: nothing starts then.
            if (window.shell()->isExiting())
                return;
            onScreen();
            QMetaObject::invokeMethod(&window, prepareEngine, Qt::QueuedConnection);
        });
    } else {
        QMetaObject::invokeMethod(&window, prepareEngine, Qt::QueuedConnection);
    }
    return QApplication::exec();
}

void fillBrowserConfig(QCefConfig &config)
{
    config.setUserAgent(QStringLiteral(
        "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/127.0.0.0 Safari/537.36"));
    config.setLogLevel(99);
    config.setBridgeObjectName(QStringLiteral("CefViewClient"));
    config.setBuiltinSchemeName(QStringLiteral("CefView"));
    config.setDebugMode(GlobalApplication::isDebugMode());
    config.setWindowlessRenderingEnabled(true);
    config.setSandboxDisabled(true);
    config.addCommandLineSwitch(QStringLiteral("use-mock-keychain"));
    config.addCommandLineSwitch(QStringLiteral("use-fake-ui-for-media-stream"));
    config.addCommandLineSwitchWithValue(QStringLiteral("renderer-process-limit"), QStringLiteral("1"));
    config.addCommandLineSwitch(QStringLiteral("enable-begin-frame-scheduling"));
    config.addCommandLineSwitch(QStringLiteral("disable-pinch"));
    config.addCommandLineSwitchWithValue(QStringLiteral("remote-allow-origins"), QStringLiteral("*"));
    config.addCommandLineSwitchWithValue(QStringLiteral("autoplay-policy"), QStringLiteral("no-user-gesture-required"));
}

} // namespace

#ifdef VELKORA_TEST_BUILD
// Tests run side by side as one user: each gives the single-instance
// lookup a root of its own, so that no two runs meet at one lock.
QString TestHooks::singleInstanceRoot()
{
    return qEnvironmentVariable("VELKORA_TEST_SYSTEM_ROOT");
}
#endif

int main(int argc, char **argv)
{
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1.5");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The browser's environment is set while this is the only thread:
    // Qt WebEngine's threads, and those that later services start, read it.
    GlobalApplication::detectDebugMode(programDirectory());
    auto cefConfig = std::make_unique<QCefConfig>();
    fillBrowserConfig(*cefConfig);
    QCefContext::prepareApplication(*cefConfig);

    installCrashHandler(true);

    std::unique_ptr<GlobalApplication> app;
    {
        const NoDisplayGuard noDisplay(argc, argv, displayAnswerWaitMs());
        app = std::make_unique<GlobalApplication>(argc, argv);
    }
    const QStringList arguments = QCoreApplication::arguments();

    if (!loadAppConfig()) {
        dismissModalsForTestsIfAsked();
        QMessageBox::critical(nullptr, QStringLiteral("Error"),
                              QStringLiteral("Something lost, please reinstall software."),
                              QMessageBox::Ok, QMessageBox::Ok);
        app.reset();
        return -1;
    }
    AppInfo::instance();
    applyBrandName();

    // Lives until the windows are gone: the first instance keeps its lock
    // and socket for its whole run.
    auto instance = std::make_unique<SingleInstance>(AppInfo::instance()->appName());
    const SingleInstance::Claim claim = instance->claim();
    if (claim == SingleInstance::Claim::NoAnswer) {
        LinkTranslatorManage::instance()->load(StoragePath::language(QString()));
        // The program's own box, in the program's look.
        applyBrandLook(app.get());
        dismissModalsForTestsIfAsked();
        tellInstanceNotAnswering();
    }
    if (claim != SingleInstance::Claim::First) {
        instance.reset();
        app.reset();
        return -1;
    }
    // The first box or window of this run is in the brand's fonts: they are
    // read meanwhile. Every way on from here shows one first (the brand
    // look waits for them), so none ends the application under the thread
    // that registers them.
    startLoadingBrandFonts();
    loadImageFormatsAside();
    // Before anything of this run is written there. A folder that another
    // account could have put in its place is not used: nothing of this run
    // is written to it, and what lies in it is left as it is.
    FolderRefusal refusal;
    QString dataFolder = StoragePath::makeDataPrivate(&refusal);
    if (dataFolder.isEmpty()) {
        // The language saved in the folder is not read: the folder is not
        // known to be the user's.
        loadSystemLanguage();
        applyBrandLook(app.get());
        // A folder of the user's own that is only too open is narrowed
        // when the user agrees, and the start goes on.
        while (dataFolder.isEmpty()) {
            dismissModalsForTestsIfAsked();
            if (!tellDataFolderUnusable(refusal))
                break;
            dataFolder = StoragePath::makeDataPrivate(&refusal, true);
        }
        if (dataFolder.isEmpty()) {
            instance.reset();
            app.reset();
            return -1;
        }
    }
    // A store the program will not open refuses the start: without it the
    // library and settings would show empty and nothing of the run be kept.
    if (!Database::instance()->isOpen()) {
        loadSystemLanguage();
        applyBrandLook(app.get());
        dismissModalsForTestsIfAsked();
        tellStoreUnusable(StoragePath::databasePath(), Database::instance()->storeIsNotPrivate());
        instance.reset();
        app.reset();
        return -1;
    }
    watchStoreLocks();
    // What an older version left open to others, once, off the GUI thread:
    // the browser's cache may hold a hundred thousand files.
    DataNarrowing narrowing(dataFolder);
    narrowing.start();

    // The keychain is read once, waiting in a local event loop: do it before
    // the services whose construction needs the secrets are under way.
    SecretStore::instance()->isPersistent();

    // The services' addresses may come from the configuration service: its
    // request goes now, and the program's look and set-up run while it is
    // answered. Nothing before the wait below reads an address.
    AppUrl::instance()->beginRemoteConfigFetch();

    // The data folder is named after the application, which exists now.
    cefConfig->setCachePath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            + QStringLiteral("/Cache"));
    // The browser's start is the longest step of a start. The native
    // window's pages are made with it, so its browser starts now, while the
    // configuration is answered. The product window has one page: it shows
    // first, and its browser starts once the window is on the screen.
    std::unique_ptr<QCefContext> cefContext;
    const auto startBrowser = [&] {
        cefContext = std::make_unique<QCefContext>(app.get(), argc, argv, cefConfig.get());
    };
    const bool nativeWindow = hasNativeWindowArg(arguments);
    if (nativeWindow)
        startBrowser();

    applyBrandLook(app.get());

    StoragePath::storagePath();

    // Older stores kept the token and the remembered password in clear-text
    // settings rows: they leave the database now, whether or not anything
    // reads a secret in this run.
    Config::instance()->moveSecretRows();

    // Empty files that held photo names in a run that ended before the
    // photos arrived (a crash gives the quit below no chance).
    PhotoPlaceholders::removeLeftovers();

    AppUrl::instance()->finishRemoteConfigFetch();

    CefBridge::createInstance(nullptr);

    const QString lang = StoragePath::language(QString());
    LinkTranslatorManage::instance()->load(lang);
    CefBridge::instance()->setLanguage(lang);

    User::instance();
    startCountryCityQuery();

    QString clientId = Config::instance()->getGaClientId();
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString();
        Config::instance()->setGaClientId(clientId);
    }
    GAnalytics *analytics = GAnalytics::instance();
    analytics->setClientId(clientId);
    analytics->setMeasurementId(AppInfo::instance()->gaMeasurementId());
    analytics->setApiSecret(AppInfo::instance()->gaApiSecret());
    analytics->setEnabled(true);
    analytics->setSendInterval(3000);
    analytics->setLogLevel(GAnalytics::Debug);

    if (hasMinimizedArg(QCoreApplication::arguments()))
        Config::instance()->setConfigKeyValue(QStringLiteral("cache/clear_web_cache_flag"), QStringLiteral("0"));

    shortenUpdateCheckDelayForTestsIfAsked();
    int result = 0;
    if (nativeWindow) {
        qDebug() << "[main] native downloader window";
        MainWindow window(nullptr);
        QObject::connect(instance.get(), &SingleInstance::raiseRequested, &window, &MainWindow::onRaiseRequested);
        result = runWindow(window, arguments);
    } else {
        VelkoraMainWindow window(nullptr, VelkoraMainWindow::Page::Later);
        QObject::connect(instance.get(), &SingleInstance::raiseRequested, &window, &VelkoraMainWindow::onRaiseRequested);
        result = runWindow(window, arguments, [&] {
            startBrowser();
            window.startPage();
        });
    }
    // The quit made what the store still owed, within its bound; what it
    // could not make against another program's lock is said now.
    Database::instance()->stopInsertWorker();
    const QStringList unwritten = Database::instance()->unwrittenWrites();
    if (!unwritten.isEmpty()) {
        dismissModalsForTestsIfAsked();
        tellUnwrittenChanges(unwritten, Database::instance()->unwrittenAllKept()
                                            ? Database::instance()->waitingWritesPath()
                                            : QString());
    }
    // The quit routine has stopped the engine: no photo arrives any more.
    PhotoPlaceholders::removeLeftovers();
    cefContext.reset();
    cefConfig.reset();
    instance.reset();
    app.reset();
    // What the engine and this run wrote with the umask's mode is left to
    // its user alone too; the browser makes its own files so.
    narrowing.finish(true);
    narrowing.narrowRun();
    return result;
}
