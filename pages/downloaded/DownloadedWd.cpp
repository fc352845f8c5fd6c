/*
 * Configures the shared list page for the whole library and forwards its hooks. The constructor
 * describes the page in a Profile, points Parts at the form's widgets and gives both to
 * setUpPage(); the remaining methods pass calls on to LibraryListPage or to the form.
 */
#include "pages/downloaded/DownloadedWd.h"

#include "ui_DownloadedWd.h"

#include <QEvent>

DownloadedWd::DownloadedWd(QWidget *parent)
    : LibraryListPage(parent)
    , m_ui(new Ui::DownloadedWd)
{
    m_ui->setupUi(this);
    Profile profile;
    profile.windowSize = 20;
    profile.slot = 0;
    profile.countKind = 0;
    profile.openFolderKind = 16;
    profile.markOwnEntries = true;
    profile.repeatBookkeeping = true;
    profile.followsPlayer = true;
    profile.countOnConstruction = true;
    Parts parts;
    parts.pageList = m_ui->downloaded_tab;
    parts.searchList = m_ui->downloaded_search_tab;
    parts.stack = m_ui->stackedWidget;
    parts.searchEdit = m_ui->downloaded_searchEdit;
    parts.searchBtn = m_ui->downloaded_searchBtn;
    parts.clearSearchBtn = m_ui->downloaded_clearSearchBtn;
    parts.emptyallBtn = m_ui->downloaded_emptyallBtn;
    parts.emptyallHidden = m_ui->downloaded_emptyallBtn;
    parts.openfolderBtn = m_ui->downloaded_openfolderBtn;
    parts.toolBar = m_ui->widget;
    parts.content = m_ui->widget_2;
    // Has to come last: Parts holds pointers that exist only after setupUi(), and the profile must
    // be complete by then.
    setUpPage(profile, parts);
}

DownloadedWd::~DownloadedWd()
{
    delete m_ui;
}

void DownloadedWd::checkInvalidFiles()
{
    startInvalidFileWalk();
}

void DownloadedWd::updateDownloadedCount()
{
    updateCount();
}

// Turns the count the base class reports into this page's own signal, so listeners need not know
// the base.
void DownloadedWd::countReported(int count)
{
    emit sDownloadedCountChange(count);
}

void DownloadedWd::retranslateForm()
{
    m_ui->retranslateUi(this);
}

void DownloadedWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refreshLanguage();
    LibraryListPage::changeEvent(event);
}

void DownloadedWd::languageChanged()
{
    // The language change event follows and does the rest.
    retranslateForm();
}
