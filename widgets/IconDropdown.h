#pragma once

#include <QComboBox>
#include <QPixmap>

class QHBoxLayout;
class QLabel;

// The white drop-down box of the format and quality choices: a small icon
// at the left, an arrow that flips while the popup is open, the wheel
// ignored, and the closed box painted without the current item's icon.
class IconDropdown : public QComboBox
{
    Q_OBJECT
public:
    explicit IconDropdown(QWidget *parent = nullptr);
    ~IconDropdown() override;

    // Re-applies the sheet first, so its list margin follows the height.
    void addItem(const QString &text, const QVariant &data = QVariant());
    using QComboBox::addItem;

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
