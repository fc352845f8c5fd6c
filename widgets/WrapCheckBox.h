#pragma once

#include <QCheckBox>

// A check box whose text goes on to further lines when its layout gives it
// less width than the text needs on one line, so that a long translation
// is neither cut nor widens its page. While the text fits on one line it is
// drawn exactly as a plain check box.
class WrapCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit WrapCheckBox(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // Whether the text needs more than one line at the current width.
    bool isWrapped() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int oneLineTextWidth() const;
    // What the box, its spacing and the style's padding take beside the text.
    int besideText() const;
    // The height of the check box with one line of text.
    int rowHeight() const;
    int textFlags() const;
};
