#pragma once

#include <QPixmap>
#include <QPushButton>

namespace Ui {
class MenuButton;
}

// A top-level entry of a left navigation column: checkable and
// auto-exclusive, so exactly one of its siblings is checked. Shows an icon
// that follows the check, a title, a hidden number badge and a tail mark
// while checked.
class MenuButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MenuButton(QWidget *parent = nullptr);
    ~MenuButton() override;

    // The placing operations use the button's size at the time of the call.
    void setTitle(const QString &title);
    void setIcons(const QPixmap &normal, const QPixmap &checked);
    void setTailPixmap(const QPixmap &pixmap);
    void setNumberGeometry(const QRect &geometry);
    // Sets the badge text and width; the badge itself stays hidden.
    void setNumber(uint number);

public slots:
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showUncheckedLook();

    Ui::MenuButton *m_ui;
    QPixmap m_normalIcon;
    QPixmap m_checkedIcon;
};
