/*
 * Wraps an engine download. The id and suggested name are copied at construction; the rest is read
 * live through a weak pointer, with a fixed answer for an item that is gone. Starting a download
 * settles one target path, from the caller, the item's folder or the save chooser, then hands it
 * to the engine as folder and name before accepting.
 */
#include "platform/cef/QCefDownloadItem.h"

#include "widgets/FileDialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QWebEngineDownloadItem>

namespace {

// Shared by all downloads; while it is empty, the system dialog asks.
QCefDownloadItem::SaveChooser g_chooser;

QString chooseWithDialog(const QString &proposedPath)
{
    return FileDialogs::saveFileName(nullptr, QCoreApplication::translate("QCefDownloadItem", "Save As"), proposedPath);
}

} // namespace

QCefDownloadItem::QCefDownloadItem(QWebEngineDownloadItem *item)
    : m_item(item)
{
    if (item) {
        m_id = item->id();
        m_suggestedName = item->suggestedFileName();
    }
}

QString QCefDownloadItem::fullPath() const
{
    if (!m_item || m_item->downloadFileName().isEmpty())
        return QString();
    return QDir(m_item->downloadDirectory()).filePath(m_item->downloadFileName());
}

int QCefDownloadItem::percentComplete() const
{
    // Without a positive total there is no ratio to take: the answer is 100 once completed and -1
    // until then. Otherwise the division rounds down, so 999 of 1000 bytes gives 99.
    const qint64 total = totalBytes();
    if (total <= 0)
        return isComplete() ? 100 : -1;
    return static_cast<int>(receivedBytes() * 100 / total);
}

qint64 QCefDownloadItem::totalBytes() const
{
    return m_item ? m_item->totalBytes() : -1;
}

qint64 QCefDownloadItem::receivedBytes() const
{
    return m_item ? m_item->receivedBytes() : 0;
}

bool QCefDownloadItem::isInProgress() const
{
    return m_item && m_item->state() == QWebEngineDownloadItem::DownloadInProgress;
}

bool QCefDownloadItem::isCanceled() const
{
    if (!m_item)
        return false;
    const auto state = m_item->state();
    return state == QWebEngineDownloadItem::DownloadCancelled
        || state == QWebEngineDownloadItem::DownloadInterrupted;
}

bool QCefDownloadItem::isComplete() const
{
    return m_item && m_item->state() == QWebEngineDownloadItem::DownloadCompleted;
}

void QCefDownloadItem::start(const QString &path, bool useDefaultDialog)
{
    // The engine takes a folder and name only before the item is accepted, so a second or late
    // call does nothing.
    if (!m_item || m_item->state() != QWebEngineDownloadItem::DownloadRequested)
        return;
    const QString name = safeFileName(m_suggestedName);
    QString target = path;
    // An existing folder gets the cleaned suggested name appended; any other path that is not
    // empty is taken as the file itself.
    if (target.isEmpty())
        target = QDir(m_item->downloadDirectory()).filePath(name);
    else if (QFileInfo(target).isDir())
        target = QDir(target).filePath(name);
    if (useDefaultDialog) {
        target = g_chooser ? g_chooser(target) : chooseWithDialog(target);
        if (target.isEmpty()) {
            qDebug() << "[QCefDownloadItem] save cancelled:" << m_id;
            m_item->cancel();
            return;
        }
    }
    const QFileInfo file(target);
    m_item->setDownloadDirectory(file.absolutePath());
    m_item->setDownloadFileName(file.fileName());
    m_item->accept();
}

void QCefDownloadItem::cancel()
{
    if (m_item)
        m_item->cancel();
}

void QCefDownloadItem::setSaveChooser(SaveChooser chooser)
{
    g_chooser = std::move(chooser);
}

QString QCefDownloadItem::safeFileName(const QString &name)
{
    // Only the last path element, whichever separator the server used.
    QString clean = name;
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    clean = clean.section(QLatin1Char('/'), -1);
    QString out;
    out.reserve(clean.size());
    for (const QChar c : qAsConst(clean)) {
        if (c.category() == QChar::Other_Control || c == QChar::Null)
            continue;
        out.append(c);
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("download") : out;
}
