// The update dialogs, filled as the update service fills them when it
// opens them: the offer of an optional and of a forced update, the latest
// version answer, the failed check and the installer window.

#include "Gallery.h"

#include "tests/support/MakerStandIn.h"
#include "tests/support/TestServer.h"

#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "platform/os/ElevatedLaunch.h"
#include "shell/Upgrade10Dlg.h"
#include "shell/UpgradeFailed10Dlg.h"
#include "shell/UpgradeForce10Dlg.h"
#include "shell/UpgradeLatestVersion.h"
#include "shell/UpgradeProgress10Dlg.h"
#include "shell/UpgradeProgressForce10Dlg.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>

namespace {

const char kVersion[] = "10.2.0";
// Release notes in the form the maker's update description carries them.
const char kRemark[] = "<h3>Release Notes:</h3><ol><li>Downloads from more sites</li>"
                       "<li>Faster conversion to MP3</li><li>Fixes for subtitles in several languages</li></ol>";

// Serves the installer of the kept-installer shot; stops as the
// application object ends, while its thread can still take the end.
TestServer *g_installerServer = nullptr;
MakerStandIn *g_installerStandIn = nullptr;

MakerStandIn &installerStandIn()
{
    if (!g_installerServer) {
        g_installerServer = new TestServer;
        g_installerServer->start();
        g_installerStandIn = new MakerStandIn(*g_installerServer);
        qAddPostRoutine([] {
            delete g_installerStandIn;
            g_installerStandIn = nullptr;
            delete g_installerServer;
            g_installerServer = nullptr;
        });
    }
    return *g_installerStandIn;
}

} // namespace

GALLERY_SHOT_IN("shell/Upgrade10Dlg-offer", Screen, "de ja")
{
    Q_UNUSED(stage);
    Gallery::keepServicesLocal();
    auto *dialog = new Upgrade10Dlg(nullptr);
    dialog->setVersion(QLatin1String(kVersion));
    dialog->setRemark(QLatin1String(kRemark));
    return dialog;
}

GALLERY_SHOT_IN("shell/UpgradeForce10Dlg-offer", Screen, "de ja")
{
    Q_UNUSED(stage);
    Gallery::keepServicesLocal();
    auto *dialog = new UpgradeForce10Dlg(nullptr);
    dialog->setVersion(QLatin1String(kVersion));
    dialog->setRemark(QLatin1String(kRemark));
    return dialog;
}

GALLERY_SHOT_IN("shell/UpgradeLatestVersion", Screen, "de ja")
{
    Q_UNUSED(stage);
    auto *dialog = new UpgradeLatestVersion(nullptr);
    dialog->adjustSize();
    dialog->setVersion(AppInfo::instance()->version());
    return dialog;
}

GALLERY_SHOT_IN("shell/UpgradeFailed10Dlg", Screen, "de ja")
{
    Q_UNUSED(stage);
    Gallery::keepServicesLocal();
    return new UpgradeFailed10Dlg(nullptr);
}

GALLERY_SHOT_IN("shell/UpgradeProgress10Dlg-failed", Screen, "de ja")
{
    // The download of the installer goes nowhere and fails: the window
    // offers Retry and the link to the download page.
    Gallery::keepServicesLocal();
    auto *window = new UpgradeProgress10Dlg(nullptr);
    stage.afterShow([window] {
        QTRY_VERIFY(window->isFailed());
        QTest::qWait(100);
    });
    return window;
}

GALLERY_SHOT_IN("shell/UpgradeProgress10Dlg-downloading", Screen, "de ja")
{
    // The download goes on: "Run in Background" on one line in its button.
    Gallery::keepServicesLocal();
    MakerStandIn &standIn = installerStandIn();
    g_installerServer->setRoute(QString::fromLatin1(MakerStandIn::kInstallerPath), TestServer::Route::stalled());
    AppUrl::setOrigin(AppUrl::Origin::SoftwareDownload, standIn.origin());
    auto *window = new UpgradeProgress10Dlg(nullptr);
    stage.afterShow([] { Gallery::keepServicesLocal(); });
    return window;
}

