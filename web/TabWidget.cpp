/*
 * Keeps a list of pages in step with the head strip by position: page i belongs to head i. The
 * strip's signals drive switching, removal and the new-tab request, while titles, icons and the
 * current index are passed back to it. Switching shows one page, hides the rest, updates the strip
 * and then announces the new index. Pages sit in no layout; they are placed by hand below the
 * strip when added and on each resize.
 */
#include "web/TabWidget.h"

#include "ui_TabWidget.h"
#include "web/TabHeadBtnContainerWd.h"

#include <QDebug>

TabWidget::TabWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::TabWidget)
{
    m_ui->setupUi(this);
    TabHeadBtnContainerWd *strip = m_ui->headContainerWd;
    connect(strip, &TabHeadBtnContainerWd::currentIndexChanged, this, &TabWidget::setCurrentTab);
    connect(strip, &TabHeadBtnContainerWd::removeTabWd, this, &TabWidget::removeTab);
    connect(strip, &TabHeadBtnContainerWd::newTab, this, &TabWidget::newTab);
}

TabWidget::~TabWidget()
{
    delete m_ui;
}

TabHeadBtnContainerWd *TabWidget::headContainer() const
{
    return m_ui->headContainerWd;
}

QWidget *TabWidget::lastWidget() const
{
    // With no pages this asks for index -1, which getTabWidget answers with null.
    return getTabWidget(tabCount() - 1);
}

QRect TabWidget::pageRect() const
{
    QRect r = rect();
    // QRect::bottom() is top + height - 1, so + 1 gives the first row under the strip: a strip at
    // y 0 and 40 high has bottom 39, and pages start at 40. setTop leaves the lower edge where it
    // was.
    r.setTop(m_ui->headContainerWd->geometry().bottom() + 1);
    return r;
}

void TabWidget::addNewTab(QWidget *page)
{
    addNewTab(QString(), page);
}

void TabWidget::addNewTab(const QString &title, QWidget *page)
{
    if (!page)
        return;
    ++m_addCount;
    // Qt hides a widget whose parent changes, so a new page stays unseen until a switch shows it.
    page->setParent(this);
    // The page is listed before the strip gets its head, so a switch to the new index made during
    // that call already finds the page.
    m_pages.append(page);
    m_ui->headContainerWd->addNewTab(title);
    page->setGeometry(pageRect());
    update();
}

void TabWidget::removeTab(int index)
{
    if (index < 0 || index >= m_pages.size())
        return;
    // The page leaves the list before either signal, so receivers see the reduced tabCount. For
    // the last page tabWidgetIsEmpty comes before tabWdClosed. The page is still a child of this
    // widget when handed over.
    QWidget *page = m_pages.takeAt(index);
    if (m_pages.isEmpty())
        emit tabWidgetIsEmpty();
    emit tabWdClosed(page);
}

void TabWidget::setTabTitle(int index, const QString &title)
{
    m_ui->headContainerWd->setTabTitle(index, title);
}

void TabWidget::setTabTitle(QWidget *page, const QString &title)
{
    setTabTitle(getTabWidgetIndex(page), title);
}

void TabWidget::setTabIcon(int index, const QIcon &icon)
{
    m_ui->headContainerWd->setTabIcon(index, icon);
}

void TabWidget::setTabIcon(QWidget *page, const QIcon &icon)
{
    setTabIcon(getTabWidgetIndex(page), icon);
}

void TabWidget::setCurrentTab(int index)
{
    // A nested call is dropped, not queued; the outer switch runs to its end.
    if (m_switching) {
        qWarning() << "[TabWidget] setCurrentTab" << index << "refused: called while switching to" << m_currentIndex;
        return;
    }
    m_switching = true;
    m_currentIndex = index;
    // An index outside the list hides every page, and currentWidget then returns null.
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == index);
    m_ui->headContainerWd->setCurrentIndex(m_currentIndex, false);
    emit currentWidgetChanged(m_currentIndex);
    m_switching = false;
}

void TabWidget::setCurrentTabWd(QWidget *page)
{
    for (int i = 0; i < m_pages.size(); ++i) {
        QWidget *candidate = m_pages.at(i);
        if (candidate == page) {
            m_currentIndex = i;
            candidate->show();
            m_ui->headContainerWd->setCurrentIndex(i, false);
        } else {
            candidate->hide();
        }
    }
    emit currentWidgetChanged(m_currentIndex);
}

QWidget *TabWidget::currentWidget() const
{
    return getTabWidget(m_currentIndex);
}

int TabWidget::getTabWidgetIndex(QWidget *page) const
{
    return m_pages.indexOf(page);
}

QWidget *TabWidget::getTabWidget(int index) const
{
    if (index < 0 || index >= m_pages.size())
        return nullptr;
    return m_pages.at(index);
}

void TabWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The strip keeps its top and height and only stretches to the full width. This comes before
    // pageRect, which reads the strip's geometry. Hidden pages are resized too, so they have the
    // right size when shown.
    QRect strip = m_ui->headContainerWd->geometry();
    strip.setLeft(0);
    strip.setWidth(width());
    m_ui->headContainerWd->setGeometry(strip);
    const QRect r = pageRect();
    for (QWidget *page : qAsConst(m_pages))
        page->setGeometry(r);
}
