// The test executables' side of the library's test hooks: what a test sets
// through the classes' ...ForTest functions, which exist in the tests'
// builds only.
#include "app/GlobalApplication.h"
#include "pictures/PictureTransfers.h"
#include "pictures/PictureDecoder.h"
#include "platform/os/ElevatedLaunch.h"
#include "platform/os/SingleInstance.h"
#include "platform/os/TestHooks.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <functional>

namespace {

// Each value here is written by a ...ForTest setter and read back by a TestHooks getter. Until a
// test sets one, its getter returns the default given here.
QString g_singleInstanceRoot;
QString g_debugModeRoot;
QString g_updateHelperPath;
QString g_pictureDecoderPath;
int g_pictureDecoderIdleMs = 0;
int g_pictureDecoderWaitMs = 0;
QString g_pictureDecoderSchedstatPath;
// Atomic, so one thread may set it while another reads it. It starts at -1, which keeps a 0 set by
// a test distinct from "not set".
std::atomic<qint64> g_pictureDecoderPauseClockMs{-1};
// Set by the test's thread while engine and worker threads may call it.
QMutex g_pictureBeginningMutex;
std::function<void(const QString &)> g_pictureBeginning;

} // namespace

QString TestHooks::singleInstanceRoot()
{
    return g_singleInstanceRoot;
}

QString TestHooks::debugModeRoot()
{
    return g_debugModeRoot;
}

QString TestHooks::updateHelperPath()
{
    return g_updateHelperPath;
}

void SingleInstance::setSystemRootForTest(const QString &root)
{
    // cleanPath() makes "/tmp/a/" and "/tmp/a/b/.." the same root, "/tmp/a". An empty root
    // restores the initial state.
    g_singleInstanceRoot = root.isEmpty() ? QString() : QDir::cleanPath(root);
}

void ElevatedLaunch::setHelperPathForTest(const QString &path)
{
    g_updateHelperPath = path;
}

void GlobalApplication::setDebugRootForTest(const QString &root)
{
    g_debugModeRoot = root.isEmpty() ? QString() : QDir::cleanPath(root);
}

QString TestHooks::pictureDecoderPath()
{
    return g_pictureDecoderPath;
}

int TestHooks::pictureDecoderIdleMs()
{
    return g_pictureDecoderIdleMs;
}

int TestHooks::pictureDecoderWaitMs()
{
    return g_pictureDecoderWaitMs;
}

QString TestHooks::pictureDecoderSchedstatPath()
{
    return g_pictureDecoderSchedstatPath;
}

qint64 TestHooks::pictureDecoderPauseClockMs()
{
    return g_pictureDecoderPauseClockMs.load();
}

QByteArray TestHooks::pictureDecoderTestVariables()
{
    return QByteArrayLiteral("VELKORA_TEST_DECODER_");
}

void PictureDecoder::setProgramForTest(const QString &path)
{
    // The new path is stored before the old processes end, so the getter already gives it when a
    // next one is started.
    g_pictureDecoderPath = path;
    // The processes running are of the other program.
    endProcesses();
}

void PictureDecoder::setIdleMsForTest(int ms)
{
    g_pictureDecoderIdleMs = ms;
}

void PictureDecoder::setWaitMsForTest(int ms)
{
    g_pictureDecoderWaitMs = ms;
}

void PictureDecoder::setSchedstatPathForTest(const QString &pattern)
{
    g_pictureDecoderSchedstatPath = pattern;
}

void PictureDecoder::setPauseClockForTest(qint64 ms)
{
    g_pictureDecoderPauseClockMs = ms;
}

void TestHooks::pictureTransferBeginning(const QString &file)
{
    // The hook is copied under the lock and called after it is released. A hook that blocks then
    // holds up no setter, and one that calls setBeginningForTest() itself does not deadlock on
    // this non-recursive mutex. The copy also stays alive if the hook is replaced during the call.
    std::function<void(const QString &)> hook;
    {
        QMutexLocker locker(&g_pictureBeginningMutex);
        hook = g_pictureBeginning;
    }
    if (hook)
        hook(file);
}

void PictureTransfers::setBeginningForTest(std::function<void(const QString &file)> hook)
{
    // An empty function removes the hook. A thread that copied the old one just before may still
    // be running it after this returns, so what that hook captured must live long enough.
    QMutexLocker locker(&g_pictureBeginningMutex);
    g_pictureBeginning = std::move(hook);
}
