#pragma once

#include "app/LanguageNotify.h"

#include <QImage>
#include <QJsonArray>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// What the two row kinds of the batch page share: the item's texts, the
// check box and the thumbnail, which arrives by the request id the row
// keeps. The page routes each picture to the row that asked for it.
class BatchListRow : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    void setTitle(QString title);
    void setDuration(QString duration);
    void setThumbnail(QString url);
    void setUrl(QString url);
    void setBit(int bit);

    QString getTitle() const { return m_title; }
    QString getUrl() const { return m_url; }
    QString getDuration() const { return m_duration; }
    QString getThumbnail() const { return m_thumbnail; }
    int getBit() const { return m_bit; }
    int thumbnailRequestId() const { return m_imageId; }

    bool isChecked() const;
    void setChecked(bool checked);

    void languageChanged() override;

signals:
    void sBatchItemChecked(bool bToggled);

public slots:
    void onBatchItemCheckboxToggled(bool bToggled);
    // Shows the picture when it answers this row's request.
    void onUpdateImage(int callbackId, QImage img);

protected:
    explicit BatchListRow(QWidget *parent);
    // Called by the subclass once its form is set up.
    void attach(QPushButton *checkbox, QLabel *snapshot, QLabel *title, QFrame *body);
    void resizeEvent(QResizeEvent *event) override;
    virtual void showTexts() = 0;
    virtual void retranslate() = 0;
    virtual void bitChanged() {}

    QString m_title;
    QString m_duration;
    QString m_url;
    int m_bit = 0;

private:
    int m_imageId = -1;
    QString m_thumbnail;
    QPushButton *m_checkbox = nullptr;
    QLabel *m_snapshot = nullptr;
    QLabel *m_titleLabel = nullptr;
};
