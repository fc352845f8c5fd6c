/*
 * Fills a form-made row with a post's title, date and badge and keeps its download address, while
 * the base class decides when the texts, the language and the badge are refreshed.
 */
#include "paste/BatchListInsItemWd.h"

#include "ui_BatchListInsItemWd.h"

#include <QJsonObject>

BatchListInsItemWd::BatchListInsItemWd(QWidget *parent)
    : BatchListRow(parent)
    , m_ui(new Ui::BatchListInsItemWd())
{
    m_ui->setupUi(this);
    attach(m_ui->batchItemCheckbox, m_ui->batchItemSnapshot, m_ui->batchItemTitle, m_ui->downloadItem);
}

BatchListInsItemWd::~BatchListInsItemWd()
{
    delete m_ui;
}

void BatchListInsItemWd::setPublishedAt(QString text)
{
    m_publishedAt = text;
    m_ui->batchItemViews->setText(text);
}

// An empty array leaves the stored address as it was.
void BatchListInsItemWd::setDownloadInfo(QJsonArray info)
{
    for (const QJsonValue &element : qAsConst(info))
        m_downloadUrl = element.toObject().value(QStringLiteral("url")).toString();
}

void BatchListInsItemWd::showTexts()
{
    m_ui->batchItemTitle->setText(m_title);
    m_ui->batchItemViews->setText(m_publishedAt);
}

void BatchListInsItemWd::retranslate()
{
    m_ui->retranslateUi(this);
}

// 4 gives the picture badge; every other value, such as 2, gives the video badge.
void BatchListInsItemWd::bitChanged()
{
    m_ui->bitTypeLabel->setPixmap(QPixmap(m_bit == 4 ? QStringLiteral(":/image/ins_picture_sm@2x.png")
                                                     : QStringLiteral(":/image/ins_video_sm@2x.png")));
}
