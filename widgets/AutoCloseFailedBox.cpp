#include "widgets/AutoCloseFailedBox.h"

#include "ui_AutoCloseFailedBox.h"

#include "app/TextHelpers.h"
#include "widgets/NoticeWindow.h"
#include "widgets/WindowLook.h"

#include <QTimer>

namespace {

constexpr int kDurationMs = 2500;
// Placement width added to the text: margins 21 + 20, icon 16, spacing 11.
constexpr int kChromeWidth = 68;

} // namespace

AutoCloseFailedBox::AutoCloseFailedBox(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::AutoCloseFailedBox)
{
    m_ui->setupUi(this);
    // Main windows dim themselves behind modal windows, but not behind one
    // that carries this property.
    setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    NoticeWindow::neverTakeFocus(this);
    WindowLook::setTranslucent(this);
    // Nothing refers to a toast once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // A coarse timer may fire 5% early; modal callers wait on the toast for
    // its whole time.
    QTimer::singleShot(kDurationMs, Qt::PreciseTimer, this, &QWidget::close);
}

AutoCloseFailedBox::~AutoCloseFailedBox()
{
    delete m_ui;
}

int AutoCloseFailedBox::setText(QString text)
{
    m_ui->msgText->setText(text);
    // The label's size comes from its style sheet, applied on polish.
    m_ui->msgText->ensurePolished();
    return textPixelWidth(text, m_ui->msgText->font()) + kChromeWidth;
}

void AutoCloseFailedBox::showMessage(const QString &text, const QRect &area, QWidget *parent, bool modal)
{
    auto *toast = new AutoCloseFailedBox(parent);
    const int w = toast->setText(text);
    const int h = toast->height();
    toast->move(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2);
    if (modal)
        toast->exec();
    else
        toast->show();
}
