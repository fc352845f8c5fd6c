/*
 * Displays the progress and the result of an update check in a frameless window that its owner
 * steers through slots. Cancel and the close cross both leave as the cancelCheckUpdate signal, and
 * what follows is up to the receiver. The layout of heading and tip is computed from the current
 * text, so it is redone after each language change. As there is no title bar, the mouse handlers
 * move the window.
 */
#include "shell/CheckUpdateDlg.h"

#include "ui_CheckUpdateDlg.h"
#include "widgets/CustomShadowEffect.h"
#include "widgets/WindowLook.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

CheckUpdateDlg::CheckUpdateDlg(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::checkupdatedlg)
{
    ui->setupUi(this);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    WindowLook::setTranslucent(this);
    applyCustomShadow(ui->label);
    // Only its picture shows: no button frame around the cross.
    ui->tip_closebtn->setFlat(true);
    connect(ui->progress_btn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    connect(ui->tip_closebtn, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
    m_bPressed = false;
    registerLanguageNotify();
    arrangeTip();
}

CheckUpdateDlg::~CheckUpdateDlg()
{
    delete ui;
}

void CheckUpdateDlg::languageChanged()
{
    ui->retranslateUi(this);
    // The new heading may wrap into a different number of lines, so the tip's place is worked out
    // again.
    arrangeTip();
}

void CheckUpdateDlg::arrangeTip()
{
    // The form's distances: the heading's first line 38 px above the tip,
    // 4 px clear of the close button.
    constexpr int kHeadingRoom = 38;
    constexpr int kCloseGap = 4;
    QLabel *heading = ui->tip_lab;
    // Applies the style sheet's font first; before that, fontMetrics() could measure the default
    // font.
    heading->ensurePolished();
    const int width = ui->tip_closebtn->x() - kCloseGap - heading->x();
    const int lineHeight = heading->fontMetrics().height();
    // Never less than one line, even if the label reports a smaller height.
    const int height = qMax(heading->heightForWidth(width), lineHeight);
    heading->setGeometry(heading->x(), heading->y(), width, qMax(height, kHeadingRoom));
    QRect tip = ui->tip_txt_lab->geometry();
    // Only the height beyond the first line pushes the tip down. With lines of 20 px, a one-line
    // heading puts it 38 px below the heading's top, a two-line one 38 + 20 = 58 px.
    tip.moveTop(heading->y() + kHeadingRoom + qMax(0, height - lineHeight));
    ui->tip_txt_lab->setGeometry(tip);
}

int CheckUpdateDlg::progress() const
{
    return ui->checkupdate_progress_bar->value();
}

void CheckUpdateDlg::setShowState(CheckUpdateDlg::SHOW_STATE state)
{
    ui->progress_wd->setVisible(state == SHOW_CHECKING);
    ui->tipWd->setVisible(state == SHOW_RESULT);
}

void CheckUpdateDlg::setProgress(int progress)
{
    ui->checkupdate_progress_bar->setValue(progress);
    // Paints at once, so the bar advances even if the caller does not return to the event loop
    // soon.
    ui->checkupdate_progress_bar->repaint();
}

void CheckUpdateDlg::setShowTip(const QString &tip)
{
    ui->tip_txt_lab->setText(tip);
}

void CheckUpdateDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_dragPos = event->globalPos();
    }
    QDialog::mousePressEvent(event);
}

void CheckUpdateDlg::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPressed) {
        // Global coordinates, because local ones would shift with the window being moved.
        const QPoint position = event->globalPos();
        const QPoint delta = position - m_dragPos;
        // Each step counts from the last position: from (500, 300) to (510, 305) moves the window
        // by (10, 5).
        m_dragPos = position;
        move(geometry().topLeft() + delta);
    }
    QDialog::mouseMoveEvent(event);
}

void CheckUpdateDlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QDialog::mouseReleaseEvent(event);
}

void moveToDesktopCenter(QWidget *widget)
{
    if (!widget)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    // The desktop's origin is added because it can be negative, with a screen left of the primary
    // one. Two screens of 1920 side by side starting at 0 put a widget 400 wide at x = 1720.
    widget->move(desktop.x() + (desktop.width() - widget->width()) / 2,
                 desktop.y() + (desktop.height() - widget->height()) / 2);
}
