/*
 * Turns each click in a row menu into one signal and leaves the work to whoever is connected. The
 * three setters show or hide buttons and fix the menu's height. Every click handler takes the same
 * path: finish(), its own signal, then close().
 */
#include "pages/downloaded/DownloadedMenu.h"

#include "ui_DownloadedMenu.h"

DownloadedMenu::DownloadedMenu(QWidget *parent)
    : RowMenu(parent)
    , m_ui(new Ui::DownloadedMenu)
{
    setTitleHeight(0);
    setTitleVisible(false);
    // The form is built into the base class's frame, which gets its size before fitToMainFrame()
    // runs.
    m_ui->setupUi(baseMainFrame);
    baseMainFrame->resize(192, 283);
    fitToMainFrame();
    setBorderRadius(6);
    setFocus();

    connect(m_ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &DownloadedMenu::onPlayClicked);
    connect(m_ui->downloadedMenuAddPlaylistBtn, &QPushButton::clicked, this, &DownloadedMenu::onAddPlaylistClicked);
    connect(m_ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this,
            &DownloadedMenu::onFileLocationClicked);
    connect(m_ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkClicked);
    connect(m_ui->downloadedMenuCopyLinkBtn, &QPushButton::clicked, this, &DownloadedMenu::onCopyLinkClicked);
    connect(m_ui->downloadedMenuMRQBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkMrqClicked);
    connect(m_ui->downloadedMenuCopyLrcBtn, &QPushButton::clicked, this, &DownloadedMenu::onOpenLinkLrcClicked);
    connect(m_ui->downloadedMenuDeleteBtn, &QPushButton::clicked, this, &DownloadedMenu::onDeleteClicked);
}

DownloadedMenu::~DownloadedMenu()
{
    delete m_ui;
}

// This, setAddPlaylistVisible and setToolLinksVisible each fix the whole height anew, so the last
// one called decides it.
void DownloadedMenu::setPlayVisible(bool visible)
{
    m_ui->downloadedMenuPlayBtn->setVisible(visible);
    setFixedHeight(246 - 2 * droppedShadowMargin());
}

void DownloadedMenu::setAddPlaylistVisible(bool visible)
{
    m_ui->downloadedMenuAddPlaylistBtn->setVisible(visible);
    setFixedHeight(246 - 2 * droppedShadowMargin());
}

void DownloadedMenu::setToolLinksVisible(bool visible)
{
    m_ui->downloadedMenuMRQBtn->setVisible(visible);
    m_ui->downloadedMenuCopyLrcBtn->setVisible(visible);
    // With a shadow margin of 10, for example, this gives 260 with the two buttons and 240
    // without.
    setFixedHeight((visible ? 280 : 260) - 2 * droppedShadowMargin());
}

void DownloadedMenu::onPlayClicked()
{
    finish();
    // A directly connected slot runs to its end before close() is called on this object, so it
    // must not delete the menu outright; deleteLater() leaves it alive for that call.
    emit sPlay();
    close();
}

void DownloadedMenu::onAddPlaylistClicked()
{
    finish();
    emit sAddPlaylist();
    close();
}

void DownloadedMenu::onFileLocationClicked()
{
    finish();
    emit sFileLocation();
    close();
}

void DownloadedMenu::onOpenLinkClicked()
{
    finish();
    emit sOpenLink();
    close();
}

void DownloadedMenu::onCopyLinkClicked()
{
    finish();
    emit sCopyLink();
    close();
}

void DownloadedMenu::onOpenLinkMrqClicked()
{
    finish();
    emit sOpenLinkMRQ();
    close();
}

void DownloadedMenu::onOpenLinkLrcClicked()
{
    finish();
    emit sOpenLinkLrc();
    close();
}

void DownloadedMenu::onDeleteClicked()
{
    finish();
    emit sDelete();
    close();
}