GALLERY_SHOT_IN("shell/UpgradeProgress10Dlg-installerKept", Screen, "de ja")
{
    // A helper below the temporary folder, which everyone may write to: it
    // is never elevated, so the verified installer stays and the window
    // says what blocks it and where the installer is (the longest text).
    Gallery::keepServicesLocal();
    MakerStandIn &standIn = installerStandIn();
    standIn.setInstaller(MakerStandIn::installerBody(), MakerStandIn::sign(MakerStandIn::installerBody()));
    AppUrl::setOrigin(AppUrl::Origin::SoftwareDownload, standIn.origin());
    AppInfo::instance()->setUpgradePublicKeyOverride(QString::fromLatin1(MakerStandIn::kTestPublicKey));
    ElevatedLaunch::setHelperPathForTest(QDir::tempPath() + QStringLiteral("/velkora-update-helper"));
    auto *window = new UpgradeProgress10Dlg(nullptr);
    stage.afterShow([window] {
        QTRY_VERIFY_WITH_TIMEOUT(!window->form().widget_2->isVisible(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isInstallReady(), 20000);
        ElevatedLaunch::setHelperPathForTest(QString());
        AppInfo::instance()->setUpgradePublicKeyOverride(QString());
        Gallery::keepServicesLocal();
    });
    return window;
}

GALLERY_SHOT_IN("shell/UpgradeProgressForce10Dlg-notVerified", Screen, "de ja")
{
    // The forced update's installer arrives changed: the window says it
    // could not be verified, its longest text in the failed state.
    Gallery::keepServicesLocal();
    MakerStandIn &standIn = installerStandIn();
    QByteArray tampered = MakerStandIn::installerBody();
    tampered[1000] = char(tampered.at(1000) ^ 0x5a);
    standIn.setInstaller(tampered, MakerStandIn::sign(MakerStandIn::installerBody()));
    AppUrl::setOrigin(AppUrl::Origin::SoftwareDownload, standIn.origin());
    AppInfo::instance()->setUpgradePublicKeyOverride(QString::fromLatin1(MakerStandIn::kTestPublicKey));
    auto *window = new UpgradeProgressForce10Dlg(nullptr);
    stage.afterShow([window] {
        const QString message = QCoreApplication::translate(
            "UpgradeProgressForce10Dlg", "The update could not be verified, so it was not installed. Click "
                                         "\"Retry\" to download it again, or download it from our website.");
        QTRY_VERIFY_WITH_TIMEOUT(
            window->form().textBrowser->toPlainText().remove(QChar(0x2060)).startsWith(message.left(12)), 20000);
        QVERIFY(window->form().failedLabel->isVisible());
        AppInfo::instance()->setUpgradePublicKeyOverride(QString());
        Gallery::keepServicesLocal();
    });
    stage.check([window] {
        // In Japanese, each line but the paragraph's last is filled before
        // it wraps: a phrase kept whole must not move to the next line and
        // leave most of the one before it empty. (A long word of a language
        // written with spaces may.)
        const QTextBrowser *browser = window->form().textBrowser;
        const QTextDocument *document = browser->document();
        if (!document->toPlainText().contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30FF}]"))))
            return;
        const qreal width = document->textWidth();
        QVERIFY2(width > 0 && width <= browser->viewport()->width(), qPrintable(QString::number(width)));
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            QStringList lines;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                lines << QStringLiteral("%1 px \"%2\"")
                             .arg(line.naturalTextWidth(), 0, 'f', 0)
                             .arg(block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)));
            }
            const QString where = QStringLiteral("at %1 px: %2").arg(width).arg(lines.join(QLatin1String(", ")));
            for (int i = 0; i + 1 < layout->lineCount(); ++i)
                QVERIFY2(layout->lineAt(i).naturalTextWidth() >= 0.75 * width, qPrintable(where));
        }
    });
    return window;
}
