#pragma once

#include "store/LibraryItem.h"
#include "widgets/BaseDialog.h"

#include <QJsonArray>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

class BubbleTipsWidget;

namespace Ui {
class PasteUrlDialog;
}

// "Paste the URL to Download": turns pasted addresses into downloads.
// Single addresses become library items with a parse request, playlist and
// channel addresses go to the playlist loader, and a clip inside a playlist
// is put to the playlist question box. Format, quality, subtitle language
// and audio track come back as last chosen.
class PasteUrlDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit PasteUrlDialog(QWidget *parent = nullptr);
    ~PasteUrlDialog() override;

    static bool isShowing() { return s_showing; }
    // False for the first 100 ms after construction, while the combo boxes
    // take their stored rows: changes then do not reach the settings.
    bool storesChoices() const { return m_ready; }

    void setUrlText(QString text);
    void setPastePos(QPoint pos);
    void setSourceKind(QString kind);
    void updateHeightForSource();
    void setTitleText(QString text);
    void setSourceLink(QString text, QString link);
    void setAdultLink(bool adult);
    void setUrlPlaceholder(QString text);
    void setLocationTitleHidden(bool hidden);
    void setSubtitlesTitleHidden(bool hidden);

signals:
    void sSearchUrl(QString url);
    void sShowSettingPage();

public slots:
    void onDownloadClicked();
    void onNoticeLinkClicked();
    void onFormatIndexChange(int index);
    void onQualityIndexChange(int index);
    void onSubtitlesLangIndexChange(int index);
    void onLocationBtnClicked();
    void onUrlTextEditChanged();
    void onParseSubtitlesCheckToggled(bool checked);
    void onParseAutoCheckToggled(bool checked);
    void onClose();
    void onAudioTrackIndexChange(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setFormats(QJsonArray formatList);
    void setLocationText(QString folder);
    void splitUrls(QString text, QStringList &singleUrls, QStringList &playlistUrls);

    static bool s_showing;

    Ui::PasteUrlDialog *m_ui;
    QString m_sourceKind;
    QString m_sourceLink;
    QString m_saveFolder;
    QString m_audioTrackName;
    QJsonArray m_formats;
    QJsonArray m_qualities;
    int m_mediaType = 0;
    int m_qualityValue = 0;
    int m_qualityIndex = -1;
    int m_lastQualityIndex = 0;
    bool m_adultLink = false;
    bool m_ready = false;
    QPointer<BubbleTipsWidget> m_qualityTip;
    QPoint m_pastePos;
};
