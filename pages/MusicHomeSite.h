#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// One tile of the popular-sites grid: the site's icon over its name. A click
// opens the site in the window's browser pane.
class MusicHomeSite : public QWidget
{
    Q_OBJECT
public:
    explicit MusicHomeSite(QWidget *parent = nullptr);
    ~MusicHomeSite() override;

    void setName(QString name);
    void setUrl(QString url);
    // Shows the default icon and asks the search worker for the site's own.
    void setIcon(QString iconUrl);

private slots:
    void onBtnClicked();
    void onUpdateImage(int callbackId, QImage img);

private:
    int m_imageId = -1;
    QString m_url;
    QPushButton *m_button = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
};
