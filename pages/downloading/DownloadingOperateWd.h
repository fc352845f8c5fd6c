#pragma once

#include "app/LanguageNotify.h"
#include "store/LibraryItem.h"

#include <QString>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class RowPicture;
class StdLabel;

// One unfinished download task in the Downloading page's list: position,
// thumbnail, site icon, title, badges, status or data line, progress and
// the end, operate and erase buttons. The row never starts, pauses or
// deletes a task: it keeps its own copy of the state and tells the page.
// Its thumbnail and site icon it loads itself, from the picture cache or
// through the engine (RowPicture).
class DownloadingOperateWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    DownloadingOperateWd(int fileId, PROGRESS_STATE state, QListWidgetItem *listItem, LibraryItemPtr item,
                         QWidget *parent);
    ~DownloadingOperateWd() override;

    // Untranslated text of a plain status line, translated again on a
    // language change; the page writes it after its own setStatusText. A
    // failure has none: its sentence is built from the error code.
    QString statusKey;

    int fileId() const { return m_fileId; }
    int progressState() const { return m_state; }
    int httpCode() const { return m_httpCode; }
    QString sourceUrl() const { return m_sourceUrl; }

    void setIndex(int n);
    void setTitle(const QString &title);
    void setDuration(const QString &duration);
    // The badge names the quality code (QualityName), again after a
    // language change; it hides for 0.
    void setQuality(int quality, bool audio);
    void setQualityVisible(bool visible);
    void setSubtitleVisible(bool visible);
    void setLyricsBadge();
    void setFormat(const QString &ext);
    void setSpeedText(const QString &text);
    void setSizeText(const QString &text);
    void setProgress(int n);
    void setProgressState(PROGRESS_STATE state);
    // A plain (grey) status line.
    void setStatusText(const QString &text);
    // The failure of the task's error code and text (setHttpCode,
    // setErrorText) in red, with its Report, Retry or log-in where it has
    // one; shown in the language of the moment, also after a change.
    void showFailure();
    bool failureShown() const { return m_failureShown; }
    void setStatusVisible(bool shown);
    void setSourceUrl(const QString &url);
    void setHttpCode(int code);
    void setErrorText(const QString &text);
    void setMediaLocation(int location);
    void setLive(bool isHttpLive);
    void setSnapshot(const QString &url);
    void setFavicon(const QString &url);
    // True while a transfer into file, asked for by this row, has not ended.
    bool awaitsPicture(const QString &file) const;

    void languageChanged() override;

    // Tests shorten the wait before a failed picture is asked again.
    static void setImageRetryDelay(int ms);

signals:
    void oprateBtnClicked(int fileId, PROGRESS_STATE type);
    void sRemoveItem(int fileId);
    // The row's page has only sound: its sound is wanted as MP3 in its place.
    void sDownloadAsMp3(int fileId);

public slots:
    void onOperateBtnClicked();
    void onEraseBtnClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDownloadingStatusClicked();
    void onEndDownloadClicked();
    void onPrivateVideoLoginClicked();
    void onTimerShowTimeout();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Ends the hover when the leave event never came (see RowHover).
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildForm();
    // Updates come ten times a second: a sheet is set (and the widget
    // polished again) only when it changes.
    static void setSheet(QWidget *widget, const QString &sheet);
    void updateOperateButton();
    void setOperateButtonImages(const QString &normal, const QString &hover);
    // The percentage under the pointer, the other progress text elsewhere.
    void showHovered(bool hovered);
    // What showHovered showed last.
    bool m_hoverShown = false;
    QString operateToolTip() const;
    // The status of an item whose folder cannot be written.
    QString folderRefusalStatus() const;
    QString failureStatus() const;
    void showPlainStatus(const QString &text);
    void setStatusLine(const QString &text);
    void updateProgressLine();
    // Which of the data line and the percentage show, with the status.
    void updateDataLine();
    // A log-in error of the attempt before a log-in becomes a wait.
    bool resumedAfterLogin();
    bool retriesOnClick() const;
    bool reportsOnClick() const;
    void elideTitle(int freeWidth);
    void showSnapshot(const QPixmap &pixmap);
    void showFavicon(const QPixmap &pixmap);
    void startShowTimer();
    void showReport();

    LibraryItemPtr m_item;
    QListWidgetItem *m_listItem = nullptr;
    int m_state = PROGRESS_NONE;
    int m_fileId = 0;
    int m_mediaLocation = 0;
    QString m_title;
    int m_titleWidth = 0;
    QString m_sourceUrl;
    QString m_errorText;
    int m_httpCode = 0;
    bool m_failureShown = false;
    QString m_durationText;
    int m_qualityCode = 0;
    bool m_qualityAudio = false;

    RowPicture *m_snapshot = nullptr;
    RowPicture *m_favicon = nullptr;
    QTimer m_imageRetryTimer;
    bool m_snapshotShown = false;

    // Form.
    QLabel *m_index = nullptr;
    QLabel *m_snapshotLabel = nullptr;
    QLabel *m_duration = nullptr;
    QLabel *m_faviconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_liveLabel = nullptr;
    QLabel *m_quality = nullptr;
    QLabel *m_subtitle = nullptr;
    StdLabel *m_status = nullptr;
    QPushButton *m_loginBtn = nullptr;
    QWidget *m_data = nullptr;
    QLabel *m_speedIcon = nullptr;
    QLabel *m_speed = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_formatIcon = nullptr;
    QLabel *m_formatLabel = nullptr;
    QWidget *m_progressLine = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_progressText = nullptr;
    QLabel *m_progressText2 = nullptr;
    QPushButton *m_endBtn = nullptr;
    QPushButton *m_operateBtn = nullptr;
    QPushButton *m_eraseBtn = nullptr;
};
