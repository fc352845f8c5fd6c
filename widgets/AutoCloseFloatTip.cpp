#include "widgets/AutoCloseFloatTip.h"

#include "ui_AutoCloseFloatTip.h"

#include "app/TextHelpers.h"
#include "store/Config.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/NoticeWindow.h"
#include "widgets/OwnPrompt.h"
#include "widgets/WindowLook.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPolygon>
#include <QRegion>
#include <QTimer>

namespace {

int s_closeDelayMs = 3000;

// The last tip of each named role; guarded, since tips delete themselves.
QPointer<AutoCloseFloatTip> s_selectToDownloadTip;
QPointer<AutoCloseFloatTip> s_multiSelectTip;
QPointer<AutoCloseFloatTip> s_browserDownloadTip;
QPointer<AutoCloseFloatTip> s_hiResTip;

} // namespace

AutoCloseFloatTip::AutoCloseFloatTip(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::AutoCloseFloatTip)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    NoticeWindow::neverTakeFocus(this);
    WindowLook::setTranslucent(this);
    // Where the window is opaque, round corners would show its white ground
    // (the application's sheet paints every dialog white) in them: the
    // bubble is square and opaque, of the colour its see-through black shows
    // on white, and so is the ground round it.
    if (!testAttribute(Qt::WA_TranslucentBackground)) {
        setStyleSheet(QStringLiteral("AutoCloseFloatTip { background-color: rgb(51, 51, 51); }"));
        m_ui->widget_2->setStyleSheet(QStringLiteral("background: rgb(51, 51, 51); border-radius: 0px;"));
    }
    updateShape();
    setAttribute(Qt::WA_DeleteOnClose);
    // Neither modal nor a pop-up, yet a window the program opens by itself
    // over it (the paste dialog) would cover what the tip points at.
    OwnPrompt::holdWhileShown(this);
    QTimer::singleShot(s_closeDelayMs, this, &QWidget::close);
}

AutoCloseFloatTip::~AutoCloseFloatTip()
{
    delete m_ui;
}

void AutoCloseFloatTip::setCloseDelay(int ms)
{
    s_closeDelayMs = ms;
}

int AutoCloseFloatTip::closeDelay()
{
    return s_closeDelayMs;
}

void AutoCloseFloatTip::setText(QString text)
{
    m_ui->msgText->setText(text);
    // The tip's width once it fits the text, not the form's.
    adjustSize();
    m_ui->triWidgetMid->move(width() / 2 - 7, 30);
    updateShape();
}

void AutoCloseFloatTip::updateShape()
{
    // Below the bubble the window keeps a clear row for the triangle; where
    // windows are opaque only the bubble and the triangle show, not a plate
    // of the window's ground round it.
    WindowLook::setPanel(this, m_ui->widget_2);
    const QRect t = m_ui->triWidgetMid->geometry();
    WindowLook::setPanelPointer(
        this, QRegion(QPolygon({t.topLeft(), QPoint(t.right() + 1, t.top()), QPoint(t.center().x() + 1, t.bottom() + 1)})));
}

void AutoCloseFloatTip::showTip(QPoint globalPos, const QString &text)
{
    auto *tip = new AutoCloseFloatTip(g_mainWindow);
    tip->setText(text);
    // The triangle sits in the middle of the tip: centring the tip on the
    // point puts the triangle over the anchor's centre.
    tip->move(globalPos.x() - tip->width() / 2, globalPos.y());
    tip->show();
}

void AutoCloseFloatTip::showSelectToDownloadTip(QPoint globalPos)
{
    showRoleTip(Role::SelectToDownload, globalPos);
}

void AutoCloseFloatTip::showMultiSelectTip(QPoint globalPos)
{
    showRoleTip(Role::MultiSelect, globalPos);
}

void AutoCloseFloatTip::showBrowserDownloadTip(QPoint globalPos)
{
    showRoleTip(Role::BrowserDownload, globalPos);
}

void AutoCloseFloatTip::showHiResTip(QPoint globalPos)
{
    showRoleTip(Role::HiRes, globalPos);
}

