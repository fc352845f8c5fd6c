/*
 * Builds a three-entry context menu in code and reports the choice by signal. The caller first
 * says whether the End entry applies, which also fixes the menu's size, and then places and shows
 * it. The menu holds the focus itself so that losing it can serve as the dismissal.
 */
#include "pages/downloading/DownloadingMenu.h"

#include "app/TextHelpers.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Makes one entry of the menu. The object name matters: the style sheet in the constructor picks
// out two of the entries by it.
QPushButton *menuItem(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setMinimumHeight(35);
    button->setMaximumHeight(47);
    button->setCursor(Qt::PointingHandCursor);
    // The focus stays on the menu, so a click does not count as focus loss.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

DownloadingMenu::DownloadingMenu(QWidget *parent)
    : BaseDialog(parent, true)
{
    setTitleHeight(0);
    setTitleVisible(false);

    // Only a starting size; setEndDownloadVisible sets the one the menu is shown with.
    baseMainFrame->resize(200, 141);
    baseMainFrame->setMinimumWidth(200);
    baseMainFrame->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; border-bottom: 1px solid #ededed; text-align: left; padding-left: 23px; "
        "padding-right: 12px; font-size: 14px; color: #6B6B6B; background: transparent; }"
        "QPushButton:hover { background: #F7F7F7; }"
        "QPushButton#openLinkBtn, QPushButton#download_end_btn { border-bottom: 1px solid rgba(0,0,0,0.05); }"));
    auto *layout = new QVBoxLayout(baseMainFrame);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_endBtn = menuItem(QStringLiteral("download_end_btn"), tr("End Download"), baseMainFrame);
    m_openLinkBtn = menuItem(QStringLiteral("openLinkBtn"), tr("Open Link in Browse"), baseMainFrame);
    m_copyLinkBtn = menuItem(QStringLiteral("copyLinkBtn"), tr("Copy Link"), baseMainFrame);
    layout->addWidget(m_endBtn);
    layout->addWidget(m_openLinkBtn);
    layout->addWidget(m_copyLinkBtn);
    // Takes up the spare height below the entries, so they stay together at the top.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setBorderRadius(6);
    setFocus();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);

    connect(m_copyLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onCopyLinkClicked);
    connect(m_openLinkBtn, &QPushButton::clicked, this, &DownloadingMenu::onOpenLinkClicked);
    connect(m_endBtn, &QPushButton::clicked, this, &DownloadingMenu::onEndBtnClick);
}

void DownloadingMenu::setEndDownloadVisible(bool visible)
{
    m_endBtn->setVisible(visible);
    // The sizes count a shadow band in.
    const int band = 2 * droppedShadowMargin();
    // The height drops from 143 to 96 when the End entry is hidden. The width given here does not
    // last, as setFixedWidth below replaces it.
    resize(186 - band, (visible ? 143 : 96) - band);
    // Only the Open Link text is measured, so it alone decides the width in every language. A text
    // of 80 px gives 180, which is not above 186, so the width is 186; a text of 90 px gives 190
    // and so a width of 200. The shadow band is then taken off.
    const int w = textPixelWidth(m_openLinkBtn->text(), m_openLinkBtn->font());
    // The test adds 100 and the width adds 110, as the menus always did.
    const int width = w + 100 > 186 ? w + 110 : 186;
    setFixedWidth(width - band);
}

void DownloadingMenu::onCopyLinkClicked()
{
    // The signal goes out before close, so a directly connected receiver runs while the menu is
    // still open.
    emit sCopyLink();
    close();
}

void DownloadingMenu::onOpenLinkClicked()
{
    emit sOpenLink();
    close();
}

void DownloadingMenu::onEndBtnClick()
{
    emit sEndClicked();
    close();
}

void DownloadingMenu::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    emit sClose();
    close();
}
