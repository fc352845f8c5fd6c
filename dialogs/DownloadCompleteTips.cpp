#include "dialogs/DownloadCompleteTips.h"

#include "ui_DownloadCompleteTips.h"

#include "app/AppColor.h"
#include "app/AppConfig.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/NoticeWindow.h"
#include "widgets/WindowLook.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int kCloseDelayMs = 5000;
// The page value of the Downloaded page in the native window's page host.
constexpr int kDownloadedPage = 0x1000;

} // namespace

DownloadCompleteTips::DownloadCompleteTips(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DownloadCompleteTips())
    , m_mainWindow(g_mainWindow)
    , m_pageHost(g_mainMidWidget)
{
    m_ui->setupUi(this);
    fitMessage();
    QRect workArea;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        workArea = screen->availableGeometry();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    NoticeWindow::neverTakeFocus(this);
    // right() and bottom() are the last pixel column and row; the layout
    // grows the window a little when shown, with its corner kept.
    move(workArea.right() - width(), workArea.bottom() - height());
    WindowLook::setTranslucent(this);
    // The margin round the card is only room for a shadow: where windows
    // are opaque it would stand as a white band over what lies below.
    WindowLook::setPanel(this, m_ui->background);
    m_ui->downloadcompletetips_checkBtn->setStyleSheet(
        QStringLiteral("border: 0; color: %1; font-size:12px; font-weight:400;")
            .arg(AppColor::instance()->appAccentText()));

    connect(m_ui->closeBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCloseClicked);
    connect(m_ui->downloadcompletetips_checkBtn, &QPushButton::clicked, this, &DownloadCompleteTips::onCheckClicked);

    m_ui->icon->setScaledContents(true);
    m_ui->icon->setPixmap(QPixmap(QStringLiteral(":/image/logo/%1/logo_2x.png").arg(appBrandKey())));

    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &QDialog::close);
    m_closeTimer.start(kCloseDelayMs);
}

DownloadCompleteTips::~DownloadCompleteTips()
{
    delete m_ui;
}

void DownloadCompleteTips::fitMessage()
{
    // A message longer than its line (Japanese, or any language at a larger
    // scale) wraps, and the card grows by the lines it adds.
    QLabel *message = m_ui->complete;
    message->ensurePolished();
    if (message->fontMetrics().horizontalAdvance(message->text()) <= message->contentsRect().width())
        return;
    message->setWordWrap(true);
    const int grow = qMax(0, message->heightForWidth(message->width()) - message->height());
    message->resize(message->width(), message->height() + grow);
    QWidget *check = m_ui->downloadcompletetips_checkBtn;
    check->move(check->x(), check->y() + grow);
    m_ui->background->setFixedHeight(m_ui->background->minimumHeight() + grow);
    resize(width(), height() + grow);
}

void DownloadCompleteTips::setCloseDelay(int ms)
{
    m_closeTimer.start(ms);
}

void DownloadCompleteTips::onCloseClicked()
{
    close();
}

void DownloadCompleteTips::onCheckClicked()
{
    // Without the page host (its window is gone) there is nothing to show.
    if (m_pageHost) {
        if (m_mainWindow) {
            if (m_mainWindow->isMinimized())
                m_mainWindow->showNormal();
            m_mainWindow->show();
            m_mainWindow->raise();
            m_mainWindow->activateWindow();
        }
        // By name: the page host belongs to the native window, which builds
        // on this layer.
        QMetaObject::invokeMethod(m_pageHost, "onSwitchToPage", Q_ARG(int, kDownloadedPage), Q_ARG(bool, true));
    }
    close();
}
