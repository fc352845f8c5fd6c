#pragma once

#include <QObject>
#include <QString>

// Navigation requests from widgets deep in pages, rows and dialogs. They
// emit here without knowing which window serves the request; the windows
// connect to the signals they serve. GUI thread only.
class Pages : public QObject
{
    Q_OBJECT
public:
    static Pages *instance();

    void browseFirstPage();
    void openFrameUrl(QString url);
    void openFullWebviewUrl(QString url);
    void openGiftWebView();
    void gotoHome();
    void gotoDownloaded();
    void gotoHelp();
    void openAboutDialog();
    void showSettingPage();
    void searchPlaylistUrl(QString url);
    void browseUrl(QString url, bool bnew);

signals:
    void sBrowseFirstPage();
    void sOpenFrameUrl(const QString &url);
    void sOpenGiftWebView();
    void sOpenFullWebviewUrl(const QString &url);
    void sGotoHome();
    void sGotoDownloaded();
    void sGotoHelp();
    void sOpenAboutDialog();
    void sShowSettingPage();
    void sSearchPlaylistUrl(const QString &url);
    void sBrowseUrl(const QString &url, bool bnew);

private:
    Pages() = default;
};
