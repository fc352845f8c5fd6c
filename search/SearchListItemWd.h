#pragma once

#include "app/LanguageNotify.h"
#include "search/BaseSearchItemObject.h"
#include "search/FormatLists.h"
#include "ui_SearchListItemWd.h"
#include "ui_searchItemDetailInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class BubbleTipsWidget;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class SearchListItemQualityWd;
struct AdItem;

// The file of every thumbnail that arrived, by result uuid: a row created
// again for the same result shows it without a new request.
extern QMap<int, QString> thumbnailCache;

// The row of one video or music result: number, thumbnail with duration or
// live badge and play button, title, sub-line, the one-click download
// button and the "Download" button that opens the format list. Detail
// blocks (loading, parse failure, formats, preview, banner) grow under the
// head line by the row's state bits; batch mode shrinks it to a compact
// line with a check box. GUI thread only.
class SearchListItemWd : public BaseSearchItemObject, public LanguageNotify
{
    Q_OBJECT
public:
    // The generated Designer forms of the row and of its detail panel.
    using RowForm = Ui_SearchListItemWd;
    using DetailForm = Ui_searchItemDetailInfo;

    SearchListItemWd(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData, QWidget *page);
    ~SearchListItemWd() override;

    void stopPlay() override;
    void collapseDetail() override;
    void initDetailInfo() override;
    void updateItemSize() override;
    void toggleChecked() override;
    void updateBatchMode() override;
    void languageChanged() override;

    void setParsed(bool parsed) { m_isParsed = parsed; }
    void setFormatNote(const QString &note) { m_formatNote = note; }
    void setFileSize(const QString &size) { m_fileSize = size; }
    void setExt(const QString &ext) { m_ext = ext; }
    void setDownloadInfo(const QJsonArray &info) { m_downloadInfo = info; }
    void setRepeatDown(bool shown);
    void setIndex(int n);
    void setTitle(const QString &title);
    void setInfoText(const QString &text);
    // Call after setUrl: the live badge depends on the address.
    void setUrl(const QString &url) { m_url = url; }
    void setDuration(const QString &text, bool isShort);
    void setThumbnail(const QString &url);
    void setPlayer(const QString &playerUrl) { m_playerUrl = playerUrl; }
    void setFormat(const QString &format) { m_format = format; }
    void setBit(int bit) { m_bit = bit; }
    void setChecked(bool checked);
    void applyParseResult(const QString &reply);
    QPoint getQuickDownloadBtnPos() const;
    void updateQuickDownloadTip();
    // One-click download of the result: type 1 music, 2 video, 3 image.
    void quickDownload(int type, int quality);
    // Every one-character part of a "h:m:s" text gets a leading zero.
    static QString formatDuration(const QString &text);
    void sortSubtitles(const QJsonArray &list);
    QJsonArray subtitles() const { return m_subtitles; }

    const RowForm &rowForm() const { return m_ui; }
    const DetailForm *detailForm() const { return m_detail; }
    QLabel *repeatBadge() const { return m_repeatBadge; }
    int imageRequestId() const { return m_imageRequestId; }
    QString title() const { return m_title; }
    QString url() const { return m_url; }
    int parseCallbackId() const { return m_parseCallbackId; }

    // What the format panel's Download hands over: the request built from
    // the row's current choices, or, for an mp3 row without a link (a reply
    // that had no audio entries), a quick download of that quality instead.
    struct DownloadChoice
    {
        QJsonObject request;
        bool quickDownload = false;
        int quality = 0;
    };
    // Free of side effects: reads the row and its panel, changes nothing.
    DownloadChoice downloadChoice() const;
    QString meta() const { return m_meta; }
    bool formatsLoaded() const { return m_formatListFilled; }
    QButtonGroup *formatGroup() const { return m_quickButtonGroup; }
    // Appends subtitle entries, the first "english" one in front.
    void setSubtitles(const QJsonArray &subtitles);

public slots:
    void onQuickDownloadBtnEnter();
    void onQuickDownloadBtnLeave();
    void onQuickDownloadBtnClicked();
    void onDownloadBtnEnter();
    void onDownloadBtnLeave();
    void onSearchItemDownloadBtnClicked();
    void onSearchItemPlayBtnClicked();
    void onSearchItemTitleClicked();
    void onUpdateImage(int requestId, const QString &filePath);
    void onAdInfoUpdate();
    void onUserInfoUpdate(int type);
    // Places the banner picture of the record by its x, y, width and
    // height in the row, and decodes it at that size.
    void placeAdPicture();
    void onParseUtubedlUrl(int callbackId, int httpCode, const QString &reply, int page, int downloadIdx);
    void onUseLocation(int locationId, const QString &folder);
    void onSettingDownloadFormatChanged();
    void onFastDownloadFormatChanged();
    void onSettingDownloadQualityChanged();
    void onQuickBtnClick(QAbstractButton *button);
    void onCheckedChange(bool checked);
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onAdPicClicked();
    void onUpdateRepeatDownTag(const QString &format);
    void onSubtitlesLanguageChanced(const QString &text);
    void onAudioTrackLanguageChanced(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslateDetailForm();
    void showPicture(const QPixmap &picture);
    void showLetterbox(const QPixmap &picture);
    // A fetched thumbnail, decoded off the GUI thread: tall ones keep their
    // middle band, large ones are stored small in the cache.
    void showFetchedPicture(QPixmap picture, const QString &filePath);
    void updateDownloadButtonWidth(bool languageChange);
    QString downloadFormat() const;

    void storeMeta(const QJsonObject &data);
    void buildAudioFormatList(const QJsonArray &audios, FormatLists::BuildState &state);
    void buildVideoFormatList(const QJsonArray &videos, FormatLists::BuildState &state);
    void fillSubtitleCombo();
    void showParseFailure(bool login);
    SearchListItemQualityWd *checkedFormatRow() const;

    RowForm m_ui;
    DetailForm *m_detail = nullptr;
    QWidget *m_page;
    bool m_isParsed = false;
    bool m_downloadBtnHovered = false;
    int m_imageRequestId = -1;
    int m_pictureDecodeId = -1;
    int m_parseCallbackId = 0;
    QString m_thumbnailUrl;
    QString m_title;
    QString m_duration;
    QString m_url;
    QString m_playerUrl;
    QString m_format;
    int m_bit = -1;
    QString m_shownFolder;
    QString m_formatNote;
    QString m_fileSize;
    QString m_ext;
    QJsonArray m_downloadInfo;
    bool m_needChangeLocation = false;
    QString m_checkedLocation;
    QJsonArray m_subtitles;
    QButtonGroup *m_quickButtonGroup = nullptr;
    std::shared_ptr<AdItem> m_adItem;
    // The banner picture's decode under way; an older one's answer is
    // dropped.
    int m_adDecodeId = -1;
    // The banner's picture is shown: until then a placeholder fills its
    // place (no decoder yet, or the file is no picture).
    bool m_adPictureShown = false;
    // A banner that spans the row is decoded again at the width the row
    // settles at.
    QTimer m_adResizeTimer;
    QLabel *m_repeatBadge = nullptr;
    int m_index = -1;
    QString m_indexText;
    bool m_formatListFilled = false;
    bool m_moreFormatsReported = false;
    BubbleTipsWidget *m_audioTrackTip = nullptr;
    QString m_meta;
    // The failure block's caption: "Login" after a log-in code, else "Retry".
    bool m_loginFailure = false;
};
