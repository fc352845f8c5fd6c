/*
 * Turns the filter part of a search reply into clickable chips. The constructor gives the chips
 * fixed English labels; setFilters then walks the reply's data.fit array and updateFilterItem
 * finds the chip with the same label and sets its state and path. A click comes back through
 * onFilterClicked, which hides the pop-up and starts the filtered search.
 */
#include "search/filterWd.h"

#include "ui_filterWd.h"

#include "app/JsonHelpers.h"
#include "engine/Search.h"
#include "engine/SiteType.h"
#include "search/filterItemBtn.h"
#include "widgets/WindowLook.h"

#include <QGraphicsDropShadowEffect>
#include <QJsonArray>

filterWd::filterWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::filterWdClass)
{
    m_ui->setupUi(this);
    // No window-type flag: the pop-up stays a child inside the search page.
    setWindowFlags(Qt::FramelessWindowHint);
    WindowLook::setTranslucent(this);

    // Plain texts: they are matched character for character with the labels
    // of the reply, so they are not translated.
    const QList<QPair<filterItemBtn *, const char *>> chips = {
        {m_ui->hdBtn, "HD"},
        {m_ui->_4kBtn, "4K"},
        {m_ui->subtitlesBtn, "Subtitles/CC"},
        {m_ui->liveBtn, "Live"},
        {m_ui->todayBtn, "Today"},
        {m_ui->weekBtn, "This week"},
        {m_ui->monthBtn, "This month"},
        {m_ui->yearBtn, "This year"},
        {m_ui->_4Minuts, "Under 4 minutes"},
        {m_ui->_4_20Minuts, "4 - 20 minutes"},
        {m_ui->over20Minuts, "Over 20 minutes"},
    };
    // The label must be set before any reply is read: updateFilterItem finds a chip by its text
    // alone.
    for (const auto &pair : chips) {
        m_chips.append(pair.first);
        pair.first->setText(QString::fromLatin1(pair.second));
        connect(pair.first, &filterItemBtn::sClicked, this, &filterWd::onFilterClicked);
    }

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

filterWd::~filterWd() = default;

bool filterWd::isSafeFilterPath(const QString &path)
{
    // "/results?x=1" passes; "results", "//host/x" and "/\host" fail, the last because many URL
    // parsers read a backslash as a slash. An empty path fails too, which is why updateFilterItem
    // tests for that first.
    return path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//"))
        && !path.startsWith(QLatin1String("/\\"));
}

void filterWd::setFilters(const QString &replyText)
{
    // Kept before any check, so filters() returns the text even when it holds no filter list; the
    // chips then stay as they were.
    m_reply = replyText;
    const QJsonObject reply = jsonObjectFromString(replyText);
    if (!reply.contains(QLatin1String("data")))
        return;
    const QJsonObject data = reply.value(QLatin1String("data")).toObject();
    if (!data.contains(QLatin1String("fit")))
        return;
    const QJsonArray fit = data.value(QLatin1String("fit")).toArray();
    for (const QJsonValue &item : fit)
        updateFilterItem(item.toObject());
}

void filterWd::updateFilterItem(const QJsonObject &item)
{
    const QString label = item.value(QLatin1String("label")).toObject().value(QLatin1String("simpleText")).toString();
    for (filterItemBtn *chip : qAsConst(m_chips)) {
        // Labels without a chip fall through the loop and change nothing.
        if (chip->text() != label)
            continue;
        const QString statusText = item.value(QLatin1String("status")).toString();
        if (statusText == QLatin1String("FILTER_STATUS_DISABLED")) {
            // Returns before the path is read, so a disabled chip keeps the path it had.
            chip->setStatus(2);
            return;
        }
        const QString url = item.value(QLatin1String("navigationEndpoint"))
                                .toObject()
                                .value(QLatin1String("commandMetadata"))
                                .toObject()
                                .value(QLatin1String("webCommandMetadata"))
                                .toObject()
                                .value(QLatin1String("url"))
                                .toString();
        // The worker appends the path to the site address; anything but a
        // plain absolute path could send the search to another host.
        if (!url.isEmpty() && !isSafeFilterPath(url)) {
            chip->setStatus(2);
            return;
        }
        // The path test has to come before this line, since status 2 can't be undone. A missing or
        // unknown status text gives 1, the normal look; an empty path is stored as it is.
        chip->setStatus(statusText == QLatin1String("FILTER_STATUS_SELECTED") ? 0 : 1);
        chip->setUrl(url);
        return;
    }
}

void filterWd::onFilterClicked(const QString &url)
{
    hide();
    Search::instance()->searchWithFilter(SiteYouTube, url);
}

void filterWd::focusOutEvent(QFocusEvent *event)
{
    hide();
    QWidget::focusOutEvent(event);
}

void filterWd::enterEvent(QEvent *event)
{
    setVisible(true);
    QWidget::enterEvent(event);
}

void filterWd::leaveEvent(QEvent *event)
{
    // Qt sends no leave event to a parent when the pointer moves onto its child, so passing from
    // chip to chip keeps the pop-up open.
    hide();
    QWidget::leaveEvent(event);
}
