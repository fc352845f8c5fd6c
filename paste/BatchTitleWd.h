#pragma once

#include <QString>
#include <QWidget>

// The batch bar above a search page's results, in the form the search page
// uses it: the format choice ("mp3" or "mp4"), the compact look of photo
// lists, and the signals of its Download and close buttons. Its own
// controls come with the batch download's own work.
class BatchTitleWd : public QWidget
{
    Q_OBJECT
public:
    explicit BatchTitleWd(QWidget *parent = nullptr);

    // The format choice from the download format setting.
    void loadDefaultFormat();
    void prepareShow() {}
    void setCompact(bool compact) { m_compact = compact; }
    bool isCompact() const { return m_compact; }
    QString getFormat() const { return m_format; }

signals:
    void sDownload(int type, const QString &quality, const QString &path);
    void sClose();
    void sUpdateRepeatDownState(const QString &format);

private:
    QString m_format = QStringLiteral("mp4");
    bool m_compact = false;
};
