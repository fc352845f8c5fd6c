#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// While it exists, addresses the program hands to the system browser
// (http and https through QDesktopServices) are recorded here instead of
// being opened.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls() const { return m_urls; }

public slots:
    void open(const QUrl &url);

signals:
    void opened(const QUrl &url);

private:
    QList<QUrl> m_urls;
};
