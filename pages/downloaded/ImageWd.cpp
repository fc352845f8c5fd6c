/*
 * Configures the shared list page for images: the constructor fills a Profile and a Parts from the
 * form, and LibraryListPage does the rest through setUpPage().
 */
#include "pages/downloaded/ImageWd.h"

#include "ui_ImageWd.h"

ImageWd::ImageWd(QWidget *parent)
    : LibraryListPage(parent)
    , m_ui(new Ui::image_wdClass)
{
    m_ui->setupUi(this);
    Profile profile;
    profile.windowSize = 10;
    profile.boundedWindow = true;
    profile.slot = 2;
    profile.countKind = 8;
    // Limits the page to images; the row fill further down has to suit the same kind.
    profile.acceptedKinds = MEDIA_IMAGE;
    profile.openFolderKind = 8;
    profile.rowFill = Profile::RowFill::Image;
    profile.connectAddPlaylist = false;
    profile.audioToPlayQueue = false;
    profile.retranslateToolTips = false;
    Parts parts;
    parts.pageList = m_ui->image_tab;
    parts.searchList = m_ui->image_search_tab;
    parts.stack = m_ui->stackedWidget;
    parts.searchEdit = m_ui->image_searchEdit;
    parts.searchBtn = m_ui->image_searchBtn;
    parts.clearSearchBtn = m_ui->image_clearSearchBtn;
    parts.emptyallBtn = m_ui->image_emptyallBtn;
    parts.emptyallHidden = m_ui->image_emptyallBtn;
    parts.openfolderBtn = m_ui->image_openfolderBtn;
    parts.toolBar = m_ui->widget;
    parts.content = m_ui->widget_2;
    // Needs the finished profile and the widgets created by setupUi(), so it stays the last step.
    setUpPage(profile, parts);
}

ImageWd::~ImageWd()
{
    delete m_ui;
}

void ImageWd::onVideoCountChange()
{
    updateCount();
}

void ImageWd::retranslateForm()
{
    m_ui->retranslateUi(this);
}
