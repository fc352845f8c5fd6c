/*
 * Puts four library list pages in a stack under a row of tab buttons and keeps the tabs, their
 * counts and a link label in step with them. A tab click switches the stack, and a page's count
 * signal comes back as the text of its tab. onAllLibraryData sorts the library by type and hands
 * each page its list. The link label floats over the stack outside any layout, so it is placed by
 * hand: at a fixed point or, on the music tab, at the x position that page reports.
 */
#include "pages/downloaded/DownloadedMainWd.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/FileHelpers.h"
#include "pages/downloaded/DownloadedWd.h"
#include "pages/downloaded/ImageWd.h"
#include "pages/downloaded/MusicWd.h"
#include "pages/downloaded/VideoWd.h"
#include "ui_DownloadedMainWd.h"
#include "widgets/ImageButton.h"
#include "widgets/StdLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QList>

#include <algorithm>

namespace {

const QPoint kAnchorHome(135, 77);
const int kAnchorMoveDelayMs = 100;

} // namespace

DownloadedMainWd::DownloadedMainWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::downloaded_main_wd)
    , m_allPage(new DownloadedWd)
    , m_musicPage(new MusicWd)
    , m_videoPage(new VideoWd)
    , m_imagePage(new ImageWd)
    , m_anchor(nullptr)
{
    m_ui->setupUi(this);
    const QList<QPair<QWidget *, QString>> pages = {{m_allPage, QStringLiteral("allPage")},
                                                    {m_musicPage, QStringLiteral("musicPage")},
                                                    {m_videoPage, QStringLiteral("videoPage")},
                                                    {m_imagePage, QStringLiteral("imagePage")}};
    for (const auto &page : pages) {
        // The pages' own sheets name their form's object; under the stack's
        // names they keep the white ground.
        page.first->setObjectName(page.second);
        page.first->setStyleSheet(page.first->styleSheet()
                                  + QStringLiteral("QWidget#%1{\nbackground:white;\n}").arg(page.second));
        // The pages were made without a parent; adding them hands them to the stack, so the
        // destructor need not delete them.
        m_ui->stack_widget->addWidget(page.first);
    }

    setUpTab(m_ui->allButton, tr("All"), QStringLiteral("all"));
    setUpTab(m_ui->musicBtn, tr("Music"), QStringLiteral("audio"));
    setUpTab(m_ui->videoBtn, tr("Video"), QStringLiteral("video"));
    setUpTab(m_ui->imageBtn, tr("Image"), QStringLiteral("picture"));
    m_ui->allButton->setSelected(true);

    auto *bar = new QHBoxLayout(m_ui->topbar_wgt);
    bar->setContentsMargins(40, 31, 0, 28);
    bar->setSpacing(16);
    QList<ImageButton *> order = {m_ui->allButton, m_ui->musicBtn, m_ui->videoBtn, m_ui->imageBtn};
    // Only the order on the bar depends on the app name; clicks and counts go by button, not by
    // position.
    if (AppInfo::instance()->appName() == QLatin1String("Wexalo"))
        order = {m_ui->allButton, m_ui->videoBtn, m_ui->musicBtn, m_ui->imageBtn};
    for (ImageButton *button : qAsConst(order)) {
        bar->addWidget(button);
        connect(button, &ImageButton::sClicked, this, &DownloadedMainWd::onClickTabbar);
    }
    bar->addStretch();

    m_ui->stack_widget->setCurrentWidget(m_allPage);

    // An item sits on the All page and on at most one typed page, so typed pages are linked with
    // All in both directions but not with each other.
    const QList<LibraryListPage *> typed = {m_musicPage, m_videoPage, m_imagePage};
    for (LibraryListPage *page : typed) {
        connect(m_allPage, &LibraryListPage::sNotNewFile, page, &LibraryListPage::onNotNewFile);
        connect(page, &LibraryListPage::sNotNewFile, m_allPage, &LibraryListPage::onNotNewFile);
    }
    for (LibraryListPage *page : {static_cast<LibraryListPage *>(m_allPage), static_cast<LibraryListPage *>(m_musicPage),
                                  static_cast<LibraryListPage *>(m_videoPage),
                                  static_cast<LibraryListPage *>(m_imagePage)})
        connect(page, &LibraryListPage::sUpdateTableWidgetCount, this, &DownloadedMainWd::onUpdateTableWidgetCount);

    m_anchor = new StdLabel(this);
    m_anchor->setObjectName(QStringLiteral("downloadedAnchor"));
    m_anchor->setTextFormat(Qt::RichText);
    // The address is opened here, checked, not by the label's own links.
    m_anchor->setOpenExternalLinks(false);
    m_anchor->setTextInteractionFlags(Qt::NoTextInteraction);
    m_anchor->setCursor(Qt::PointingHandCursor);
    m_anchor->move(kAnchorHome);
    m_anchor->hide();
    fillAnchor();
    connect(m_anchor, &StdLabel::sClicked, this, &DownloadedMainWd::onAnchorClicked);
}

