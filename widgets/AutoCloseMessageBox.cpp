#include "widgets/AutoCloseMessageBox.h"

#include "ui_AutoCloseMessageBox.h"

#include "app/TextHelpers.h"
#include "widgets/NoticeWindow.h"
#include "widgets/WindowLook.h"

#include <QTimer>

namespace {

constexpr int kDefaultDurationMs = 2500;
// Placement width added to the text: icon, spacing and margins.
constexpr int kChromeWidth = 68;

} // namespace

AutoCloseMessageBox::AutoCloseMessageBox(QWidget *parent, int durationMs, Kind kind)
    : QDialog(parent)
    , m_ui(new Ui::AutoCloseMessageBox)
    , m_kind(kind)
{
    m_ui->setupUi(this);
    if (kind == Kind::Information) {
        // Dark text on a pale grey-blue: no success green, and well above
        // the contrast that small text needs.
        m_ui->widget_2->setStyleSheet(QStringLiteral("background: #EEF2F6;\nborder-radius: 4px;"));
        m_ui->msgText->setStyleSheet(
            QStringLiteral("border: 0;\nfont-size: 14px;\nfont-weight: 400;\nline-height: 18px;\ncolor: #2B3440;"));
        m_ui->msgText_2->setPixmap(QPixmap(QStringLiteral(":/image/msg_info_icon@2x.png")));
    }
    // Main windows dim themselves behind modal windows, but not behind one
    // that carries this property.
    setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    NoticeWindow::neverTakeFocus(this);
    WindowLook::setTranslucent(this);
    // Nothing refers to a toast once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(durationMs == 0 ? kDefaultDurationMs : durationMs, this, &QWidget::close);
}

AutoCloseMessageBox::~AutoCloseMessageBox()
{
    delete m_ui;
}

QFont AutoCloseMessageBox::labelFont() const
{
    // The label's size comes from its style sheet, applied on polish.
    m_ui->msgText->ensurePolished();
    return m_ui->msgText->font();
}

int AutoCloseMessageBox::setText(QString text)
{
    m_ui->msgText->setText(text);
    return textPixelWidth(text, labelFont()) + kChromeWidth;
}

void AutoCloseMessageBox::place(const QString &text, const QRect &area, int maxWidth, bool alignLeft)
{
    QString shown = text;
    if (maxWidth != 0)
        shown = elideTextMiddle(shown, labelFont(), maxWidth);
    const int w = setText(shown);
    const int h = height();
    const int x = alignLeft ? area.left() : area.left() + (area.width() - w) / 2;
    const int y = area.top() + (area.height() - h) / 2;
    move(x, y);
}

void AutoCloseMessageBox::showMessage(const QString &text, const QRect &area, QWidget *parent, int maxWidth,
                                      int durationMs, bool alignLeft, bool modal)
{
    auto *toast = new AutoCloseMessageBox(parent, durationMs);
    toast->place(text, area, maxWidth, alignLeft);
    if (modal)
        toast->exec();
    else
        toast->show();
}

void AutoCloseMessageBox::showInformation(const QString &text, const QRect &area, QWidget *parent)
{
    auto *toast = new AutoCloseMessageBox(parent, 0, Kind::Information);
    toast->place(text, area, 0, false);
    toast->exec();
}

QFont AutoCloseMessageBox::messageFont()
{
    AutoCloseMessageBox toast(nullptr, 0);
    return toast.labelFont();
}
