#pragma once

#include <QString>
#include <QWidget>

class QListWidgetItem;
class QPushButton;

// One row of the history and suggestion drop-down: the text, elided to the
// row, and in the history form a close button that deletes the entry.
class SearchMusicHistoryListItem : public QWidget
{
    Q_OBJECT
public:
    explicit SearchMusicHistoryListItem(QWidget *parent = nullptr);

    void setListItem(QListWidgetItem *item) { m_listItem = item; }
    void setCloseVisible(bool visible);
    // Keeps the full text and shows it elided on the right.
    void setText(const QString &text);
    QString text() const { return m_text; }

    QPushButton *itemBtn() const { return m_itemBtn; }
    QPushButton *closeBtn() const { return m_closeBtn; }

signals:
    void sSearchItem(const QString &text);
    void sDeleteItem(const QString &text, QListWidgetItem *item);

public slots:
    void onItemClicked();
    void onCloseClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elideText();

    QPushButton *m_itemBtn;
    QPushButton *m_closeBtn;
    QListWidgetItem *m_listItem = nullptr;
    QString m_text;
};
