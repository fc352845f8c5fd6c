/*
 * Builds the widgets of a no-results panel in code. buildStatePanelSpine makes the outer frame and
 * a horizontal line that begins with a stretch; setupUi adds a column with picture, title and
 * contact line to it and closes it with a second stretch. All widgets are created as descendants
 * of the panel and are deleted with it, so the form's pointers must not be used after that. The
 * texts of title and contact are left for the caller to set.
 */
#include "search/NoFoundPanelForm.h"

#include "widgets/StdLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

// The panel must not have a layout yet, as Qt does not replace an existing one.
QHBoxLayout *buildStatePanelSpine(QWidget *panel, int bottomMargin, QFrame **frame)
{
    auto *outer = new QVBoxLayout(panel);
    outer->setObjectName(QStringLiteral("verizontalLayout_4"));
    outer->setSpacing(5);
    outer->setContentsMargins(0, 0, 0, bottomMargin);

    auto *box = new QFrame(panel);
    *frame = box;
    box->setObjectName(QStringLiteral("frame_2"));
    box->setMaximumHeight(248);
    box->setFrameShape(QFrame::NoFrame);
    outer->addWidget(box);
    auto *frameLayout = new QVBoxLayout(box);
    frameLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    frameLayout->setSpacing(6);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    auto *line = new QWidget(box);
    line->setObjectName(QStringLiteral("widget_8"));
    frameLayout->addWidget(line);
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setObjectName(QStringLiteral("horizontalLayout_9"));
    lineLayout->setSpacing(6);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    lineLayout->addStretch();
    return lineLayout;
}

void NoFoundPanelForm::setupUi(QWidget *panel, int contactMaxHeight)
{
    panel->resize(661, 467);
    // Child widgets without a cursor of their own take this one; the contact line sets a hand
    // instead.
    panel->setCursor(Qt::ArrowCursor);
    panel->setMouseTracking(true);

    QHBoxLayout *lineLayout = buildStatePanelSpine(panel, 10, &frame);
    // The layout was installed on the line widget, so its parent widget is that line.
    QWidget *line = lineLayout->parentWidget();

    auto *column = new QWidget(line);
    column->setObjectName(QStringLiteral("widget_9"));
    column->setMaximumHeight(180);
    lineLayout->addWidget(column);
    // Balances the spine's first stretch; without it the column would be pushed to the right edge.
    lineLayout->addStretch();
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    columnLayout->setSpacing(6);
    columnLayout->setContentsMargins(0, 0, 0, 0);

    picture = new QLabel(column);
    picture->setObjectName(QStringLiteral("label"));
    picture->setFixedSize(120, 100);
    // The pixmap is fitted to the fixed 120 x 100 label without regard to its proportions, so a
    // replacement picture should have the same ones.
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/no_result_found@2x.png")));
    columnLayout->addWidget(picture, 0, Qt::AlignHCenter);
    columnLayout->addSpacing(16);

    title = new QLabel(column);
    title->setObjectName(QStringLiteral("label_2"));
    title->setStyleSheet(QStringLiteral("font-size: 20px;\nfont-weight:460;\n\ncolor: #000000;"));
    title->setAlignment(Qt::AlignCenter);
    // Markup characters in the title are shown as they are, whereas the contact line below reads
    // its text as rich text.
    title->setTextFormat(Qt::PlainText);
    columnLayout->addWidget(title);

    contact = new StdLabel(column);
    contact->setObjectName(QStringLiteral("label_contact"));
    contact->setMaximumHeight(contactMaxHeight);
    contact->setCursor(Qt::PointingHandCursor);
    contact->setStyleSheet(QStringLiteral("font-size: 14px;\nfont-family: \"Open Sans\";\ncolor: #000000;"));
    contact->setAlignment(Qt::AlignCenter);
    contact->setTextFormat(Qt::RichText);
    columnLayout->addWidget(contact);
}
