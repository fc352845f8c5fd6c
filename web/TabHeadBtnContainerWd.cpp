#include "web/TabHeadBtnContainerWd.h"

#include "ui_TabHeadBtnContainerWd.h"
#include "web/TabHeaderBtnWd.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

int s_headDeleteDelayMs = 200;

constexpr int kHeadWidth = 125;
constexpr int kFirstHeadLeft = 8;
// Room kept right of the heads for the add button.
constexpr int kAddButtonRoom = 38;
constexpr int kAddButtonGap = 12;

} // namespace

TabHeadBtnContainerWd::TabHeadBtnContainerWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabHeadBtnContainerWd)
{
    m_ui->setupUi(this);
    connect(m_ui->addButton, &QPushButton::clicked, this, &TabHeadBtnContainerWd::newTab);
    registerLanguageNotify();
}

TabHeadBtnContainerWd::~TabHeadBtnContainerWd()
{
    delete m_ui;
}

void TabHeadBtnContainerWd::setHeadDeleteDelay(int ms)
{
    s_headDeleteDelayMs = ms;
}

void TabHeadBtnContainerWd::languageChanged()
{
    m_ui->retranslateUi(this);
}

void TabHeadBtnContainerWd::setCurrentIndex(int index, bool notify)
{
    if (index < 0 || index >= m_heads.size())
        return;
    m_currentIndex = index;
    update();
    if (notify)
        emit currentIndexChanged(index);
}

int TabHeadBtnContainerWd::addNewTab(const QString &title)
{
    auto *head = new TabHeaderBtnWd(this);
    head->setTitle(title);
    head->show();
    connect(head, &TabHeaderBtnWd::close, this, &TabHeadBtnContainerWd::onTabBtnClose);
    connect(head, &TabHeaderBtnWd::leave, this, &TabHeadBtnContainerWd::onTabBtnLeave);
    connect(head, &TabHeaderBtnWd::hover, this, &TabHeadBtnContainerWd::onTabBtnHover);
    connect(head, &TabHeaderBtnWd::clicked, this, &TabHeadBtnContainerWd::onTabBtnClicked);
    m_heads.append(head);
    // The container shows the new page before this returns: a new tab is
    // always the current one.
    setCurrentIndex(m_heads.size() - 1, true);
    layoutHeads();
    return m_heads.size() - 1;
}

int TabHeadBtnContainerWd::removeTab(int index)
{
    TabHeaderBtnWd *head = buttonAt(index);
    if (!head)
        return -1;
    m_heads.remove(index);
    // The container drops its page at once; a receiver of its "empty"
    // signal may already have added a new head when this returns.
    emit removeTabWd(index);
    // The current position stays where it was, so the head that slid into
    // it becomes current; past the end, the new last one does.
    if (m_currentIndex >= m_heads.size())
        --m_currentIndex;
    setCurrentIndex(m_currentIndex, true);
    QTimer::singleShot(s_headDeleteDelayMs, head, &QObject::deleteLater);
    layoutHeads();
    return index;
}

void TabHeadBtnContainerWd::currentHover(int index)
{
    if (index >= m_heads.size())
        return;
    m_hoverIndex = index;
    update();
}

void TabHeadBtnContainerWd::setTabTitle(int index, const QString &title)
{
    if (TabHeaderBtnWd *head = buttonAt(index))
        head->setTitle(title);
}

void TabHeadBtnContainerWd::setTabIcon(int index, const QIcon &icon)
{
    if (TabHeaderBtnWd *head = buttonAt(index))
        head->setIcon(icon);
}

void TabHeadBtnContainerWd::onTabBtnHover()
{
    currentHover(senderIndex());
}

void TabHeadBtnContainerWd::onTabBtnLeave()
{
    m_hoverIndex = -1;
    update();
}

void TabHeadBtnContainerWd::onTabBtnClose()
{
    removeTab(senderIndex());
}

void TabHeadBtnContainerWd::onTabBtnClicked()
{
    setCurrentIndex(senderIndex(), true);
}

TabHeaderBtnWd *TabHeadBtnContainerWd::buttonAt(int index) const
{
    if (index < 0 || index >= m_heads.size())
        return nullptr;
    return m_heads.at(index);
}

int TabHeadBtnContainerWd::senderIndex() const
{
    auto *head = qobject_cast<TabHeaderBtnWd *>(sender());
    return head ? m_heads.indexOf(head) : -1;
}

void TabHeadBtnContainerWd::layoutHeads()
{
    QRect r = rect();
    r.setTop(2);
    const int available = r.width() - kAddButtonRoom;
    const int count = m_heads.size();
    int headWidth = kHeadWidth;
    int addButtonLeft = -1;
    if (count > 0 && available < count * kHeadWidth) {
        headWidth = static_cast<int>(static_cast<double>(available) / count);
        addButtonLeft = available;
    }
    r.setWidth(headWidth);
    r.moveLeft(kFirstHeadLeft);
    // Neighbouring heads share one pixel column.
    for (TabHeaderBtnWd *head : qAsConst(m_heads)) {
        head->setGeometry(r);
        r.moveLeft(r.right());
    }
    m_ui->addButton->move(addButtonLeft >= 0 ? addButtonLeft : r.left() + kAddButtonGap, m_ui->addButton->y());
    update();
}

void TabHeadBtnContainerWd::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(QStringLiteral("#eaeaec")));

    painter.setPen(QColor(0, 0, 0, 25));
    for (TabHeaderBtnWd *head : qAsConst(m_heads)) {
        const QRect g = head->geometry();
        painter.drawLine(g.right(), g.top() + 6, g.right(), g.bottom() - 6);
    }
    if (TabHeaderBtnWd *hover = buttonAt(m_hoverIndex))
        drawTabShape(painter, hover, QColor(QStringLiteral("#f4f5f6")));
    // Last: the current tab covers the separators beside it and the hover.
    if (TabHeaderBtnWd *current = buttonAt(m_currentIndex))
        drawTabShape(painter, current, QColor(QStringLiteral("#fff")));
}

void TabHeadBtnContainerWd::drawTabShape(QPainter &painter, TabHeaderBtnWd *head, const QColor &color)
{
    const QRect g = head->geometry();
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawRoundedRect(g, 6, 6, Qt::AbsoluteSize);
    // A foot 6 px wider on each side at the base, so the current tab runs
    // into the page below.
    QPainterPath foot;
    foot.moveTo(g.left(), g.bottom() - 5);
    foot.lineTo(g.left() - 6, g.bottom() + 1);
    foot.lineTo(g.right() + 6, g.bottom() + 1);
    foot.lineTo(g.right(), g.bottom() - 5);
    foot.closeSubpath();
    painter.drawPath(foot);
}

void TabHeadBtnContainerWd::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHeads();
}
