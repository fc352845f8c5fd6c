#pragma once

#include "app/LanguageNotify.h"
#include "search/BaseSearchItemObject.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

class ButtonV2;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QWidget;
class StdLabel;

// The row of one picture-type result (Instagram, or any list that a reply
// marks as pictures): number, thumbnail with a kind badge, title, date line
// and a button bar. A photo (kind 4) offers one button that saves the
// picture; any other kind is shown as a video, with the one-click download
// and the "Download" button that opens the format list. GUI thread only.
class SearchInsListItemWd : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
public:
    // Kind of a photo; every other kind shows as a video.
    static constexpr int kPhotoBit = 4;

    struct RowForm
    {
        QFrame *mainBlock = nullptr;
        QWidget *headConWd = nullptr;
        QHBoxLayout *horizontalLayout_21 = nullptr;
        QSpacerItem *indexSpacer = nullptr;
        QPushButton *batchItemCheckbox = nullptr;
        QLabel *searchItemIndex = nullptr;
        QLabel *searchItemSnapshot = nullptr;
        QPushButton *searchItemPlayBtn = nullptr;
        QWidget *widget_7 = nullptr;
        QWidget *searchItemTypeWd = nullptr;
        QLabel *searchItemTypeIcon = nullptr;
        QStackedWidget *stackedWidget = nullptr;
        StdLabel *searchItemTitle = nullptr;
        QLabel *searchViewsLabel = nullptr;
        QWidget *downloadedData = nullptr;
        ButtonV2 *searchItemQuickDownloadBtn = nullptr;
        QLabel *mp3BtnIcon = nullptr;
        QLabel *mp3BtnText = nullptr;
        ButtonV2 *searchItemDownloadBtn = nullptr;
        QLabel *downloadBtnTitle = nullptr;
        QLabel *downloadBtnIcon = nullptr;
        ButtonV2 *imageDownloadBtn = nullptr;
        QLabel *imgBtnIcon = nullptr;
        QLabel *imgBtnText = nullptr;
        StdLabel *searchItemTitle_2 = nullptr;
        QLabel *searchViewsLabel_2 = nullptr;
        QWidget *detailBlockWd = nullptr;
    };
    struct DetailForm
    {
        QFrame *detailBlock = nullptr;
        QWidget *qualityWd = nullptr;
        QLabel *searchItemPathLabel = nullptr;
        QPushButton *searchItemChangeBtn = nullptr;
        ButtonV2 *searchItemQualityDownloadBtn = nullptr;
        QLabel *mp3BtnTitle_2 = nullptr;
        QLabel *mp3BtnIcon_2 = nullptr;
        QFrame *moviePlayerBlock = nullptr;
        QHBoxLayout *moviePlayerLayout = nullptr;
        QFrame *adBlock = nullptr;
    };
    // A photo save waiting for its transfer to finish.
    struct PendingPhotoSave
    {
        QString path;
        QString title;
        QString folder;
        QString fileName;
        QString url;
    };

    SearchInsListItemWd(QListWidgetItem *listItem, ListItemPrivateData *itemData, QWidget *page);
    ~SearchInsListItemWd() override;

    void stopPlay() override;
    void collapseDetail() override;
    void initDetailInfo() override;
    void updateItemSize() override;
    void toggleChecked() override;
    void updateBatchMode() override;
    void languageChanged() override;

    void setTitle(const QString &title);
    void setPublishedAt(const QString &text);
    void setDuration(const QString &text) { m_duration = text; }
    void setThumbnail(const QString &url);
    void setUrl(const QString &url) { m_url = url; }
    void setPlayer(const QString &player);
    void setFormat(const QString &format) { m_format = format; }
    void setBit(int bit);
    void setParsed(bool parsed) { m_parsed = parsed; }
    void setFormatNote(const QString &note) { m_formatNote = note; }
    void setFileSize(const QString &size) { m_fileSize = size; }
    void setExt(const QString &ext);
    void setDownloadInfo(const QJsonArray &info);
    void setVideoMode(bool video);
    void setIndex(int n);
    bool isBatchChecked() const;
    QString getFileName() const { return m_title + QLatin1Char('.') + m_ext; }

    const RowForm &rowForm() const { return m_ui; }
    const DetailForm *detailForm() const { return m_detail; }
    QButtonGroup *formatGroup() const { return m_formatGroup; }
    QScrollArea *formatScrollArea() const { return m_formatScroll; }
    QString title() const { return m_title; }
    QString url() const { return m_url; }
    QString player() const { return m_player; }
    QString ext() const { return m_ext; }
    int bit() const { return m_bit; }
    QString thumbnailFile() const { return m_thumbnailFile; }
    int imageRequestId() const { return m_imageRequestId; }

public slots:
    void onChecked(bool checked);
    void onUpdateImage(int requestId, const QString &filePath);
    void onFastDownloadFormatChanged();
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onAdInfoUpdate();
    void onUseLocation(int locationId, const QString &folder);
    void onDownloadDone(int taskId, int threadIndex);
    void onSearchItemDownloadBtnClicked();
    void onSearchItemPlayBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemTitleClicked();
    void onDownloadBegin(int taskId, int code, qlonglong totalSize, bool live);
    void onDownloadOperateState(int taskId, int code);
    void onQuickDownloadBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();

public:
    // The one-click request: type 1 music, 2 video.
    void buildQuickDownloadRequest(int type, int quality);
    // The request of the chosen format of the format list.
    QJsonObject qualityDownloadRequest() const;
    // The file a photo of this title and extension is saved as in folder
    // (ending in "/"): a safe, free name inside it, created empty to hold
    // the name; empty when there is none.
    static QString photoSavePath(const QString &folder, const QString &title, const QString &ext);
    // The wait between a photo's finished transfer and its library entry.
    static constexpr int kArchiveDelayMs = 100;
    // Names tried when others take the free one first.
    static constexpr int kPhotoNameAttempts = 10;
    int pendingPhotoSaveCount() const { return m_pendingPhotoSaves.size(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupRowForm();
    // The thumbnail at height 90, centred on a 160 x 90 canvas.
    void showThumbnail(const QPixmap &picture);
    void connectActions();
    void connectDetailActions();
    void savePhoto();
    void archivePhoto(int taskId);
    QRect pageArea() const;

    RowForm m_ui;
    DetailForm *m_detail = nullptr;
    QWidget *m_page;
    QButtonGroup *m_formatGroup = nullptr;
    QScrollArea *m_formatScroll = nullptr;
    QString m_title;
    QString m_duration;
    QString m_thumbnailUrl;
    QString m_url;
    QString m_player;
    QString m_fileSize;
    QString m_ext;
    QString m_format;
    QString m_formatNote;
    bool m_parsed = false;
    int m_bit = 0;
    QString m_thumbnailFile;
    int m_imageRequestId = 0;
    int m_pictureDecodeId = -1;
    int m_photoDownloadId = 0;
    QMap<int, PendingPhotoSave> m_pendingPhotoSaves;
    bool m_needChangeLocation = false;
    QString m_checkedLocation;
    QJsonObject m_meta;
    QJsonArray m_downloadInfo;
};
