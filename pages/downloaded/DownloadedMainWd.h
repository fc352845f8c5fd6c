#pragma once

#include "store/LibraryItem.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

class DownloadedWd;
class ImageButton;
class ImageWd;
class MusicWd;
class StdLabel;
class VideoWd;

namespace Ui {
class downloaded_main_wd;
}

// The Downloaded page of the native window: a tab bar (All, Music, Video,
// Image, each with its count) over the four library list pages. It splits
// the library over the pages once, lets them tell each other which files
// were seen, forwards the periodic missing-file check to the All page and
// carries the server-configured link beside the pages' tool bars.
class DownloadedMainWd : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadedMainWd(QWidget *parent = nullptr);
    ~DownloadedMainWd() override;

    void checkInvalidFiles();

    DownloadedWd *allPage() const { return m_allPage; }
    MusicWd *musicPage() const { return m_musicPage; }
    VideoWd *videoPage() const { return m_videoPage; }
    ImageWd *imagePage() const { return m_imagePage; }
    StdLabel *anchorLabel() const { return m_anchor; }

public slots:
    void onClickTabbar();
    // matches: what a search on that page matches, -1 without one.
    void onUpdateTableWidgetCount(int fileType, int cnt, int matches = -1);
    void onAllLibraryData(QVector<LibraryItemPtr> allItems);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setUpTab(ImageButton *button, const QString &title, const QString &icon);
    void fillAnchor();
    void moveAnchorBesideMusic();
    void onAnchorClicked();

    Ui::downloaded_main_wd *m_ui;
    DownloadedWd *m_allPage;
    MusicWd *m_musicPage;
    VideoWd *m_videoPage;
    ImageWd *m_imagePage;
    StdLabel *m_anchor;
    QString m_anchorUrl;
    int m_musicTab = 0;
};
