/*
 * Builds a fixed-size clickable tile and fills it from server data through three setters that can
 * run in any order. The address is only stored, and is checked when the button is clicked. The
 * icon arrives later through a callback, and the id kept from the latest request decides whether
 * that answer is still wanted.
 */
#include "pages/MusicHomeSite.h"

#include "account/GAnalytics.h"
#include "app/Pages.h"
#include "app/UrlHelpers.h"
#include "engine/Search.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MusicHomeSite::MusicHomeSite(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MusicHomeSite"));
    setWindowTitle(QCoreApplication::translate("MusicHomeSite", "HomeSite"));
    setFixedSize(95, 81);
    // The selector matches the button below by its object name, not the tile itself, so renaming
    // the button drops this rule.
    setStyleSheet(QStringLiteral("QWidget#homeSite\n{\nborder: 1px solid rgba(197,197,197,1);\nborder-radius:4px;\n}"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(3, 0, 3, 0);

    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("homeSite"));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("QPushButton\n{\nborder:0;\n}"));
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_button);

    // The labels sit inside the button; a plain QLabel leaves mouse presses unhandled, so they
    // reach the button. Their heights, 40 + 2 + 32 = 74, fit the tile's 81.
    auto *inner = new QVBoxLayout(m_button);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel(m_button);
    m_icon->setObjectName(QStringLiteral("homeSiteIcon"));
    m_icon->setFixedSize(40, 40);
    // Pictures of other sizes are stretched to 40 by 40, without keeping their proportions.
    m_icon->setScaledContents(true);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setStyleSheet(QStringLiteral("border-radius: 20px;"));
    inner->addWidget(m_icon, 0, Qt::AlignHCenter);
    inner->addItem(new QSpacerItem(20, 2, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_title = new QLabel(m_button);
    m_title->setObjectName(QStringLiteral("homeSiteTitle"));
    m_title->setFixedHeight(32);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(
        QStringLiteral("font-size: 12px;\nfont-weight:460;\n\ncolor: #6B6B6B;\nbackground-color:none;"));
    m_title->setText(QCoreApplication::translate("MusicHomeSite", "Title"));
    inner->addWidget(m_title);

    connect(m_button, &QPushButton::clicked, this, &MusicHomeSite::onBtnClicked);
}

MusicHomeSite::~MusicHomeSite() = default;

void MusicHomeSite::setName(QString name)
{
    m_title->setText(name);
}

void MusicHomeSite::setUrl(QString url)
{
    m_url = url;
}

void MusicHomeSite::setIcon(QString iconUrl)
{
    m_icon->setPixmap(QPixmap(QStringLiteral(":/image/home_page_default_site_icon.png")));
    // Answered to this tile alone, by id.
    m_imageId = Search::instance()->requestImage(iconUrl, this, [this](int id, const QImage &image, const QString &) {
        onUpdateImage(id, image);
    });
    // The label owns its effect, and setting a new one deletes the last, so repeated calls do not
    // pile up shadows.
    auto *shadow = new QGraphicsDropShadowEffect(m_icon);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    m_icon->setGraphicsEffect(shadow);
}

void MusicHomeSite::onBtnClicked()
{
    // The address comes from the server: only web addresses reach the pane.
    if (!isWebAddress(m_url)) {
        qDebug() << "[MusicHomeSite] ignored a site address that is not http or https";
        return;
    }
    Pages::instance()->browseUrl(m_url, false);
    GAnalytics::instance()->sendEvent(QStringLiteral("sites_click"));
}

void MusicHomeSite::onUpdateImage(int callbackId, QImage img)
{
    // After a second setIcon, a late answer to the first is dropped: with ids 7 then 8, only 8
    // passes. The negative test keeps an id of -1 from matching the initial value.
    if (callbackId != m_imageId || m_imageId < 0)
        return;
    m_icon->setPixmap(QPixmap::fromImage(img));
}
