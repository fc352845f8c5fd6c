#pragma once

#include <QComboBox>
#include <QPixmap>
#include <QSize>

class QHBoxLayout;
class QLabel;

// What the three drop-down boxes share: a popup that is a frameless,
// shadowless, translucent window holding a ComboView, an icon label at the
// left and an arrow label at the right laid over the box, the wheel ignored
// and the closed box painted without the current item's icon. Each box
// describes where it differs in a Look.
class DropdownBase : public QComboBox
{
    Q_OBJECT
public:
    ~DropdownBase() override;

    // Shows the icon label with the pixmap.
    void setIconPixmap(const QPixmap &pixmap);
    // Kept as the closed arrow only where the Look says so; otherwise the
    // next hidePopup brings the standard closed arrow back.
    void setArrowPixmap(const QPixmap &pixmap);

    void hidePopup() override;

    // Where one family member differs from the others.
    struct Look
    {
        // Default sheet with "%1" for the list's top margin; null for none.
        const char *defaultSheet = nullptr;
        // Margins and the icon label follow the height (h/2 left, 2h/3
        // icon); otherwise they stay at 10, 0, 4, 0 and 12 x 12.
        bool sizesFollowHeight = false;
        // The arrow label at construction; an empty size means 2h/3 square.
        QSize arrowSize;
        bool arrowScaled = false;
        // The arrow label after each resize; invalid leaves it alone.
        QSize arrowSizeAfterResize;
        // Loads the standard arrows and flips them while the popup is open.
        bool flipsArrow = false;
        // setArrowPixmap also becomes the closed arrow.
        bool keepsGivenArrow = false;
        // The popup is at least as high as the rows it shows (up to eight).
        bool popupFitsRows = false;
    };

public slots:
    // With a default sheet, puts it (formatted with the height / 5) in front
    // of the given text unless the text already holds it; without one the
    // text is applied unchanged.
    void setStyleSheet(const QString &sheet);
    // Applies the current sheet again; the argument is not used.
    void onToggled(bool checked);

protected:
    DropdownBase(const Look &look, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const Look m_look;
    int m_height = 30;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_arrowLabel = nullptr;
    bool m_popupShown = false;
    QPixmap m_closedArrow;
    QPixmap m_openArrow;
};
