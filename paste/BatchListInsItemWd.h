#pragma once

#include "paste/BatchListRow.h"

namespace Ui {
class BatchListInsItemWd;
}

// A picture or video post: thumbnail with a picture-or-video badge, title
// and date. A parsed picture also carries its download address.
class BatchListInsItemWd : public BatchListRow
{
    Q_OBJECT
public:
    explicit BatchListInsItemWd(QWidget *parent = nullptr);
    ~BatchListInsItemWd() override;

    void setPublishedAt(QString text);
    // The "url" of the last element becomes the download address.
    void setDownloadInfo(QJsonArray info);
    QString getDownloadUrl() const { return m_downloadUrl; }

protected:
    void showTexts() override;
    void retranslate() override;
    void bitChanged() override;

private:
    Ui::BatchListInsItemWd *m_ui;
    QString m_publishedAt;
    QString m_downloadUrl;
};
