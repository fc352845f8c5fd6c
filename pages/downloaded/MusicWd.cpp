/*
 * Sets up the audio page on top of LibraryListPage: the constructor builds the form, describes the
 * page in a Profile, hands its widgets over in Parts and lets setUpPage take it from there. What
 * remains here is the Play All button, with its colours, width and action, and the anchor point
 * beside the folder button.
 */
#include "pages/downloaded/MusicWd.h"

#include "app/AppColor.h"
#include "app/TextHelpers.h"
#include "store/Playlist.h"
#include "ui_MusicWd.h"

namespace {


} // namespace

MusicWd::MusicWd(QWidget *parent)
    : LibraryListPage(parent)
    , m_ui(new Ui::MusicWd)
{
    // The form must exist first, since Parts below copies its widget pointers.
    m_ui->setupUi(this);
    Profile profile;
    profile.windowSize = 15;
    profile.boundedWindow = true;
    profile.slot = 1;
    profile.countKind = 1;
    profile.acceptedKinds = MEDIA_AUDIO;
    profile.openFolderKind = 1;
    profile.notNewKind = MEDIA_AUDIO;
    profile.followsPlayer = true;
    profile.keepBall = true;
    Parts parts;
    parts.pageList = m_ui->music_tab;
    parts.searchList = m_ui->music_search_tab;
    parts.stack = m_ui->stackedWidget;
    parts.searchEdit = m_ui->music_searchEdit;
    parts.searchBtn = m_ui->music_searchBtn;
    parts.clearSearchBtn = m_ui->music_clearSearchBtn;
    parts.emptyallBtn = m_ui->music_emptyallBtn;
    parts.emptyallHidden = m_ui->emptyallWidget;
    parts.openfolderBtn = m_ui->music_openfolderBtn;
    parts.toolBar = m_ui->topbar;
    parts.content = m_ui->listwidget;
    setUpPage(profile, parts);
    // Appended to the sheet already set, so the form's own rules stay. The arguments fill the
    // placeholders by number, not by place in the text: %3, the text colour, stands before %2, the
    // hover background.
    setStyleSheet(styleSheet()
                  + QStringLiteral("QPushButton#music_playallBtn {background:%1;font-weight:460;font-size:14px; "
                                   "padding-left: 4px; color:%3;}QPushButton#music_playallBtn:hover {background:%2;}"
                                   "QPushButton#music_playallBtn:disabled {background:%4; color:%5;}")
                        .arg(AppColor::accent(), AppColor::accentHover(),
                             AppColor::instance()->appButtonText(), AppColor::instance()->appButtonDisabled(),
                             AppColor::instance()->appButtonDisabledText()));
    connect(m_ui->music_playallBtn, &QPushButton::clicked, this, &MusicWd::onPlayallClicked);
}

MusicWd::~MusicWd()
{
    delete m_ui;
}

QPoint MusicWd::anchorPosition() const
{
    const QWidget *folder = m_ui->openfolderWidget;
    // A folder button at x = 600 and 110 wide gives 734. The point is in the coordinates of that
    // button's parent.
    return QPoint(folder->x() + folder->width() + 24, folder->y());
}

void MusicWd::onPlayallClicked()
{
    // The whole audio library, newest first; the page's lists play no part.
    Playlist::instance()->playAllMusic(1);
}

void MusicWd::onMusicCountChange()
{
    updateCount();
}

void MusicWd::retranslateForm()
{
    m_ui->retranslateUi(this);
}

void MusicWd::afterLanguageChange()
{
    const int w = textPixelWidth(m_ui->music_playallBtn->text(), m_ui->music_playallBtn->font());
    // Measured from the translated caption: a text 60 px wide gets the fixed 96, one 80 px wide
    // gets 120.
    m_ui->music_playallBtn->setFixedWidth(w <= 68 ? 96 : w + 40);
}
