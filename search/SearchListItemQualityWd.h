#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;

// One downloadable format of a result in a format list: check mark,
// quality, quality badge, format and size. The owner puts the row's button
// into its exclusive group and reads the checked row back to build the
// download request. Fixed 30 px high.
class SearchListItemQualityWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchListItemQualityWd(QWidget *parent = nullptr);

    QAbstractButton *getButton() const;

    // Call before setQuality: the format label is worked out from it.
    void setExt(const QString &ext) { m_ext = ext; }
    void setQuality(int type, bool badge, const QString &quality);
    void setSize(const QString &size);
    void setUrl(const QString &url) { m_url = url; }
    QString getUrl() const { return m_url; }
    void setOriginAudioUrl(const QString &url) { m_originAudioUrl = url; }
    QString getOriginAudioUrl() const { return m_originAudioUrl; }
    void setBkUrls(const QString &urls) { m_bkUrls = urls; }
    QString getBkUrls() const { return m_bkUrls; }
    void setAudioTrack(const QString &track) { m_audioTrack = track; }
    QString getAudioTrack() const { return m_audioTrack; }
    int getType() const { return m_type; }
    bool hasBadge() const { return m_badge; }
    QString getQuality() const { return m_quality; }
    // The extension to save under: audio that is not m3u8, m4a or mpd is
    // converted to mp3.
    QString getOutputExt() const;

    QLabel *checkLabel() const { return m_checkLabel; }
    QLabel *qualityLabel() const { return m_qualityLabel; }
    QLabel *badgeLabel() const { return m_hqLabel; }
    QLabel *formatLabel() const { return m_formatLabel; }
    QLabel *sizeLabel() const { return m_sizeLabel; }

private slots:
    void onButtonToggled(bool checked);

private:
    int m_type = 0;
    bool m_badge = false;
    QString m_quality;
    QString m_ext;
    QString m_url;
    QString m_originAudioUrl;
    QString m_bkUrls;
    QString m_audioTrack;
    QPushButton *m_button;
    QLabel *m_checkLabel;
    QLabel *m_qualityLabel;
    QLabel *m_hqLabel;
    QLabel *m_formatLabel;
    QLabel *m_sizeLabel;
};
