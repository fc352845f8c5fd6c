#pragma once

#include <QComboBox>
#include <QPixmap>

class QHBoxLayout;
class QLabel;

// The drop-down box without a look of its own: it takes its owner's style
// sheet unchanged. Icon at the left, an arrow the owner gives, the wheel
// ignored, and the closed box painted without the item's icon.
class StdIconDropdown : public QComboBox
{
    Q_OBJECT
public:
    explicit StdIconDropdown(QWidget *parent = nullptr);
    ~StdIconDropdown() override;

    void setIconPixmap(const QPixmap &pixmap);
    // Kept as the closed arrow; the popup does not change it.
    void setArrowPixmap(const QPixmap &pixmap);

    void hidePopup() override;

public slots:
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
};
