#pragma once

#include <QFile>
#include <QString>
#include <QThread>

// What a benchmark says of the machine it ran on: its results mean little
// without the processor and the load beside them.
namespace BenchMachine {

// "AMD EPYC, 8 cores"
inline QString processorText()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    QString model = QStringLiteral("unknown processor");
    // Reported with a size of 0: read whole, not line by line to atEnd().
    if (info.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : info.readAll().split('\n')) {
            if (line.startsWith("model name")) {
                model = QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
                break;
            }
        }
    }
    return model + QStringLiteral(", %1 cores").arg(QThread::idealThreadCount());
}

// The load averages over 1, 5 and 15 minutes.
inline QString loadText()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    const QList<QByteArray> fields = load.readAll().split(' ');
    return fields.size() >= 3 ? QString::fromLatin1(fields.mid(0, 3).join(' ')) : QStringLiteral("unknown");
}

} // namespace BenchMachine
