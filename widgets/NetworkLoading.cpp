/*
 * Paints a plain white ground under its form and hands the percentage to the form's networkLoading
 * widget unchanged, with no clamping of its own.
 */
#include "widgets/NetworkLoading.h"

#include "ui_NetworkLoading.h"

#include <QPainter>

NetworkLoading::NetworkLoading(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::NetworkLoading)
{
    m_ui->setupUi(this);
}

NetworkLoading::~NetworkLoading()
{
    delete m_ui;
}

void NetworkLoading::setValue(int percent)
{
    m_ui->networkLoading->setValue(percent);
}

void NetworkLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#fff")));
}
