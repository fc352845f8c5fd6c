#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the desktop's opener for the given schemes while it
// lives and records every address handed to it, so that nothing leaves the
// test.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    explicit UrlRecorder(const QStringList &schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                       QStringLiteral("file"), QStringLiteral("ftp"),
                                                       QStringLiteral("mailto")});
    ~UrlRecorder() override;

    QList<QUrl> opened;

public slots:
    void record(const QUrl &url);

private:
    QStringList m_schemes;
};
