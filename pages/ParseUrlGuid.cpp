/*
 * Draws a centred card with a picture and a caption and turns a mouse press into a local JSON
 * message. The constructor nests two grids, one to centre the card and one to centre its content,
 * and then calls retranslate() for the texts. changeEvent() calls retranslate() again on a
 * language change. mousePressEvent() emits the message through the signal of the shared IPCClient.
 */
#include "pages/ParseUrlGuid.h"

#include "app/IPCClient.h"
#include "app/JsonHelpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QJsonObject>
#include <QLabel>
#include <QSpacerItem>

namespace {

// The message the card hands over, as indented JSON text.
QString pasteMessage()
{
    return jsonObjectToString(QJsonObject{{QStringLiteral("type"), QStringLiteral("showParsePage")}});
}

} // namespace

ParseUrlGuid::ParseUrlGuid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("parse_url_guidClass"));
    resize(747, 409);

    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);

    auto *card = new QWidget(this);
    // The style sheet below selects by this name, so the two must change together. The selector
    // also keeps the background and the hover border off the labels inside the card.
    card->setObjectName(QStringLiteral("widget"));
    card->setFixedSize(480, 270);
    card->setCursor(Qt::PointingHandCursor);
    // Style sheets paint plain QWidget backgrounds only with this set.
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(QStringLiteral("QWidget#widget{\nbackground:rgba(252, 249, 255, 1);\nborder-radius:20px;\n}\n\n"
                                       "QWidget:hover#widget{\n\tborder:1px solid rgb(189,125,255);\n}"));
    // The card sits in cell (1, 1) of a three by three grid; expanding spacers on its four sides
    // share the spare room and keep it in the middle.
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    outer->addWidget(card, 1, 1);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    auto *inner = new QGridLayout(card);
    inner->setObjectName(QStringLiteral("gridLayout"));
    inner->setVerticalSpacing(31);

    auto *picture = new QLabel(card);
    picture->setObjectName(QStringLiteral("label"));
    picture->setFixedSize(105, 101);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/image/download_list_widget/parse_add.png")));

    auto *caption = new QLabel(card);
    // retranslate() finds the caption by this name, as no member points to it.
    caption->setObjectName(QStringLiteral("label_2"));
    caption->setMinimumHeight(22);
    caption->setCursor(Qt::PointingHandCursor);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("font-family: Poppins;\nfont-size: 16px;\nfont-weight: 460;\n\n"));

    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    inner->addWidget(picture, 1, 1);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    // Spans all three columns, so a long translation has the width of the card and not just that
    // of the 105 px picture.
    inner->addWidget(caption, 2, 0, 1, 3);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    // Must come after the caption exists, or it would find no label and leave the caption empty.
    retranslate();
    setMouseTracking(true);
}

void ParseUrlGuid::retranslate()
{
    // The first argument is the translation context, a key into the translation files; changing it
    // would lose the translated texts.
    setWindowTitle(QCoreApplication::translate("parse_url_guidClass", "parse_url_guid"));
    if (auto *caption = findChild<QLabel *>(QStringLiteral("label_2")))
        caption->setText(QCoreApplication::translate("parse_url_guidClass", "Click to paste URL(s)"));
}

void ParseUrlGuid::changeEvent(QEvent *event)
{
    // The card sits on pages that stay open across a language switch.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

ParseUrlGuid::~ParseUrlGuid() = default;


// The press is handled by the outer widget: the card and its labels do not accept it, so Qt passes
// it up to here.
void ParseUrlGuid::mousePressEvent(QMouseEvent *)
{
    // Any button, anywhere on the card; the labels leave presses to it.
    emit IPCClient::instance()->sDataReceived(pasteMessage());
}

