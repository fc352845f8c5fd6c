#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in for the elevation launcher of the installer windows: a script
// that records its arguments, one launch a line, and ends with the exit
// code the test chose. install() names it in the settings row the windows
// read; the store must be open.
class RecordingLauncher
{
public:
    RecordingLauncher();

    bool install();
    QStringList launches() const;
    // Where launches are recorded, for a stand-in of a test's own that is
    // to record there too.
    QString callsFile() const;
    // The script itself, for a test that hands it to ElevatedLaunch.
    QString launcherPath() const;
    void setExitCode(int code);
    // Forgets the launches so far and exits with 0 again.
    void reset();

private:
    QTemporaryDir m_dir;
};
