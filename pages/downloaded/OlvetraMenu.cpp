/*
 * Lets the user pick one of four tools and reports the choice as a number. Each button has its own
 * slot, and all of them end in choose, which emits the signal and closes the menu.
 */
#include "pages/downloaded/OlvetraMenu.h"

#include "ui_OlvetraMenu.h"

OlvetraMenu::OlvetraMenu(QWidget *parent)
    : RowMenu(parent)
    , m_ui(new Ui::olvetra_menuClass)
{
    setTitleHeight(0);
    setTitleVisible(false);
    m_ui->setupUi(baseMainFrame);
    baseMainFrame->resize(190, 198);
    fitToMainFrame();
    setBorderRadius(6);
    setFocus();

    // The button names do not tell the tool; these connections do: in this order they yield 0, 1,
    // 2 and 3.
    connect(m_ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &OlvetraMenu::onAddConverter);
    connect(m_ui->downloadedMenuAddPlaylistBtn, &QPushButton::clicked, this, &OlvetraMenu::onAddCompressor);
    connect(m_ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this, &OlvetraMenu::onAddTrimmer);
    connect(m_ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this, &OlvetraMenu::onAddMerger);
}

OlvetraMenu::~OlvetraMenu()
{
    delete m_ui;
}

void OlvetraMenu::setMergerVisible(bool visible)
{
    m_ui->downloadedMenuOpenLinkBtn->setVisible(visible);
    // The shadow margin counts on both sides: a margin of 10 gives a height of 136.
    setFixedHeight(156 - 2 * droppedShadowMargin());
}

void OlvetraMenu::onAddConverter()
{
    choose(0);
}

void OlvetraMenu::onAddCompressor()
{
    choose(1);
}

void OlvetraMenu::onAddTrimmer()
{
    choose(2);
}

void OlvetraMenu::onAddMerger()
{
    choose(3);
}

void OlvetraMenu::choose(int tool)
{
    finish();
    emit sAddConverter(tool);
    close();
}
