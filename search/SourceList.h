#pragma once

#include <QFrame>
#include <QVector>

class QLabel;
class QPushButton;

// The drop-down in which the user picks the site to search. A click
// announces the row's key; the pages mark the row and switch when the key
// comes back to them. Opened only by the older title bar's source button.
class SourceList : public QFrame
{
    Q_OBJECT
public:
    explicit SourceList(QWidget *parent = nullptr);

    // 0 YouTube, 1 Jamendo, 2 4Shared, 3 SoundCloud, 4 YouTube Music; any
    // other index leaves every row unmarked.
    void setCurrentSource(int index);

    struct Row
    {
        QPushButton *button = nullptr;
        QLabel *check = nullptr;
        QLabel *text = nullptr;
    };
    // By the index that setCurrentSource takes.
    Row row(int index) const { return m_rows.value(index); }
    bool isMouseInside() const { return m_mouseInside; }

signals:
    void sUseSource(const QString &key);
    void sSearchTitleLeave();

public slots:
    void onYoutubeBtnClicked();
    void onJamendoBtnClicked();
    void onFourSharedBtnClicked();
    void onSoundCloudBtnClicked();
    void onSearchTitleLeave();
    void onYoutubeMusicBtnClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Row addRow(const char *button, const char *check, const char *text, const QString &label, int textWidth);
    void useSource(const QString &key, const QString &analyticsValue);

    QVector<Row> m_rows;
    bool m_mouseInside = false;
};
