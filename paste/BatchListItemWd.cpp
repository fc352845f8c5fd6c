/*
 * Fills a form-made row with duration, title and info line, and keeps the info text in a field so
 * that showTexts() can write it again after retranslate() has put the form's own texts back.
 */
#include "paste/BatchListItemWd.h"

#include "ui_BatchListItemWd.h"

BatchListItemWd::BatchListItemWd(QWidget *parent)
    : BatchListRow(parent)
    , m_ui(new Ui::BatchListItemWd())
{
    m_ui->setupUi(this);
    attach(m_ui->batchItemCheckbox, m_ui->batchItemSnapshot, m_ui->batchItemTitle, m_ui->downloadItem);
}

BatchListItemWd::~BatchListItemWd()
{
    delete m_ui;
}

void BatchListItemWd::setInfoText(QString text)
{
    m_infoText = text;
    m_ui->batchItemViews->setText(text);
}

void BatchListItemWd::showTexts()
{
    m_ui->batchItemDuration->setText(m_duration);
    m_ui->batchItemTitle->setText(m_title);
    m_ui->batchItemViews->setText(m_infoText);
}

void BatchListItemWd::retranslate()
{
    m_ui->retranslateUi(this);
}
