#include "widgets/AutoCloseMessageBox.h"

#include "ui_AutoCloseMessageBox.h"

#include "app/TextHelpers.h"
#include "widgets/WindowLook.h"

#include <QTimer>

namespace {

constexpr int kDefaultDurationMs = 2500;
// Placement width added to the text: icon, spacing and margins.
constexpr int kChromeWidth = 68;

} // namespace

AutoCloseMessageBox::AutoCloseMessageBox(QWidget *parent, int durationMs)
    : QDialog(parent)
    , m_ui(new Ui::AutoCloseMessageBox)
{
    m_ui->setupUi(this);
    // Main windows dim themselves behind modal windows, but not behind one
    // that carries this property.
    setProperty("m_bNoUseMaskLayer", QStringLiteral("true"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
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

void AutoCloseMessageBox::showMessage(const QString &text, const QRect &area, QWidget *parent, int maxWidth,
                                      int durationMs, bool alignLeft, bool modal)
{
    auto *toast = new AutoCloseMessageBox(parent, durationMs);
    QString shown = text;
    if (maxWidth != 0)
        shown = elideTextMiddle(shown, toast->labelFont(), maxWidth);
    const int w = toast->setText(shown);
    const int h = toast->height();
    const int x = alignLeft ? area.left() : area.left() + (area.width() - w) / 2;
    const int y = area.top() + (area.height() - h) / 2;
    toast->move(x, y);
    if (modal)
        toast->exec();
    else
        toast->show();
}

QFont AutoCloseMessageBox::messageFont()
{
    AutoCloseMessageBox toast(nullptr, 0);
    return toast.labelFont();
}
