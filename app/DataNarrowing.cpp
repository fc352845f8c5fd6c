#include "app/DataNarrowing.h"

#include "app/PrivateFolders.h"

#include <QDebug>
#include <QFile>

DataNarrowing::DataNarrowing(const QString &folder)
    : m_folder(folder)
{
}

DataNarrowing::~DataNarrowing()
{
    finish(true);
}

QStringList DataNarrowing::cacheFolders()
{
    // The browser profile's cache path, set at start. Its persistent storage
    // is walked: some of its files ("Visited Links") take the umask's mode.
    return {QStringLiteral("Cache")};
}

QString DataNarrowing::markPath(const QString &folder)
{
    return folder + QStringLiteral("/.narrowed");
}

void DataNarrowing::start()
{
    if (m_folder.isEmpty() || m_thread.joinable() || QFile::exists(markPath(m_folder)))
        return;
    m_stop = false;
    m_thread = std::thread([this] {
        m_visited = restrictTreeToOwner(m_folder, {}, &m_stop);
        if (!m_stop)
            createPrivateFile(markPath(m_folder));
    });
}

int DataNarrowing::finish(bool stop)
{
    if (m_thread.joinable()) {
        if (stop)
            m_stop = true;
        m_thread.join();
    }
    return m_visited;
}

int DataNarrowing::narrowRun()
{
    if (m_folder.isEmpty())
        return 0;
    return restrictTreeToOwner(m_folder, cacheFolders());
}
