#pragma once

#include "app/LanguageNotify.h"

#include <QWidget>

#include <functional>

namespace Ui {
class BatchTitleWd;
}

// The bar above a list of selectable items in batch mode: format and
// quality, download folder, "Skip downloaded", Close and Download. It knows
// nothing of the items; its host collects them on sDownload.
class BatchTitleWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;
    using DiskCheck = std::function<bool(const QString &folder)>;

    explicit BatchTitleWd(QWidget *parent = nullptr);
    ~BatchTitleWd() override;

    void setCompact(bool compact);
    void setDownloadBtnEnabled(bool enabled);
    // "mp3" or "mp4".
    QString getFormat() const;
    void loadDefaultFormat();
    // Called by the search page; the bar needs nothing from them.
    void prepareShow() {}
    void setAudioExists(bool) {}
    void setVideoExists(bool) {}

    // Tests replace the wall clock of the one-second guard and the disk
    // check; empty functions bring the real ones back.
    void setClock(Clock clock);
    void setDiskCheck(DiskCheck check);

    void languageChanged() override {}

signals:
    void sClose();
    void sDownload(int type, QString quality, QString path);
    void sUpdateRepeatDownState(QString format);

public slots:
    void onBatchTitleCloseBtnClicked();
    void onBatchTitlePathBtnClicked();
    void onBatchTitleDownloadBtnClicked();
    void onFmtComboxIndexChanged(int index);
    void onSkipDownloadedChange();
    void onGlobalLocationChange(QString location);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPath();
    void fitCloseButtons();

    Ui::BatchTitleWd *m_ui;
    bool m_bUseCustomPath = false;
    QString m_customPath;
    QString m_showPath;
    qint64 m_lastDownloadClickMs = 0;
    Clock m_clock;
    DiskCheck m_diskCheck;
};
