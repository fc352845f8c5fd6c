#pragma once

#include <QJsonObject>
#include <QString>
#include <QTimer>
#include <QWidget>

class QGridLayout;
class QSpacerItem;

// The native popular-sites grid: fetches the maker's list of popular sites
// per interface language, keeps the last good list in the settings (shown
// at once and whenever the service fails) and shows one tile per site,
// eight to a row. It refreshes every six minutes while it is not hidden.
class MusicHomeSitesBlockWd : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 360000;
    static constexpr int kColumns = 8;

    explicit MusicHomeSitesBlockWd(QWidget *parent = nullptr);
    ~MusicHomeSitesBlockWd() override;

    // Shows the cached list, if any, then asks the service.
    void setUrl(QString url);
    void loadSites(QJsonObject data);

signals:
    void sShowNetworkError();
    void sHideNetworkError();

public slots:
    void getData();

private slots:
    void onTimeout();
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);

private:
    QGridLayout *m_grid = nullptr;
    QTimer m_refreshTimer;
    QJsonObject m_data;
    int m_requestId = -1;
    QString m_url;
    bool m_busy = false;
    QSpacerItem *m_spacer = nullptr;
};
