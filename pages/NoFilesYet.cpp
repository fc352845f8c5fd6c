/*
 * Shows a two-page stack: page 0 has a picture, a heading and a clickable line, page 1 a
 * ParseUrlGuid card. The constructor builds both pages and selects the first. setHomeLink() and
 * setDownloadedLink() each go through linkTo(), which sets the text of the line, wires its click
 * to a signal of Pages and notes the mode. languageChanged() uses that mode to build the same line
 * again in the new language.
 */
#include "pages/NoFilesYet.h"

#include "app/AppColor.h"
#include "app/Pages.h"
#include "pages/ParseUrlGuid.h"
#include "widgets/StdLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Hands back two things, since the caller needs both: the layout to put children in, and the
// returned widget to add to its own column. Each row gets 9 px above and below.
QWidget *row(QWidget *parent, const char *name, QBoxLayout **layout)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    *layout = new QHBoxLayout(widget);
    (*layout)->setContentsMargins(0, 9, 0, 9);
    return widget;
}

} // namespace

NoFilesYet::NoFilesYet(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NoFilesYet"));
    resize(788, 519);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    outer->addWidget(m_stack);

    auto *page = new QWidget(m_stack);
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QHBoxLayout(page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *column = new QWidget(page);
    column->setObjectName(QStringLiteral("downloading_nofiles"));
    pageLayout->addWidget(column);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(2);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    // This spacer and the one at the end of the column both expand, which keeps the content in the
    // vertical middle.
    columnLayout->addItem(new QSpacerItem(20, 9, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QBoxLayout *pictureLayout = nullptr;
    QWidget *pictureRow = row(column, "widget_4", &pictureLayout);
    auto *picture = new QLabel(pictureRow);
    picture->setObjectName(QStringLiteral("label"));
    picture->setFixedSize(143, 131);
    // The picture is painted by the style sheet and not set as a pixmap, so its box is fixed by
    // hand above.
    picture->setStyleSheet(QStringLiteral("image: url(:/image/downloaded_noresultsfound.png);"));
    pictureLayout->addWidget(picture, 0, Qt::AlignHCenter);
    columnLayout->addWidget(pictureRow);

    m_notFilesYetLabel = new QLabel(column);
    m_notFilesYetLabel->setObjectName(QStringLiteral("not_files_yet_label"));
    m_notFilesYetLabel->setStyleSheet(QStringLiteral("font-size: 20px;\ncolor: #000000;"));
    m_notFilesYetLabel->setAlignment(Qt::AlignCenter);
    m_notFilesYetLabel->setMaximumHeight(20);
    columnLayout->addWidget(m_notFilesYetLabel);

    QBoxLayout *linkLayout = nullptr;
    QWidget *linkRow = row(column, "try_search_or_home", &linkLayout);
    linkLayout->setSpacing(0);
    m_toOtherPageLabel = new StdLabel(linkRow);
    m_toOtherPageLabel->setObjectName(QStringLiteral("toOtherPageLabel"));
    m_toOtherPageLabel->setFixedWidth(520);
    m_toOtherPageLabel->setMinimumHeight(30);
    m_toOtherPageLabel->setCursor(Qt::PointingHandCursor);
    m_toOtherPageLabel->setStyleSheet(QStringLiteral("font-size: 14px;\ncolor: #000000;"));
    m_toOtherPageLabel->setAlignment(Qt::AlignCenter);
    m_toOtherPageLabel->setWordWrap(true);
    // Equal expanding spacers on both sides centre the label, whose width is fixed at 520.
    linkLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    linkLayout->addWidget(m_toOtherPageLabel);
    linkLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    columnLayout->addWidget(linkRow);
    columnLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(page);

    auto *guidPage = new QWidget(m_stack);
    guidPage->setObjectName(QStringLiteral("guidPage"));
    auto *guidLayout = new QHBoxLayout(guidPage);
    guidLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    guidLayout->setSpacing(0);
    guidLayout->setContentsMargins(2, 98, 0, 0);
    auto *tile = new ParseUrlGuid(guidPage);
    tile->setObjectName(QStringLiteral("widget"));
    guidLayout->addWidget(tile);
    // Being a child of the stack does not make a widget a page; addWidget() does, and the order of
    // the calls gives the index: the message page is 0, this one 1.
    m_stack->addWidget(guidPage);

    // Has to follow the creation of the heading label, which it writes to. The link line is not
    // set here; its text comes from linkTo().
    retranslateUi();
    m_stack->setCurrentIndex(0);
    registerLanguageNotify();
}

NoFilesYet::~NoFilesYet() = default;

void NoFilesYet::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("NoFilesYet", "Form"));
    m_notFilesYetLabel->setText(QCoreApplication::translate("NoFilesYet", "No files yet"));
}

// Both possible targets are disconnected before the new one is connected, so a click leads to one
// page. Without that, connections would pile up: setHomeLink() followed by a language change would
// connect sGotoHome twice, and one click would emit it twice. A further target needs its own
// disconnect here.
void NoFilesYet::linkTo(int mode, void (Pages::*signal)(), const QString &text)
{
    m_linkMode = mode;
    Pages *pages = Pages::instance();
    disconnect(m_toOtherPageLabel, &StdLabel::sClicked, pages, &Pages::sGotoHome);
    disconnect(m_toOtherPageLabel, &StdLabel::sClicked, pages, &Pages::sGotoDownloaded);
    m_toOtherPageLabel->setText(text);
    connect(m_toOtherPageLabel, &StdLabel::sClicked, pages, signal);
}

void NoFilesYet::setHomeLink()
{
    // The colour is put in after translation, so each translation has to keep the %1. It is read
    // at the time of the call; a later change of accent shows after the next call. The underlined
    // word is no anchor: the click is the label's own signal.
    linkTo(0, &Pages::sGotoHome,
           QCoreApplication::translate("NoFilesYet",
                                       "<html><head/><body><p>Please try to search keywords or paste URL from <span "
                                       "style=\"text-decoration: underline; color:%1;\">Home</span> to download "
                                       "files.</p></body></html>")
               .arg(AppColor::instance()->appAccentText()));
}

void NoFilesYet::setDownloadedLink()
{
    linkTo(1, &Pages::sGotoDownloaded,
           QCoreApplication::translate(
               "NoFilesYet",
               "<html><head/><body><p style=\"font-family: 'Poppins', 'Microsoft YaHei'; font-size: 14px;\">If you "
               "can't find the downloaded file, you can check on <span style=\"text-decoration: underline; color:%1; "
               "font-family: 'Poppins', 'Microsoft YaHei'; font-size: 16px;\">Downloaded</span>.</p></body></html>")
               .arg(AppColor::instance()->appAccentText()));
}

// Running the setter again is harmless to the click, as linkTo() drops the old connection first.
// Mode 1 gives the Downloaded line, any other value the Home line.
void NoFilesYet::languageChanged()
{
    retranslateUi();
    if (m_linkMode == 1)
        setDownloadedLink();
    else
        setHomeLink();
}