DownloadedMainWd::~DownloadedMainWd()
{
    delete m_ui;
}

// icon is the stem of the file names: "audio" gives audio_n.png and audio_h_velkora.png. The last
// two icons are the same, as are the last two colours.
void DownloadedMainWd::setUpTab(ImageButton *button, const QString &title, const QString &icon)
{
    const QString brand = QStringLiteral("velkora");
    const QString hover = QStringLiteral(":/image/download_list_widget/%1_h_%2.png").arg(icon, brand);
    button->setText(title);
    button->setIcons(QStringLiteral(":/image/download_list_widget/%1_n.png").arg(icon), hover, hover);
    const QString accent = AppColor::instance()->appAccentText();
    button->setTextColors(QStringLiteral("#6B6B6B"), accent, accent);
}

void DownloadedMainWd::checkInvalidFiles()
{
    m_allPage->checkInvalidFiles();
}

// Works only as a slot: on a direct call sender() is null, which would deselect every tab and
// leave the page as it is. m_musicTab is 1 while the music page is the chosen one; changeEvent
// reads it.
void DownloadedMainWd::onClickTabbar()
{
    m_anchor->move(kAnchorHome);
    QObject *from = sender();
    for (ImageButton *button : {m_ui->allButton, m_ui->musicBtn, m_ui->videoBtn, m_ui->imageBtn})
        button->setSelected(button == from);
    if (from == m_ui->allButton) {
        m_ui->stack_widget->setCurrentWidget(m_allPage);
        m_musicTab = 0;
    } else if (from == m_ui->musicBtn) {
        m_musicTab = 1;
        // anchorPosition() is read after the delay, when the page has been made current below and
        // the event loop has had time to lay it out.
        QTimer::singleShot(kAnchorMoveDelayMs, this, &DownloadedMainWd::moveAnchorBesideMusic);
        m_ui->stack_widget->setCurrentWidget(m_musicPage);
    } else if (from == m_ui->videoBtn) {
        m_ui->stack_widget->setCurrentWidget(m_videoPage);
        m_musicTab = 0;
    } else if (from == m_ui->imageBtn) {
        m_ui->stack_widget->setCurrentWidget(m_imagePage);
        m_musicTab = 0;
    }
}

// Takes only x from the music page; y is fixed at 79, two pixels below the home point.
void DownloadedMainWd::moveAnchorBesideMusic()
{
    m_anchor->move(m_musicPage->anchorPosition().x(), 79);
}

