#pragma once

#include "store/LibraryItem.h"

#include <QJsonObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

class QListWidgetItem;
class DownloadedMenu;
class RowPicture;

namespace Ui {
class DownloadedOperateWd;
}

// The row of one finished library item in the Downloaded area's lists:
// number, picture, site icon, title, badges and file data, with play,
// folder and more buttons on hover. Every user action ends in one of the
// row's signals carrying the item's id; the page decides what it does.
// Missing pictures are fetched through the engine into the snapshot cache;
// every picture is decoded off the GUI thread (RowPicture).
class DownloadedOperateWd : public QWidget
{
    Q_OBJECT
public:
    DownloadedOperateWd(int fileId, QListWidgetItem *item, QWidget *parent);
    ~DownloadedOperateWd() override;

    void setLibraryItem(LibraryItemPtr item);
    void setNewFile(bool isNew);
    void setDate(const QString &date);
    void setFileSize(const QString &size);
    void setFormat(const QString &ext);
    void setMediaLocation(int mediaLocation);
    void setIndex(int row);
    void setQualityVisible(bool visible);
    void setQuality(const QString &quality);
    // The name of the quality code (QualityName), again after a language
    // change.
    void setQuality(int quality, bool audio);
    void setSubtitleVisible(bool visible);
    void setLrcSubtitle();
    void setDuration(const QString &duration);
    // A web address (fetched into the cache when missing) or a local file.
    void setThumbnail(const QString &address);
    void setFavicon(const QString &address);
    void setTitle(const QString &title);
    int getFileId() const { return m_fileId; }

    // Which items of the item menu show for a media kind and a brand.
    static void trimMenu(DownloadedMenu *menu, int mediaLocation, const QString &appName);
    // The page of a companion tool (the lyrics finder or the tag editor)
    // for a brand of the companion family; empty for any other brand.
    enum CompanionTool { LyricsFinder, TagEditor };
    static QString companionToolUrl(CompanionTool tool, const QString &appName);
    // What the companion converter program is handed for a tool number.
    static QJsonObject handOffMessage(int index, const QString &filePath);

    // Pause between two requests of a picture that failed (tests shorten
    // it); see RowPicture.
    static void setPictureRetryDelayMs(int ms);

signals:
    void sPlayItem(int fileId);
    void sOpenFileLocation(int fileId);
    void sCopyLink(int fileId);
    void sOpenLinkInBrowser(int fileId);
    void sRemoveItem(int fileId);
    void sClickedItem(int fileId);
    void sRightClickedItem(int fileId);
    void sAddPlaylist(int fileId);

public slots:
    void onMoreBtnClicked();
    void onPlay();
    void onFileLocation();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDelete();
    void onMenuClose();
    void onAddPlaylist();
    void onOpenLrcLink();
    void onOpenMRQLink();
    void onMenu(QPoint pt);
    void onOlvetroMenu(QPoint pt);
    void onTimerShowTimeout();
    void onStateChange(int fileId);
    void onOlvetraMenuClicked();
    void onOlvetraMenu(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Ends the hover when the leave event never came (see RowHover).
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The play, folder and more buttons show under the pointer only.
    void showHovered(bool hovered);
    // What showHovered showed last.
    bool m_hoverShown = false;
    void setToolTips();
    void showSnapshot(const QPixmap &pixmap);
    void showFavicon(const QPixmap &pixmap);
    void startShowTimer();
    bool fileExists() const;
    void showFileMissingTip();
    void makeCurrent();

    Ui::DownloadedOperateWd *m_ui;
    LibraryItemPtr m_item;
    QWidget *m_page;
    QListWidgetItem *m_listItem;
    int m_fileId;
    int m_mediaLocation = 0;
    QString m_title;
    RowPicture *m_thumbnail = nullptr;
    RowPicture *m_favicon = nullptr;
    QTimer m_showTimer;
    bool m_qualityShown = false;
    int m_qualityCode = 0;
    bool m_qualityAudio = false;
    bool m_subtitleShown = false;
};
