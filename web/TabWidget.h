#pragma once

#include <QIcon>
#include <QString>
#include <QVector>
#include <QWidget>

class TabHeadBtnContainerWd;

namespace Ui {
class TabWidget;
}

// A tab container: the painted head strip on top and a stack of pages of
// which one is visible. It knows nothing about what its pages show; a
// removed page is handed to the owner (tabWdClosed), never deleted here.
class TabWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TabWidget(QWidget *parent = nullptr);
    ~TabWidget() override;

    int tabCount() const { return m_pages.size(); }
    QWidget *lastWidget() const;
    TabHeadBtnContainerWd *headContainer() const;

signals:
    // The add button was clicked.
    void newTab();
    void tabWidgetIsEmpty();
    void currentWidgetChanged(int index);
    void tabWdClosed(QWidget *page);

public slots:
    void addNewTab(QWidget *page);
    void addNewTab(const QString &title, QWidget *page);
    void removeTab(int index);
    void setTabTitle(int index, const QString &title);
    void setTabTitle(QWidget *page, const QString &title);
    void setTabIcon(int index, const QIcon &icon);
    void setTabIcon(QWidget *page, const QIcon &icon);
    void setCurrentTab(int index);
    void setCurrentTabWd(QWidget *page);
    QWidget *currentWidget() const;
    int getTabWidgetIndex(QWidget *page) const;
    QWidget *getTabWidget(int index) const;
    // Pages ever added; never decreases.
    int getTabAddIndex() const { return m_addCount; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect pageRect() const;

    QVector<QWidget *> m_pages;
    Ui::TabWidget *m_ui;
    // Set while setCurrentTab runs: receivers of currentWidgetChanged must
    // not switch tabs again from inside it.
    bool m_switching = false;
    int m_currentIndex = -1;
    int m_addCount = 0;
};
