#pragma once

#include <QPixmap>
#include <QPushButton>

class QLabel;

// What the entries of a left navigation column share: a checkable,
// auto-exclusive button (exactly one sibling is checked) with an icon at
// the left that follows the check, a title label, a number badge and a
// tail mark shown only while checked. The subclasses build their form and
// hand its four labels over; a Look says where they differ.
class NavButtonBase : public QPushButton
{
    Q_OBJECT
public:
    ~NavButtonBase() override;

    // The placing operations use the button's size at the time of the call.
    void setTitle(const QString &title);
    void setIcons(const QPixmap &normal, const QPixmap &checked);
    void setTailPixmap(const QPixmap &pixmap);
    void setNumberGeometry(const QRect &geometry);
    // Sets the badge text and width; whether the badge shows is the Look's.
    void setNumber(uint number);

    // Where one family member differs from the others.
    struct Look
    {
        int iconSide = 16;
        // setIcons shows the checked icon on a checked button (otherwise
        // the normal one until the next toggle).
        bool iconsShowCheck = true;
        // The title turns white while checked and grey otherwise.
        bool titleFollowsCheck = true;
        // setNumber shows the badge for any number but 0.
        bool showsNumber = false;
    };

public slots:
    void onToggled(bool checked);

protected:
    NavButtonBase(const Look &look, QWidget *parent);

    // Called once the form is built: makes the button checkable and
    // exclusive, readies the labels and follows the button's toggles.
    void attachParts(QLabel *head, QLabel *title, QLabel *number, QLabel *tail);
    void showUncheckedLook();

private:
    const Look m_look;
    QLabel *m_head = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_tail = nullptr;
    QPixmap m_normalIcon;
    QPixmap m_checkedIcon;
};
