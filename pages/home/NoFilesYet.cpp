/*
 * Shows a centred title and a hint with one link, for a page that has nothing to list. The hint is
 * empty until setHomeLink or setDownloadedLink fills it, and each replaces the other's text. The
 * href words "home" and "downloaded" tie those texts to onLinkActivated, which opens the page, so
 * they must change together and stay untranslated.
 */
#include "pages/home/NoFilesYet.h"

#include "app/Pages.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr char kAccent[] = "rgba(83, 251, 213, 1)";
} // namespace

NoFilesYet::NoFilesYet(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NoFilesYet"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    // One part of the free height goes above the texts and two below, so they sit higher than the
    // middle.
    layout->addStretch(1);
    m_title = new QLabel(tr("No files yet"), this);
    m_title->setObjectName(QStringLiteral("noFilesTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600; color: #101417;"));
    m_link = new QLabel(this);
    m_link->setObjectName(QStringLiteral("noFilesLink"));
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setWordWrap(true);
    m_link->setTextFormat(Qt::RichText);
    m_link->setStyleSheet(QStringLiteral("font-size: 14px; color: #9C9C9C;"));
    layout->addWidget(m_title);
    layout->addWidget(m_link);
    layout->addStretch(2);
    connect(m_link, &QLabel::linkActivated, this, &NoFilesYet::onLinkActivated);
}

void NoFilesYet::setHomeLink()
{
    // The sentence is joined from translated pieces, so the spaces around the link belong to the
    // translations.
    m_link->setText(tr("Please try to search keywords or paste URL from ")
                    + QStringLiteral("<a href=\"home\" style=\"color:%1; text-decoration:underline;\">%2</a>")
                          .arg(QLatin1String(kAccent), tr("Home"))
                    + tr(" to download files."));
}

void NoFilesYet::setDownloadedLink()
{
    m_link->setText(tr("If you can't find the downloaded file, you can check on ")
                    + QStringLiteral("<a href=\"downloaded\" style=\"color:%1; font-size:16px; "
                                     "text-decoration:underline;\">%2</a>")
                          .arg(QLatin1String(kAccent), tr("Downloaded"))
                    + QStringLiteral("."));
}

QString NoFilesYet::linkText() const
{
    return m_link->text();
}

void NoFilesYet::onLinkActivated(const QString &link)
{
    // QLabel does not open links itself by default but emits linkActivated; an unknown word does
    // nothing.
    if (link == QLatin1String("home"))
        Pages::instance()->gotoHome();
    else if (link == QLatin1String("downloaded"))
        Pages::instance()->gotoDownloaded();
}
