#pragma once

#include "platform/os/TrustedHelper.h"

#include <QObject>
#include <QPointer>
#include <QString>

// The download of a new version's installer, shared by the optional and
// the forced installer windows: the installer and its detached signature
// come through the engine into the work folder; the whole-task reports of
// the installer's task become percentages; right before every launch the
// file is checked against the brand's signing key, and only a good file is
// started with administrator rights. GUI thread only; the engine's signals
// arrive queued.
class InstallerDownload : public QObject
{
    Q_OBJECT
public:
    // The settings row naming the elevation launcher; empty: pkexec.
    static constexpr const char *kLauncherSetting = "upgrade/elevation_launcher";
    static constexpr const char *kSignatureSuffix = ".sig";

    explicit InstallerDownload(QObject *parent = nullptr);
    // Cancels the engine tasks, finished or not.
    ~InstallerDownload() override;

    static QString installerAddress();
    static QString installerFileName();
    static QString installerPath();
    // 0..100 by the window's rule: a total of 0 counts as 100 when
    // anything arrived, else 0.
    static int percent(qlonglong total, qlonglong downloaded);

    // Cancels any earlier task, removes the old files with their resume
    // records and starts a new task for each file.
    void start();
    int callbackId() const { return m_callbackId; }
    QString path() const { return m_path; }

    enum class Launch {
        Started,
        // The file did not verify: both files are deleted.
        NotVerified,
        // The program is not installed where root alone can change it, so
        // its helper is not elevated: the verified files stay for the user.
        NotElevated
    };
    // Checks the downloaded file and starts it elevated.
    Launch verifyAndLaunch();
    // Why the last launch was NotElevated, or sNotElevated came.
    const TrustedHelper::Refusal &refusal() const { return m_refusal; }

signals:
    void sProgress(int percent);
    // The installer is complete and its signature has arrived or failed.
    void sCompleted();
    // The engine reported the installer's task failed.
    void sFailed();
    // The elevation launcher could not start or refused.
    void sLaunchFailed(const QString &reason);
    // Found after a Started launch: the helper cannot start (refusal()
    // says why), so the launcher was not asked. The files stay.
    void sNotElevated();

private slots:
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize,
                       qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onOperateState(int callbackId, int operatecode);

private:
    void cancelTasks();
    void removeFiles();
    void completeIfReady();

    QString m_path;
    int m_callbackId = -1;
    int m_signatureId = -1;
    bool m_installerDone = false;
    bool m_signatureEnded = false;
    bool m_completed = false;
    TrustedHelper::Refusal m_refusal;
};
