#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QVBoxLayout;

// The drop-down of recent searches or suggestions under the home search
// box. It stands in for the search page's history list, which the home page
// uses through exactly this interface: the constructor, setItems and the
// two signals.
class HomeHistoryList : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kMaxRows = 6;
    static constexpr int kRowHeight = 34;
    static constexpr int kHeaderHeight = 30;

    explicit HomeHistoryList(QWidget *parent = nullptr);

    // Hides and clears the list, shows the header for recent searches, adds
    // one row per text (at most six), shows the list and fits its height to
    // the rows; x, y and width stay.
    void setItems(bool showHeader, const QStringList &texts);

signals:
    // A row was chosen: its full text.
    void sSearchText(const QString &text);
    // A row's remove button: the entry is already erased from the engine's
    // history and its row removed.
    void sKillSearchText(const QString &text);

private:
    void addRow(const QString &text, bool removable);
    void removeRow(QWidget *row, const QString &text);
    void fitHeight();

    QLabel *m_header = nullptr;
    QVBoxLayout *m_rows = nullptr;
    int m_rowCount = 0;
};
