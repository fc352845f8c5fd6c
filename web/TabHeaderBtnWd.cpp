#include "web/TabHeaderBtnWd.h"

#include "app/TextHelpers.h"
#include "ui_TabHeaderBtnWd.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

// Width the empty title's "All Sites" is elided to.
constexpr int kEmptyTitleWidth = 78;
// A head squeezed so far that its close button starts left of this shows
// no icon.
constexpr int kIconMinCloseLeft = 22;

} // namespace

TabHeaderBtnWd::TabHeaderBtnWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabHeaderBtnWd)
{
    m_ui->setupUi(this);
    // Hidden first, so the head is gone before anyone reacts to close().
    connect(m_ui->tabCloseBtn, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_ui->tabCloseBtn, &QPushButton::clicked, this, &TabHeaderBtnWd::close);
    m_ui->tabCloseBtn->setToolTip(smallLabelHtml(tr("Close")));
    registerLanguageNotify();
}

TabHeaderBtnWd::~TabHeaderBtnWd()
{
    delete m_ui;
}

void TabHeaderBtnWd::languageChanged()
{
    m_ui->retranslateUi(this);
    setTitle(m_allSites ? QStringLiteral("Title") : m_title);
}

void TabHeaderBtnWd::setTitle(const QString &title)
{
    m_allSites = title == QLatin1String("Title");
    m_title = m_allSites ? QStringLiteral("All Sites") : title;
    if (title.isEmpty()) {
        const QString allSites = tr("All Sites");
        m_ui->tabtitleLab->setText(elideTextRight(allSites, m_ui->tabtitleLab->font(), kEmptyTitleWidth));
        setToolTip(smallLabelHtml(allSites));
    } else {
        showTitleText();
        // Page titles are the page's text: never markup in the tool tip.
        setToolTip(smallLabelHtml((m_allSites ? tr("All Sites") : m_title).toHtmlEscaped()));
    }
    m_ui->tabCloseBtn->setToolTip(smallLabelHtml(tr("Close")));
}

void TabHeaderBtnWd::setIcon(const QIcon &icon)
{
    m_ui->tabIconLab->setPixmap(icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
}

void TabHeaderBtnWd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TabHeaderBtnWd::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed)
        emit clicked();
    QWidget::mouseReleaseEvent(event);
    m_pressed = false;
}

void TabHeaderBtnWd::enterEvent(QEvent *event)
{
    emit hover();
    QWidget::enterEvent(event);
}

void TabHeaderBtnWd::leaveEvent(QEvent *event)
{
    emit leave();
    QWidget::leaveEvent(event);
}

void TabHeaderBtnWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QRect close = m_ui->tabCloseBtn->geometry();
    close.moveRight(rect().right() - 5);
    m_ui->tabCloseBtn->setGeometry(close);
    QRect title = m_ui->tabtitleLab->geometry();
    title.setRight(close.left() - 1);
    m_ui->tabtitleLab->setGeometry(title);
    m_ui->tabIconLab->setVisible(close.left() >= kIconMinCloseLeft);
    if (!m_title.isEmpty())
        showTitleText();
}

void TabHeaderBtnWd::showTitleText()
{
    // A page title longer than the head ends in an ellipsis rather than
    // being cut through a letter; the tool tip keeps the whole title.
    QLabel *label = m_ui->tabtitleLab;
    label->ensurePolished();
    const QString shown = m_allSites ? tr("All Sites") : m_title;
    label->setText(elideTextRight(shown, label->font(), label->contentsRect().width()));
}

void TabHeaderBtnWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setTitle(m_allSites ? QStringLiteral("Title") : m_title);
        return;
    }
    QWidget::changeEvent(event);
}
