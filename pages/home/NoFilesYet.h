#pragma once

#include <QWidget>

class QLabel;

// The placeholder a list shows while it is empty: "No files yet" and a
// link line that leads to another page.
class NoFilesYet : public QWidget
{
    Q_OBJECT
public:
    explicit NoFilesYet(QWidget *parent = nullptr);

    // "... from Home to download files."; the link goes to the Home page.
    void setHomeLink();
    // "... check on Downloaded."; the link goes to the Downloaded page.
    void setDownloadedLink();

    QString linkText() const;

private:
    void onLinkActivated(const QString &link);

    QLabel *m_title = nullptr;
    QLabel *m_link = nullptr;
};
