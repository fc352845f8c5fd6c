#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes script to path as a program only its owner may run: a shell
// script that stands in for a tool the code runs (ffprobe, ffmpeg).
inline bool writeStandInTool(const QString &path, const QByteArray &script)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(script) == script.size()
        && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
