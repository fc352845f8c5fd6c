#pragma once

#include "widgets/BaseDialog.h"

#include <QJsonArray>
#include <QString>

namespace Ui {
class parseWindow;
}

// "Downloader": the smaller twin of the paste dialog. Lines of addresses
// become library items and parse requests with the format table its opener
// supplies; a search or list page on the first line goes to a search
// instead, and addresses already downloading are refused.
class ParseWindow : public BaseDialog
{
    Q_OBJECT
public:
    explicit ParseWindow(QWidget *parent = nullptr);
    ~ParseWindow() override;

    void setFormats(QJsonArray formatList);
    void setSourceKind(QString kind);
    void updateHeightForSource();
    void setTitleText(QString text);
    void setNoticeLink(QString text, QString link);
    void setAdultLink(bool adult);
    void setUrlPlaceholder(QString text);
    void setAdvancedTitleHidden(bool hidden);
    void setSubtitlesOptionHidden(bool hidden);
    void setSubtitlesChecked(bool checked);
    void setHideThumbnailsOptionVisible(bool visible);
    void setSiteFilterEnabled(bool enabled);
    void setSiteFilter(QJsonArray filter);

    // Kept after an accepted run for the opener to read.
    bool searchHandedOver() const { return m_searchHandedOver; }
    QString searchUrl() const { return m_searchUrl; }

signals:
    void sSearchUrl(QString url);

public slots:
    void onDownloadClicked();
    void onNoticeLinkClicked();
    void onFormatIndexChange(int index);
    void onQualityIndexChange(int index);
    void onLocationBtnClicked();
    void onUrlTextEditChanged();
    void onClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setLocationText(QString folder);
    void showMessage(const QString &text);

    bool m_searchHandedOver = false;
    QString m_searchUrl;
    Ui::parseWindow *m_ui;
    QString m_sourceKind;
    QString m_sourceLink;
    QString m_saveFolder;
    QJsonArray m_formats;
    QJsonArray m_qualities;
    int m_mediaType = 0;
    int m_qualityValue = 0;
    int m_qualityIndex = -1;
    int m_lastQualityIndex = -1;
    bool m_adultLink = false;
    bool m_siteFilterEnabled = false;
    QJsonArray m_siteFilter;
};
