/*
 * Configures the shared list page for videos: a profile of settings and a table of the form's
 * widgets go to setUpPage, and the base does the rest. The count slot and the translation hook
 * only forward.
 */
#include "pages/downloaded/VideoWd.h"

#include "ui_VideoWd.h"

VideoWd::VideoWd(QWidget *parent)
    : LibraryListPage(parent)
    , m_ui(new Ui::VideoWd)
{
    m_ui->setupUi(this);
    Profile profile;
    profile.windowSize = 15;
    profile.boundedWindow = true;
    profile.slot = 2;
    profile.countKind = 2;
    profile.acceptedKinds = MEDIA_VIDEO;
    profile.openFolderKind = 2;
    profile.rowFill = Profile::RowFill::Video;
    profile.connectAddPlaylist = false;
    profile.audioToPlayQueue = false;
    profile.retranslateToolTips = true;
    Parts parts;
    parts.pageList = m_ui->video_tab;
    parts.searchList = m_ui->video_search_tab;
    parts.stack = m_ui->stackedWidget;
    parts.searchEdit = m_ui->video_searchEdit;
    parts.searchBtn = m_ui->video_searchBtn;
    parts.clearSearchBtn = m_ui->video_clearSearchBtn;
    parts.emptyallBtn = m_ui->video_emptyallBtn;
    // The same button fills two parts, the one to click and the one to hide.
    parts.emptyallHidden = m_ui->video_emptyallBtn;
    parts.openfolderBtn = m_ui->video_openfolderBtn;
    parts.toolBar = m_ui->widget;
    parts.content = m_ui->widget_2;
    // Comes last, since it takes the finished profile and pointers that are valid only after
    // setupUi.
    setUpPage(profile, parts);
}

VideoWd::~VideoWd()
{
    delete m_ui;
}

void VideoWd::onVideoCountChange()
{
    updateCount();
}

void VideoWd::retranslateForm()
{
    m_ui->retranslateUi(this);
}
