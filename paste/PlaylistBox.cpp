/*
 * Builds the box that asks whether to take a whole playlist or one clip, and turns the button
 * pressed into the dialog's result. The caller sets the address through setUrl(), which also keeps
 * it for the link's click handler.
 */
#include "paste/PlaylistBox.h"

#include "ui_PlaylistBox.h"

#include "app/AppColor.h"
#include "app/FileHelpers.h"
#include "app/TextHelpers.h"
#include "dialogs/DialogForms.h"

namespace {
// The drag zone reaches past the box, so it drags from any free point.
constexpr int kDragZone = 500;
constexpr int kUrlWidth = 420;
}

PlaylistBox::PlaylistBox(QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::PlaylistBox())
{
    setWindowFlags(windowFlags() | Qt::Popup);
    DialogForms::build(this, m_ui, kDragZone, 16);
    moveToCenter(false);

    // The arguments fill the places by number, not by position: %3, the text colour, stands before
    // %2, the hover background.
    const QString buttonStyle = QStringLiteral("QPushButton { background: %1; border-radius: 8px; font-size: 16px; "
                                               "font-weight: 400; color: %3; padding: 0 15px; }"
                                               "QPushButton:hover { background: %2; }")
                                    .arg(AppColor::accent(),
                                         AppColor::accentHover(), AppColor::instance()->appButtonText());
    // Appended, so that the style the button already has stays in force where these rules don't
    // override it.
    m_ui->showClipBtn->setStyleSheet(m_ui->showClipBtn->styleSheet() + buttonStyle);
    m_ui->showPlaylistBtn->setStyleSheet(m_ui->showPlaylistBtn->styleSheet() + buttonStyle);

    connect(m_ui->showPlaylistBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->showClipBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->urlText, &StdLabel::sClicked, this, &PlaylistBox::onUrlTextClicked);
}

PlaylistBox::~PlaylistBox()
{
    // The form object is no QObject, so no parent deletes it.
    delete m_ui;
}

void PlaylistBox::setUrl(QString url)
{
    if (url.isEmpty()) {
        m_ui->msgText->setText(tr("Some links are individual videos within a playlist. Would yould you like to "
                                  "download the whole playlist or only the clip?"));
    } else {
        // Kept whole, since the label gets a copy cut in the middle to fit kUrlWidth, which would
        // not open.
        m_url = url;
        m_ui->urlText->setText(elideTextMiddle(url, m_ui->urlText->font(), kUrlWidth));
    }
    m_ui->urlText->setVisible(!url.isEmpty());
}

void PlaylistBox::onUrlTextClicked()
{
    // The full address, not the shortened text of the link.
    openUrlInBrowser(m_url);
}
