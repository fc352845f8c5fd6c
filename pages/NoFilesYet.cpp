#include "pages/NoFilesYet.h"

#include "app/Pages.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const char kAccent[] = "rgba(83, 251, 213, 1)";

} // namespace

NoFilesYet::NoFilesYet(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_link(new QLabel(this))
{
    setObjectName(QStringLiteral("NoFilesYet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_title->setObjectName(QStringLiteral("noFilesTitle"));
    m_title->setText(tr("No files yet"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600; color: #333333;"));
    m_link->setObjectName(QStringLiteral("noFilesLink"));
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setTextFormat(Qt::RichText);
    m_link->setStyleSheet(QStringLiteral("font-size: 14px; color: #797979;"));
    layout->addWidget(m_title);
    layout->addWidget(m_link);
    connect(m_link, &QLabel::linkActivated, this, &NoFilesYet::onLinkActivated);
}

void NoFilesYet::setHomeLink()
{
    m_link->setText(tr("Please try to search keywords or paste URL from ")
                    + QStringLiteral("<a href=\"home\" style=\"color: %1; text-decoration: underline;\">%2</a>")
                          .arg(QLatin1String(kAccent), tr("Home").toHtmlEscaped())
                    + tr(" to download files."));
    adjustSize();
}

void NoFilesYet::setDownloadedLink()
{
    m_link->setText(tr("If you can't find the downloaded file, you can check on ")
                    + QStringLiteral("<a href=\"downloaded\" style=\"color: %1; font-size: 16px; "
                                     "text-decoration: underline;\">%2</a>")
                          .arg(QLatin1String(kAccent), tr("Downloaded").toHtmlEscaped())
                    + QStringLiteral("."));
    adjustSize();
}

void NoFilesYet::onLinkActivated(const QString &link)
{
    if (link == QLatin1String("home"))
        Pages::instance()->gotoHome();
    else if (link == QLatin1String("downloaded"))
        Pages::instance()->gotoDownloaded();
}
