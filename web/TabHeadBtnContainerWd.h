#pragma once

#include "app/LanguageNotify.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QVector>
#include <QWidget>

class QPainter;
class TabHeaderBtnWd;

namespace Ui {
class TabHeadBtnContainerWd;
}

// The head strip of TabWidget: lays the heads out (squeezing them when
// they do not fit), paints the hover and current tab shapes and turns the
// user's clicks into index-based signals for the container.
class TabHeadBtnContainerWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit TabHeadBtnContainerWd(QWidget *parent = nullptr);
    ~TabHeadBtnContainerWd() override;

    int count() const { return m_heads.size(); }
    int currentIndex() const { return m_currentIndex; }
    int hoverIndex() const { return m_hoverIndex; }

    void languageChanged() override;

    // How long a closed head lives on, hidden, before it is deleted.
    static void setHeadDeleteDelay(int ms);

signals:
    void currentIndexChanged(int index);
    void removeTabWd(int index);
    void newTab();

public slots:
    void setCurrentIndex(int index, bool notify = true);
    int addNewTab(const QString &title);
    int removeTab(int index);
    void currentHover(int index);
    void setTabTitle(int index, const QString &title);
    void setTabIcon(int index, const QIcon &icon);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onTabBtnHover();
    void onTabBtnLeave();
    void onTabBtnClose();
    void onTabBtnClicked();

private:
    TabHeaderBtnWd *buttonAt(int index) const;
    int senderIndex() const;
    void layoutHeads();
    void drawTabShape(QPainter &painter, TabHeaderBtnWd *head, const QColor &color);

    Ui::TabHeadBtnContainerWd *m_ui;
    int m_currentIndex = -1;
    int m_hoverIndex = -1;
    QVector<TabHeaderBtnWd *> m_heads;
};
