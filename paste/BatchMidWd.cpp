/*
 * Shows the count and passes a click on the select-all button to the page as sAllToggled, while
 * changes the page makes itself through setAllChecked() stay silent.
 */
#include "paste/BatchMidWd.h"

#include "ui_BatchMidWd.h"

#include <QEvent>

BatchMidWd::BatchMidWd(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::BatchMidWd())
{
    m_ui->setupUi(this);
    setCursor(Qt::ArrowCursor);
    connect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
    registerLanguageNotify();
}

BatchMidWd::~BatchMidWd()
{
    delete m_ui;
}

void BatchMidWd::setAllChecked(bool checked)
{
    // With the slot disconnected, setChecked() cannot lead to sAllToggled. Otherwise unticking one
    // row would clear the button, and the page would answer by unticking the rest.
    disconnect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
    m_ui->batch_title_all_btn->setChecked(checked);
    connect(m_ui->batch_title_all_btn, &QPushButton::toggled, this, &BatchMidWd::onAllBtnToggled);
}

void BatchMidWd::setSelectedCount(int selected, int total)
{
    m_ui->batch_title_number_label->setText(QStringLiteral("(%1/%2)").arg(selected).arg(total));
}

void BatchMidWd::onAllBtnToggled(bool bToggled)
{
    emit sAllToggled(bToggled);
}

void BatchMidWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The count keeps its numbers.
        m_ui->label->setText(tr("Selected"));
        return;
    }
    QFrame::changeEvent(event);
}
