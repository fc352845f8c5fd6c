#pragma once

#include <QFrame>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QListWidget;

namespace Ui {
class WebParseWd;
}

// The parse panel laid over a page of the in-app browser: it hands the
// page's address to the download engine, shows what came back (thumbnail,
// duration, title, views line, the audio and video formats, the subtitle
// and audio-track choices, the save folder) and hands the chosen format to
// the download manager. Every parse reply and thumbnail of the process
// reaches the panel; it keeps only those under its own ids. GUI thread.
class WebParseWd : public QFrame
{
    Q_OBJECT
public:
    explicit WebParseWd(QWidget *parent = nullptr);
    ~WebParseWd() override;

    // A new address shows the panel and parses it; the address the panel
    // already holds changes nothing.
    void setUrl(const QString &url);
    QString url() const { return m_pageUrl; }

    void setTitle(const QString &title);
    // The view count and the publishing date as the page gave them; what
    // the page left out is left out of the line.
    void setViews(const QString &viewCount, const QString &published);
    void setDuration(const QString &duration);
    void setThumbnail(const QString &url);

    QButtonGroup *qualityGroup() const { return m_qualityGroup; }
    int parseCallbackId() const { return m_parseCallbackId; }
    int imageRequestId() const { return m_imageRequestId; }
    QString saveFolder() const { return m_saveFolder; }
    bool customLocationSet() const { return m_customLocationSet; }
    QString customLocation() const { return m_customLocation; }
    QString titleText() const { return m_titleText; }
    QString metaText() const { return m_metaText; }
    QJsonArray subtitleEntries() const { return m_subtitleEntries; }
    QStringList audioTrackNames() const { return m_audioTrackNames; }

public slots:
    void onSearchItemRetryBtnClicked();
    void onSearchItemChangeBtnClicked();
    void onSearchItemQualityDownloadBtnClicked();
    void onParseUtubedlUrl(int callbackId, int httpcode, const QString &response, int page, int downloadIdx);
    void onResetParseCallbackIdChange(int newCallbackId, int oldCallbackId);
    void onUseLocation(int locationId, const QString &location);
    // Stores the subtitle-download switch; no control of the panel sends it.
    void onSubtitlesCheckToggled(bool bToggled);

signals:
    // The panel asks its tab to hide it.
    void sHideWd();
    // The panel asks its tab to close it as the parse button does.
    void sHideAndStopParse();
    void searchKeyword(const QString &keyword);
    void sItemPlay(QListWidget *listWidget, int row);
    void sItemParse(QListWidget *listWidget, int row);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showViews();

private slots:
    void onUpdateImage(int callbackId, const QImage &img);
    void onSubtitlesLanguageChanced(const QString &text);
    void onAudioTrackLanguageChanced(const QString &text);

private:
    void showOnly(QWidget *view);
    void showFailure();
    // True when the reply's data now shows as formats.
    bool fill(const QJsonObject &data);
    void fillSubtitles(const QJsonArray &subtitles);
    void clearColumns();
    void showSaveFolder(const QString &folder);

    Ui::WebParseWd *m_ui;
    QString m_pageUrl;
    int m_imageRequestId = -1;
    int m_parseCallbackId = 0;
    QString m_saveFolder;
    QString m_thumbnailUrl;
    QString m_titleText;
    QString m_durationText;
    QString m_viewCount;
    QString m_published;
    bool m_customLocationSet = false;
    QString m_customLocation;
    QJsonArray m_subtitleEntries;
    QButtonGroup *m_qualityGroup = nullptr;
    QString m_metaText;
    QStringList m_audioTrackNames;
};
