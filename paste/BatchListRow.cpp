/*
 * Holds an item's data for a list row and passes changes on to the subclass that owns the form. A
 * subclass first calls attach(), since setTitle(), the check box methods and onUpdateImage() use
 * the widgets it stores. setThumbnail() only starts a request; the picture comes in through
 * onUpdateImage().
 */
#include "paste/BatchListRow.h"

#include "engine/Search.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

BatchListRow::BatchListRow(QWidget *parent)
    : QWidget(parent)
{
}

void BatchListRow::attach(QPushButton *checkbox, QLabel *snapshot, QLabel *title, QFrame *body)
{
    m_checkbox = checkbox;
    m_snapshot = snapshot;
    m_titleLabel = title;
    body->setFrameShape(QFrame::NoFrame);
    setCursor(Qt::ArrowCursor);
    connect(m_checkbox, &QPushButton::toggled, this, &BatchListRow::onBatchItemCheckboxToggled);
    registerLanguageNotify();
}

void BatchListRow::setTitle(QString title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void BatchListRow::setDuration(QString duration)
{
    m_duration = duration;
    showTexts();
}

void BatchListRow::setThumbnail(QString url)
{
    m_thumbnail = url;
    m_imageId = Search::instance()->requestImage(url);
}

void BatchListRow::setUrl(QString url)
{
    m_url = url;
}

void BatchListRow::setBit(int bit)
{
    m_bit = bit;
    bitChanged();
}

bool BatchListRow::isChecked() const
{
    return m_checkbox->isChecked();
}

void BatchListRow::setChecked(bool checked)
{
    m_checkbox->setChecked(checked);
}

void BatchListRow::onBatchItemCheckboxToggled(bool bToggled)
{
    emit sBatchItemChecked(bToggled);
}

void BatchListRow::onUpdateImage(int callbackId, QImage img)
{
    // A second setThumbnail() replaces the id: if 7 was asked first and 9 after it, a late picture
    // for 7 is dropped here.
    if (callbackId != m_imageId)
        return;
    m_snapshot->setPixmap(QPixmap::fromImage(img));
}

void BatchListRow::resizeEvent(QResizeEvent *event)
{
    showTexts();
    QWidget::resizeEvent(event);
}

void BatchListRow::languageChanged()
{
    // The order matters: retranslate() writes the form's texts into the labels, and showTexts()
    // then puts the item's texts back.
    retranslate();
    showTexts();
}
