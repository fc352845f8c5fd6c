#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QWebEngineDownloadItem;

// A download a page started, over the engine's item. The engine owns the
// item; this holds it weakly, so a copy kept past the profile's end reports
// what it last knew and does nothing.
class QCefDownloadItem
{
public:
    explicit QCefDownloadItem(QWebEngineDownloadItem *item);

    quint32 id() const { return m_id; }
    QString suggestedFileName() const { return m_suggestedName; }
    QString fullPath() const;
    // -1 while the total is unknown.
    int percentComplete() const;
    qint64 totalBytes() const;
    qint64 receivedBytes() const;
    bool isInProgress() const;
    // True for a cancelled download and for one the engine interrupted:
    // nothing resumes an interrupted download, so it ends there.
    bool isCanceled() const;
    bool isComplete() const;

    // Only while the download is being requested (inside the new-download
    // hook); an item not started there is dropped by the engine. path is
    // the file to save to (empty: the profile's download folder and the
    // suggested name). With useDefaultDialog the save chooser asks the user
    // first, proposing path; a chooser that returns nothing cancels.
    void start(const QString &path, bool useDefaultDialog);
    void cancel();

    // Picks the file to save to, given the proposed path; empty to cancel.
    // The default is the system's save dialog; tests replace it.
    using SaveChooser = std::function<QString(const QString &proposedPath)>;
    static void setSaveChooser(SaveChooser chooser);

    // The suggested name as a plain file name: no folders, no control
    // characters, no leading dots; "download" when nothing is left.
    static QString safeFileName(const QString &name);

private:
    QPointer<QWebEngineDownloadItem> m_item;
    quint32 m_id = 0;
    QString m_suggestedName;
};
