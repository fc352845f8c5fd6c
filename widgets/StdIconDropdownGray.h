#pragma once

#include <QComboBox>
#include <QPixmap>

class QHBoxLayout;
class QLabel;

// The grey drop-down box of the downloading page: light grey rows that turn
// white when selected, an arrow that flips while the popup is open, the
// wheel ignored, and the closed box painted without the item's icon.
class StdIconDropdownGray : public QComboBox
{
    Q_OBJECT
public:
    explicit StdIconDropdownGray(QWidget *parent = nullptr);
    ~StdIconDropdownGray() override;

    void setIconPixmap(const QPixmap &pixmap);
    // Not kept: the next hidePopup brings the standard closed arrow back.
    void setArrowPixmap(const QPixmap &pixmap);

    void hidePopup() override;

public slots:
    // Puts the default sheet, formatted for the current height, in front of
    // the given text unless the text already holds it.
    void setStyleSheet(const QString &sheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int m_height = 30;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_arrowLabel = nullptr;
    bool m_popupShown = false;
    QPixmap m_closedArrow;
    QPixmap m_openArrow;
};
