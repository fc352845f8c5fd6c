/*
 * Centres one grey hint in an otherwise empty tile: the equal stretches above and below the label
 * hold it at mid height, and word wrap fits it to the width.
 */
#include "pages/home/ParseUrlGuid.h"

#include <QLabel>
#include <QVBoxLayout>

ParseUrlGuid::ParseUrlGuid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ParseUrlGuid"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Copy the address of a video, music or picture page and paste it here to download."),
                             this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    layout->addStretch(1);
    layout->addWidget(label);
    layout->addStretch(1);
}
