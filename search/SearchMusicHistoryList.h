#pragma once

#include "app/LanguageNotify.h"

#include <QFrame>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The drop-down under a search box: the engine's suggestions while the user
// types, or the stored search history (header, clear button, a close button
// per row) when the box takes the focus. At most six rows. Nothing in it
// takes the keyboard focus, so the box keeps it. Its owner places, shows and
// hides it and runs the search for a clicked row.
class SearchMusicHistoryList : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    explicit SearchMusicHistoryList(QWidget *parent = nullptr);

    static constexpr int kMaxRows = 6;

    void languageChanged() override;

    // showHeader: the history form (header and close buttons) rather than
    // the suggestions form.
    void setItems(bool showHeader, const QStringList &items);

    QListWidget *listWidget() const { return m_list; }
    QWidget *titleWidget() const { return m_titleWidget; }
    QLabel *titleLabel() const { return m_title; }
    QPushButton *clearButton() const { return m_clearBtn; }

signals:
    void sSearchText(const QString &text);
    void sKillSearchText(const QString &text);

public slots:
    void onSearchItem(const QString &text);
    void onCloseItem(const QString &text, QListWidgetItem *item);
    void onClearBtnClicked();

private:
    void setupUi();

    const int m_headerHeight = 29;
    const int m_rowHeight = 26;
    const int m_spaceAbove = 8;
    const int m_spaceBelow = 16;
    QWidget *m_titleWidget;
    QLabel *m_title;
    QPushButton *m_clearBtn;
    QListWidget *m_list;
};
