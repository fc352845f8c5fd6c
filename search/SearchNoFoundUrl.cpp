/*
 * Fills a small panel with a title and a rich-text contact line, and picks the title from the
 * stored search type. setSearchType stores the type and calls emptyTextFor, which compares it with
 * the known keys and falls back to the general message for any other value, an empty one included.
 * The type is kept so that the title can be chosen again in the new language after a language
 * change event.
 */
#include "search/SearchNoFoundUrl.h"

#include "app/AppColor.h"
#include "app/Pages.h"
#include "widgets/StdLabel.h"

#include <QEvent>
#include <QLabel>

SearchNoFoundUrl::SearchNoFoundUrl(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SearchNoFoundUrl"));
    m_ui.setupUi(this, 40);
    m_ui.title->setText(tr("No results found"));
    updateContactText();
    connect(m_ui.contact, SIGNAL(sClicked()), this, SLOT(onContactUsClicked()));
    registerLanguageNotify();
}

void SearchNoFoundUrl::updateContactText()
{
    // The accent colour is filled in after tr() has returned, so a translation has to keep the %1
    // marker.
    m_ui.contact->setText(
        tr("<html><head/><body><p>You've entered an invalid URL or the site is not supported. <br/>Please enter "
           "some words to try again or <span style=\"color: %1;\">contact us &gt;</span></p></body></html>")
            .arg(AppColor::instance()->appAccentText()));
}

void SearchNoFoundUrl::retranslateUi()
{
    m_ui.title->setText(tr("No results found"));
}

void SearchNoFoundUrl::languageChanged()
{
    retranslateUi();
    updateContactText();
}

void SearchNoFoundUrl::setSearchType(const QString &type)
{
    m_searchType = type;
    emptyTextFor();
}

void SearchNoFoundUrl::setContactVisible(bool visible)
{
    m_ui.contact->setVisible(visible);
}

void SearchNoFoundUrl::setText(const QString &text)
{
    m_ui.title->setText(text);
}

void SearchNoFoundUrl::emptyTextFor()
{
    const QString &type = m_searchType;
    if (type == QLatin1String("yt_channel_videos") || type == QLatin1String("yt_channel_shorts")
        || type == QLatin1String("yt_channel_streams")) {
        setText(tr("This channel has no videos."));
        setContactVisible(false);
    } else if (type == QLatin1String("tiktok_account_videos")) {
        setText(tr("This user has not published any videos."));
        setContactVisible(false);
    } else if (type == QLatin1String("tiktok_account_liked")) {
        setText(tr("This user's liked videos are private or empty."));
    } else if (type == QLatin1String("tiktok_account_favorites")) {
        setText(tr("This user's favorites are empty."));
    } else {
        setText(tr("No results found"));
    }
}

void SearchNoFoundUrl::onContactUsClicked()
{
    Pages::instance()->gotoHelp();
}

void SearchNoFoundUrl::changeEvent(QEvent *event)
{
    // emptyTextFor has to run after retranslateUi, which resets the title to the general message;
    // in the other order a channel's own title would be lost.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        emptyTextFor();
        return;
    }
    QWidget::changeEvent(event);
}
