#pragma once

#include <QPixmap>
#include <QPushButton>

// A checkable icon button with four pixmaps, chosen by checked or not and
// mouse over it or not. The icon changes only on enter, leave and toggle;
// a toggle counts as under the mouse.
class StdIconHoverButton : public QPushButton
{
    Q_OBJECT
public:
    explicit StdIconHoverButton(QWidget *parent = nullptr);

    // None of these changes the icon shown.
    void setNormalPixmap(const QPixmap &pixmap);
    void setCheckedPixmap(const QPixmap &pixmap);
    void setHoverPixmap(const QPixmap &pixmap);
    void setCheckedHoverPixmap(const QPixmap &pixmap);

public slots:
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool checkedNow() const { return isCheckable() && isChecked(); }
    void showHovered();

    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_checkedHover;
};