void AutoCloseFloatTip::showRoleTip(Role role, QPoint globalPos)
{
    Config *config = Config::instance();
    QPointer<AutoCloseFloatTip> *reference = nullptr;
    const char *text = nullptr;
    bool closesPredecessor = true;

    switch (role) {
    case Role::SelectToDownload:
        reference = &s_selectToDownloadTip;
        text = QT_TRANSLATE_NOOP("AutoCloseFloatTip", "Select to download");
        break;
    case Role::MultiSelect: {
        const int shown = config->getFirstTimeShowBatchDownloadTooltip();
        if (shown >= 1)
            return;
        config->setFirstTimeShowBatchDownloadTooltip(shown + 1);
        reference = &s_multiSelectTip;
        text = QT_TRANSLATE_NOOP("AutoCloseFloatTip", "Click here to select multiple items you want to download.");
        break;
    }
    case Role::BrowserDownload: {
        const int shown = config->getFirstTimeShowHowToDownloadTooltip();
        if (shown >= 2)
            return;
        config->setFirstTimeShowHowToDownloadTooltip(shown + 1);
        reference = &s_browserDownloadTip;
        text = QT_TRANSLATE_NOOP("AutoCloseFloatTip", "Learn how to download directly with the web browser.");
        // An older browser-download tip still open closes by its own timer.
        closesPredecessor = false;
        break;
    }
    case Role::HiRes: {
        const int shown = config->getFirstTimeShowParseDownloadTooltip();
        if (shown >= 1)
            return;
        config->setFirstTimeShowParseDownloadTooltip(shown + 1);
        reference = &s_hiResTip;
        text = QT_TRANSLATE_NOOP("AutoCloseFloatTip", "Download Hi-Res audio or HD video here.");
        break;
    }
    }

    if (closesPredecessor && *reference) {
        (*reference)->close();
        *reference = nullptr;
    }

    auto *tip = new AutoCloseFloatTip(g_mainWindow);
    *reference = tip;
    const QString translated = QCoreApplication::translate("AutoCloseFloatTip", text);
    tip->setText(translated);
    tip->m_ui->msgText->ensurePolished();
    const int w = textPixelWidth(translated, tip->m_ui->msgText->font());

    QPoint triangle;
    QPoint topLeft;
    switch (role) {
    case Role::SelectToDownload:
        triangle = QPoint(w / 2, 30);
        topLeft = QPoint(globalPos.x() - w / 2 - 20, globalPos.y());
        break;
    case Role::MultiSelect:
    case Role::BrowserDownload:
        triangle = QPoint(w, 30);
        topLeft = QPoint(globalPos.x() - w - 20, globalPos.y());
        break;
    case Role::HiRes:
        triangle = QPoint(20, 30);
        topLeft = QPoint(globalPos.x() - 20, globalPos.y());
        break;
    }
    tip->m_ui->triWidgetMid->move(triangle);
    tip->updateShape();
    tip->move(topLeft);
    tip->show();
}

void AutoCloseFloatTip::closeRoleTip(Role role)
{
    QPointer<AutoCloseFloatTip> *reference = nullptr;
    switch (role) {
    case Role::SelectToDownload:
        reference = &s_selectToDownloadTip;
        break;
    case Role::MultiSelect:
        reference = &s_multiSelectTip;
        break;
    case Role::BrowserDownload:
        reference = &s_browserDownloadTip;
        break;
    case Role::HiRes:
        reference = &s_hiResTip;
        break;
    }
    if (*reference) {
        (*reference)->close();
        *reference = nullptr;
    }
}

void AutoCloseFloatTip::closeSelectToDownloadTip()
{
    closeRoleTip(Role::SelectToDownload);
}

void AutoCloseFloatTip::closeMultiSelectTip()
{
    closeRoleTip(Role::MultiSelect);
}

void AutoCloseFloatTip::closeBrowserDownloadTip()
{
    closeRoleTip(Role::BrowserDownload);
}

void AutoCloseFloatTip::closeHiResTip()
{
    closeRoleTip(Role::HiRes);
}
