#pragma once

#include <QFrame>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPointer>

class BatchListRow;
class QStandardItemModel;

namespace Ui {
class BatchPage;
}

// Lists found items (the videos or songs of a playlist or channel) for the
// user to pick, and hands the checked ones to the download manager as one
// batch request with the format bar's choice.
class BatchPage : public QFrame
{
    Q_OBJECT
public:
    explicit BatchPage(QWidget *parent = nullptr);
    ~BatchPage() override;

    // True: picture/video rows for the following loads.
    void setInsMode(bool insMode);
    void setItems(QJsonArray items);

signals:
    void sClose();

public slots:
    void onDownload(int type, QString quality, QString path);
    void onAllBtnToggled(bool bToggled);
    void onBatchItemChecked(bool bToggled);

private:
    void onUpdateImage(int callbackId, const QImage &img);
    BatchListRow *rowAt(int row) const;

    QStandardItemModel *m_model;
    Ui::BatchPage *m_ui;
    bool m_insMode = false;
    // Thumbnail request id -> the row that asked: one connection for the
    // page instead of one per row, each of which would see every picture.
    QHash<int, QPointer<BatchListRow>> m_rowsByImage;
};
