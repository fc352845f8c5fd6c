#include "search/SearchHome.h"

#include "app/AppInfo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int kPictureWidth = 448;
constexpr int kPictureHeight = 265;

QLabel *tipLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // Under the picture and as wide as it.
    label->setFixedWidth(kPictureWidth);
    return label;
}

} // namespace

SearchHome::SearchHome(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SearchHome"));
    resize(939, 593);
    setStyleSheet(QStringLiteral("QFrame#SearchHome { background: #FFF; }"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("label"));
    m_picture->setFixedSize(kPictureWidth, kPictureHeight);
    m_picture->setScaledContents(true);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/image/search_tip.png")));
    m_tip1 = tipLabel(this, "label_tip1");
    m_tip2 = tipLabel(this, "label_tip2");

    // The picture with its two lines under it, in the middle of the page
    // and a little above its centre, whatever the page's size and however
    // many lines a language takes.
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(0);
    layout->addStretch(2);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(m_tip1, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(m_tip2, 0, Qt::AlignHCenter);
    layout->addStretch(3);

    retranslateUi();
    applyBrandTexts();
    fitLines();
}

void SearchHome::fitLines()
{
    // A centred line in a column keeps the height of its first line: each
    // takes the height its wrapped text needs.
    for (QLabel *line : {m_tip1, m_tip2}) {
        line->ensurePolished();
        line->setFixedHeight(line->heightForWidth(kPictureWidth));
    }
}

QString SearchHome::pasteButtonText()
{
    // The title bar's button as it reads in the current language: the form
    // of the title bar translates it in its own context.
    return QCoreApplication::translate("MainTitleWd", "Paste URL");
}

void SearchHome::retranslateUi()
{
    m_tip1->setText(tr("Search by song, artist, album, and lyrics."));
    m_tip2->setText(tr("Copy a music or video link, and click \"%1\" to download.").arg(pasteButtonText()));
}

void SearchHome::applyBrandTexts()
{
    const QString name = AppInfo::instance()->appName();
    const QString button = pasteButtonText();
    const auto is = [&name](const char *brand) { return name == QLatin1String(brand); };
    if (is("Wexalo")) {
        m_tip1->setText(tr("Search by username, hashtag, or any term related to the topic you are interested in."));
        m_tip2->setText(tr("Copy a TikTok URL, and click \"%1\" to download.").arg(button));
    } else if (is("Corlimo") || is("HeskelPlinth")) {
        m_tip1->setText(tr("Search for any video you want to download."));
        m_tip2->setText(tr("Copy a video or music link, and click \"%1\" to download.").arg(button));
    } else if (is("Nimbrel")) {
        m_tip1->setText(tr("Search for any video you want to download."));
        m_tip2->setText(tr("Copy a video link, and click \"%1\" to download.").arg(button));
    } else if (is("Tesmaro") || is("Brantoli") || is("HeskelDrune") || is("Faltrine")) {
        m_tip1->setText(tr("Search by song, artist, album, and lyrics."));
        m_tip2->setText(tr("Copy a video or music link, and click \"%1\" to download.").arg(button));
    } else {
        m_tip1->setText(tr("Search for any content you want to download."));
        m_tip2->setText(tr("Copy a music or video link, and click \"%1\" to download.").arg(button));
    }
}

void SearchHome::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        applyBrandTexts();
        fitLines();
        return;
    }
    QFrame::changeEvent(event);
}
