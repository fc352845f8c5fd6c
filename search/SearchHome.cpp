#include "search/SearchHome.h"

#include "app/AppInfo.h"
#include "app/LinkTranslatorManage.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace {

QLabel *tipLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #000000;"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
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
    m_picture->setGeometry(10, 10, 448, 265);
    m_picture->setFixedSize(448, 265);
    m_picture->setScaledContents(true);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/image/search_tip.png")));
    m_tip1 = tipLabel(this, "label_tip1", QRect(50, 250, 308, 111));
    m_tip2 = tipLabel(this, "label_tip2", QRect(450, 210, 371, 121));
    retranslateUi();
    applyBrandTexts();
    applyLanguagePosition();
}

void SearchHome::retranslateUi()
{
    m_tip1->setText(tr("Search by song, artist, album, and lyrics."));
    m_tip2->setText(tr("Copy a music or video link, and click \"+ Paste URL\" to download."));
}

void SearchHome::applyBrandTexts()
{
    const QString name = AppInfo::instance()->appName();
    const auto is = [&name](const char *brand) { return name == QLatin1String(brand); };
    if (is("Wexalo")) {
        m_tip1->setText(tr("Search by username, hashtag, or any term related to the topic you are interested in."));
        m_tip2->setText(tr("Copy a TikTok URL, and click \"+ Paste\" to download."));
    } else if (is("Corlimo") || is("HeskelPlinth")) {
        m_tip1->setText(tr("Search for any video you want to download."));
        m_tip2->setText(tr("Copy a video or music link, and click \"+ Paste URL\" to download."));
    } else if (is("Nimbrel")) {
        m_tip1->setText(tr("Search for any video you want to download."));
        m_tip2->setText(tr("Copy a video link, and click \"+ Paste URL\" to download."));
    } else if (is("Tesmaro") || is("Brantoli") || is("HeskelDrune") || is("Faltrine")) {
        m_tip1->setText(tr("Search by song, artist, album, and lyrics."));
        m_tip2->setText(tr("Copy a video or music link, and click \"+ Paste URL\" to download."));
    } else {
        m_tip1->setText(tr("Search for any content you want to download."));
        m_tip2->setText(tr("Copy a music or video link, and click \"+ Paste URL\" to download."));
    }
}

void SearchHome::applyLanguagePosition()
{
    // Chinese lines sit a little lower beside the picture.
    const QString lang = LinkTranslatorManage::instance()->currentLanguage();
    const bool chinese = lang == QLatin1String("zh-cn") || lang == QLatin1String("zh-tw");
    m_tip2->move(450, chinese ? 215 : 210);
}

void SearchHome::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        applyBrandTexts();
        applyLanguagePosition();
        return;
    }
    QFrame::changeEvent(event);
}
