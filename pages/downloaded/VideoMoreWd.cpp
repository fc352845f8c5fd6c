/*
 * Turns the clicks on four buttons into signals for whoever opened the dialog. Every click handler
 * emits first and closes second, so a directly connected receiver has done its work before the
 * menu goes.
 */
#include "pages/downloaded/VideoMoreWd.h"

#include "ui_VideoMoreWd.h"

VideoMoreWd::VideoMoreWd(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::VideoMoreWd)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    // The dialog itself takes the focus, because focusOutEvent, which closes the menu on a click
    // elsewhere, only comes to a widget that had it.
    setFocus();
    // Clicks on an icon reach the button under it.
    for (QLabel *icon : {m_ui->playIcon, m_ui->folderIcon, m_ui->linkIcon, m_ui->deleteIcon})
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(m_ui->playBtn, &QPushButton::clicked, this, &VideoMoreWd::onPlayBtnClick);
    connect(m_ui->folderBtn, &QPushButton::clicked, this, &VideoMoreWd::onFolderBtnClick);
    connect(m_ui->linkBtn, &QPushButton::clicked, this, &VideoMoreWd::onLinkBtnClick);
    connect(m_ui->deleteBtn, &QPushButton::clicked, this, &VideoMoreWd::onDeleteBtnClick);
}

VideoMoreWd::~VideoMoreWd()
{
    // The form object is not a QObject, so no parent deletes it; the widgets it points to are
    // children of the dialog.
    delete m_ui;
}

void VideoMoreWd::onPlayBtnClick()
{
    emit sMorePlay();
    close();
}

void VideoMoreWd::onFolderBtnClick()
{
    emit sMoreFolder();
    close();
}

void VideoMoreWd::onLinkBtnClick()
{
    emit sMoreLink();
    close();
}

void VideoMoreWd::onDeleteBtnClick()
{
    emit sMoreDelete();
    close();
}

void VideoMoreWd::focusOutEvent(QFocusEvent *event)
{
    QDialog::focusOutEvent(event);
    close();
}
