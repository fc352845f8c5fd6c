#pragma once

#include <QFrame>
#include <QJsonArray>
#include <QPointer>
#include <QString>

class BubbleTipsWidget;

namespace Ui {
class downloadSettingFrame;
}

// The Download page of the settings dialog: the one-click format and
// quality, the subtitle and audio-track languages, how many downloads run
// at once and whether bulk downloads skip files downloaded before.
//
// Each value has a saved copy (what the page last read or wrote) and a
// pending copy (the user's choice); save() writes the pending copies that
// differ. Nearly every choice is stored at once, and the dialog calls
// save() once more when it closes.
//
// The form also holds a lyrics variant (output folder, lyrics format, two
// save-lyrics options) that is built, styled and loaded but never shown.
class DownloadSetting : public QFrame
{
    Q_OBJECT
public:
    explicit DownloadSetting(QWidget *parent = nullptr);
    ~DownloadSetting() override;

    // True when a pending value differs from its saved copy (format,
    // quality, subtitles on, subtitle language, task count, duplicates).
    virtual bool isChanged();
    virtual void save();

public slots:
    void onFormatIndexChange(int index);
    void onDownloadQualityIndexChange(int index);
    void onSubtitleLanguageIndexChange(int index);
    void onAudioTrackIndexChange(int index);
    void onMaxDownloadTasksIndexChange(int index);
    void onFilterDuplicateFileCheckToggled(bool checked);
    void onSkipDownloaded(bool checked);
    void onSkipDownloadedChange();
    void onResumeDownload(bool checked);
    void onChangeLocationBtnClicked();
    void onLycFormatIndexChange(int index);
    void onSaveLrcLocalToggled(bool checked);
    void onSaveLrcTagToggled(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void load();
    void applyStyles();
    void buildTips();
    void setBrandTipText();

    Ui::downloadSettingFrame *m_ui;

    QString m_savedFormat;
    QString m_pendingFormat;
    int m_savedQuality = 0;
    int m_pendingQuality = 0;
    bool m_savedSubtitlesOn = true;
    bool m_pendingSubtitlesOn = true;
    QString m_savedSubtitleLanguage;
    QString m_pendingSubtitleLanguage;
    QString m_savedAudioTrackLanguage;
    QString m_pendingAudioTrackLanguage;
    QJsonArray m_presets;
    QJsonArray m_qualityList;
    // False while a load runs: format and quality choices then only fill
    // the selectors and are not stored.
    bool m_loaded = false;
    int m_qualityIndex = -1;
    int m_lastQualityIndex = 0;
    int m_qualityValue = 0;
    int m_savedMaxTasks = 1;
    int m_pendingMaxTasks = 1;
    bool m_savedFilterDuplicate = true;
    bool m_pendingFilterDuplicate = true;
    QString m_chosenFolder;
    bool m_savedLyricsLocal = true;
    bool m_pendingLyricsLocal = true;
    bool m_savedLyricsTag = true;
    bool m_pendingLyricsTag = true;

    // Top-level when the page has no parent, so the page deletes them.
    QPointer<BubbleTipsWidget> m_qualityTip;
    QPointer<BubbleTipsWidget> m_subtitleTip;
    QPointer<BubbleTipsWidget> m_audioTrackTip;
};