// fileType picks the tab, and unknown values change nothing. With cnt 12 the All tab reads "All
// (12)" for matches -1, "All (3 of 12)" for 3 and "All (0 of 12)" for 0, so zero matches still
// counts as a search.
void DownloadedMainWd::onUpdateTableWidgetCount(int fileType, int cnt, int matches)
{
    const QString count = matches < 0 ? QString::number(cnt)
                                       //: A tab's count while its page is searched: matches of all items.
                                       : tr("%1 of %2").arg(matches).arg(cnt);
    const QString suffix = QStringLiteral(" (") + count + QLatin1Char(')');
    switch (fileType) {
    case 0:
        m_ui->allButton->setText(tr("All") + suffix);
        break;
    case 1:
        m_ui->musicBtn->setText(tr("Music") + suffix);
        break;
    case 2:
        m_ui->videoBtn->setText(tr("Video") + suffix);
        break;
    case 8:
        m_ui->imageBtn->setText(tr("Image") + suffix);
        break;
    default:
        break;
    }
}

void DownloadedMainWd::onAllLibraryData(QVector<LibraryItemPtr> allItems)
{
    QList<LibraryItemPtr> all;
    QList<LibraryItemPtr> music;
    QList<LibraryItemPtr> video;
    QList<LibraryItemPtr> image;
    all.reserve(allItems.size());
    for (const LibraryItemPtr &item : qAsConst(allItems)) {
        // Null entries and running downloads reach no page; an item that is neither audio, video
        // nor image shows under All only.
        if (!item || item->isDownloading())
            continue;
        all.append(item);
        if (item->isAudio())
            music.append(item);
        else if (item->isVideo())
            video.append(item);
        else if (item->isImage())
            image.append(item);
    }
    // Every page builds its window a few rows per event-loop pass, the
    // page in view first, so a large library never holds up the window.
    QList<QPair<LibraryListPage *, QList<LibraryItemPtr>>> fills = {
        {m_allPage, all}, {m_musicPage, music}, {m_videoPage, video}, {m_imagePage, image}};
    QWidget *shown = m_ui->stack_widget->currentWidget();
    // Stable, so only the page in view jumps ahead: with Video shown the order becomes Video, All,
    // Music, Image.
    std::stable_partition(fills.begin(), fills.end(), [shown](const auto &fill) { return fill.first == shown; });
    for (const auto &fill : qAsConst(fills))
        fill.first->loadItems(fill.second, true);
}

// Runs at construction and again on a language change, as the word is looked up by language. A
// missing "open" reads as 0 and hides the label. One arg() call fills all three places in a single
// pass, so a %2 inside the address stays as it is; chained calls would replace it.
void DownloadedMainWd::fillAnchor()
{
    const QJsonObject target = AppUrl::instance()->downloadedTarget();
    const int open = target.value(QStringLiteral("open")).toInt();
    const QString word =
        target.value(QStringLiteral("all_word")).toObject().value(AppUrl::instance()->language()).toString();
    m_anchorUrl = target.value(QStringLiteral("url")).toString();
    m_anchor->setVisible(open != 0);
    if (open == 0)
        return;
    // Both come from the server: escaped, so they show as text.
    m_anchor->setText(QStringLiteral("<span style=\"font-family: 'Poppins'; font-size: 12px;\"><a href=\"%1\" "
                                     "style=\"color: %3;text-decoration: underline;\">%2</a></span>")
                          .arg(m_anchorUrl.toHtmlEscaped(), word.toHtmlEscaped(), AppColor::instance()->appAccentText()));
    // No layout sizes the label, so it is fitted to its new text here; raise() puts it above the
    // stack it overlaps.
    m_anchor->resize(m_anchor->sizeHint());
    m_anchor->raise();
}

void DownloadedMainWd::onAnchorClicked()
{
    // Only web addresses leave the program; openUrlInBrowser refuses others.
    openUrlInBrowser(m_anchorUrl);
    GAnalytics::instance()->sendEvent(QStringLiteral("ad_click_downloaded_anchor"));
}

// A new language can change the width of the label and of the music page's tool bar, so the label
// is refilled at once and, on the music tab, placed again after the delay.
void DownloadedMainWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        fillAnchor();
        if (m_musicTab == 1)
            QTimer::singleShot(kAnchorMoveDelayMs, this, &DownloadedMainWd::moveAnchorBesideMusic);
    }
    QWidget::changeEvent(event);
}
