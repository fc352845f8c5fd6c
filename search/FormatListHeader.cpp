/*
 * Fills a given widget with a line of icon and text, 30 high, and returns the text label, still
 * empty, for the caller to write into.
 */
#include "search/FormatListHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

QLabel *buildFormatListHeader(QWidget *header, const char *picture, int width, const QString &textStyle)
{
    header->resize(width, 30);
    header->setMinimumHeight(30);
    // The width stays free up to Qt's own widget limit; minimum and maximum together pin the
    // height at 30.
    header->setMaximumSize(16777215, 30);
    header->setCursor(Qt::ArrowCursor);
    header->setMouseTracking(true);
    // The header must not have a layout yet, since Qt does not install a second one.
    auto *outer = new QVBoxLayout(header);
    outer->setObjectName(QStringLiteral("verizontalLayout_4"));
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *line = new QWidget(header);
    line->setObjectName(QStringLiteral("widget"));
    outer->addWidget(line);
    auto *row = new QHBoxLayout(line);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(7);
    int left, top, right, bottom;
    row->getContentsMargins(&left, &top, &right, &bottom);
    // Keeps the default right margin and drops the other three.
    row->setContentsMargins(0, 0, right, 0);
    auto *icon = new QLabel(line);
    icon->setObjectName(QStringLiteral("label"));
    icon->setFixedSize(16, 16);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QLatin1String(picture)));
    row->addWidget(icon);
    auto *text = new QLabel(line);
    text->setObjectName(QStringLiteral("label_2"));
    text->setStyleSheet(textStyle);
    row->addWidget(text);
    row->addStretch();
    // The header owns the label through its child widgets, so the pointer is valid only as long as
    // the header lives.
    return text;
}
