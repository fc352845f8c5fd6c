/*
 * Builds the page from its form and deletes the form object itself, as that has no QObject parent.
 */
#include "native/EraseWatermarkWd.h"

#include "ui_EraseWatermarkWd.h"

EraseWatermarkWd::EraseWatermarkWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::EraseWatermarkWdClass)
{
    m_ui->setupUi(this);
}

EraseWatermarkWd::~EraseWatermarkWd()
{
    delete m_ui;
}

void EraseWatermarkWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}
