#pragma once

#include <QWidget>

class QLabel;

// The placeholder a list shows while it has nothing to list: "No files yet"
// over a line with a link to the page where files come from.
class NoFilesYet : public QWidget
{
    Q_OBJECT
public:
    explicit NoFilesYet(QWidget *parent = nullptr);

    // "... paste URL from Home to download files."; the link leads Home.
    void setHomeLink();
    // "... you can check on Downloaded."; the link leads to Downloaded.
    void setDownloadedLink();

private:
    void onLinkActivated(const QString &link);

    QLabel *m_title;
    QLabel *m_link;
};
