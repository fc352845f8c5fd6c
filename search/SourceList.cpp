/*
 * Builds the pop-up with one row per site and turns a click into a site key. A row's button calls
 * its slot, which hands the key to useSource, and that emits sUseSource before any analytics
 * event. Clicking does not move the check mark: that changes only through setCurrentSource, which
 * emits nothing and so can be called in answer to the signal without a loop. The flag
 * m_mouseInside, kept by the enter and leave events, decides whether sSearchTitleLeave closes the
 * list.
 */
#include "search/SourceList.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The brand key written into the list: the "zelbo" build lists fewer sites.
const char kBrandKey[] = "velkora";
} // namespace

SourceList::SourceList(QWidget *parent)
    : QFrame(parent)
{
    // The style sheet's QFrame#SourceList selector needs this exact name. A plain QFrame selector
    // would also match the labels, since QLabel derives from QFrame.
    setObjectName(QStringLiteral("SourceList"));
    resize(144, 194);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(0, 81);
    setStyleSheet(QStringLiteral("QFrame#SourceList\n{\nbackground:#fff;\nborder-radius: 6px;\n}\nQLabel\n{\n  "
                                 "font-size: 14px;\n  font-family: \"Open Sans Semibold\";\n  \n  color: #6B6B6B;\n}"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);

    // Indexes 0..4 as setCurrentSource takes them; the rows stand in screen
    // order YouTube, YouTube Music, Jamendo, 4Shared, SoundCloud.
    m_rows.resize(5);
    m_rows[0] = addRow("youtubeBtn", "youtubeBtnCheckbox", "youtubeBtnText", tr("YouTube"), 90);
    m_rows[4] = addRow("youtubeMusicBtn", "ytbMusicBtnCheckbox", "ytbMusicBtnText", tr("YouTubeMusic"), 120);
    m_rows[1] = addRow("jamendoBtn", "jamendoBtnCheckbox", "jamendoBtnText", tr("Jamendo"), 90);
    m_rows[2] = addRow("fourSharedBtn", "fourSharedBtnCheckbox", "fourSharedBtnText", tr("4Shared"), 90);
    m_rows[3] = addRow("soundCloudBtn", "soundCloudBtnCheckbox", "soundCloudBtnText", tr("SoundCloud"), 90);
    for (int index : {0, 4, 1, 2, 3})
        layout->addWidget(m_rows[index].button);

    // Hiding the rows instead of leaving them out keeps the indexes stable: SoundCloud stays 3 and
    // YouTube Music stays 4 in either build. The layout gives hidden rows no space.
    if (QLatin1String(kBrandKey) == QLatin1String("zelbo")) {
        m_rows[1].button->hide();
        m_rows[2].button->hide();
    }
    // Marks YouTube at the start without announcing it, as no sUseSource goes out from here.
    setCurrentSource(0);
    connect(m_rows[0].button, &QPushButton::clicked, this, &SourceList::onYoutubeBtnClicked);
    connect(m_rows[4].button, &QPushButton::clicked, this, &SourceList::onYoutubeMusicBtnClicked);
    connect(m_rows[1].button, &QPushButton::clicked, this, &SourceList::onJamendoBtnClicked);
    connect(m_rows[2].button, &QPushButton::clicked, this, &SourceList::onFourSharedBtnClicked);
    connect(m_rows[3].button, &QPushButton::clicked, this, &SourceList::onSoundCloudBtnClicked);
    connect(this, &SourceList::sSearchTitleLeave, this, &SourceList::onSearchTitleLeave);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

// The two labels are children of the button at fixed positions, outside any layout, so the caller
// passes a text width that suits the label. Plain labels ignore mouse presses, which therefore
// reach the button beneath.
SourceList::Row SourceList::addRow(const char *button, const char *check, const char *text, const QString &label,
                                   int textWidth)
{
    Row row;
    row.button = new QPushButton(this);
    row.button->setObjectName(QLatin1String(button));
    row.button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    row.button->setMinimumSize(144, 35);
    row.button->setCursor(Qt::PointingHandCursor);
    // A row that took the focus from the list on a press would trigger focusOutEvent, which hides
    // the list before the click is complete.
    row.button->setFocusPolicy(Qt::NoFocus);
    row.button->setStyleSheet(QStringLiteral("border: 0;"));
    row.check = new QLabel(row.button);
    row.check->setObjectName(QLatin1String(check));
    row.check->setGeometry(17, 9, 16, 16);
    row.check->setScaledContents(true);
    row.check->setPixmap(QPixmap(QStringLiteral(":/image/checkable@2x.png")));
    row.text = new QLabel(row.button);
    row.text->setObjectName(QLatin1String(text));
    row.text->setGeometry(44, 0, textWidth, 34);
    row.text->setMinimumWidth(textWidth);
    row.text->setText(label);
    return row;
}

// Unmarks every row first, so at most one stays marked whatever was marked before.
void SourceList::setCurrentSource(int index)
{
    for (const Row &row : qAsConst(m_rows)) {
        row.check->setPixmap(QPixmap(QStringLiteral(":/image/checkable@2x.png")));
        row.text->setStyleSheet(QStringLiteral("color: #6B6B6B;"));
    }
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index].check->setPixmap(QPixmap(QStringLiteral(":/image/checked@2x.png")));
    m_rows[index].text->setStyleSheet(QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText()));
}

// An empty analyticsValue means that the choice is announced but not counted.
void SourceList::useSource(const QString &key, const QString &analyticsValue)
{
    emit sUseSource(key);
    if (!analyticsValue.isEmpty())
        GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_source"),
                                          QStringLiteral("search_type"), analyticsValue);
}

void SourceList::onYoutubeBtnClicked()
{
    useSource(QStringLiteral("youtube"), QStringLiteral("youtube"));
}

void SourceList::onJamendoBtnClicked()
{
    useSource(QStringLiteral("jamendo"), QStringLiteral("jamendo"));
}

// The key and the analytics value are spelled differently here, so neither can be derived from the
// other.
void SourceList::onFourSharedBtnClicked()
{
    useSource(QStringLiteral("fourshared"), QStringLiteral("4shared"));
}

void SourceList::onSoundCloudBtnClicked()
{
    useSource(QStringLiteral("soundcloud"), QStringLiteral("soundcloud"));
}

void SourceList::onYoutubeMusicBtnClicked()
{
    useSource(QStringLiteral("youtubeMusic"), QString());
}

// When the pointer has moved from the title onto the list, enterEvent has set the flag and the
// list stays open.
void SourceList::onSearchTitleLeave()
{
    if (!m_mouseInside)
        hide();
}

void SourceList::focusOutEvent(QFocusEvent *event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void SourceList::enterEvent(QEvent *event)
{
    m_mouseInside = true;
    show();
    QFrame::enterEvent(event);
}

// Qt sends no leave event when the pointer moves onto a child, so passing over the rows does not
// close the list.
void SourceList::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    hide();
    QFrame::leaveEvent(event);
}
