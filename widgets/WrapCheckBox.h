#pragma once

#include <QCheckBox>
#include <QStringList>

// A check box whose text goes on to further lines when its layout gives it
// less width than the text needs on one line, so that a long translation
// is neither cut nor widens its page. The lines are evened out, so that no
// word or character is left alone on the last one. While the text fits on
// one line it is drawn exactly as a plain check box.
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
    // The text's lines as drawn at the current width.
    QStringList wrappedLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // The text as it wraps: with the marks that keep Japanese and Chinese
    // words whole.
    QString wrappingText() const;
    int oneLineTextWidth() const;
    // What the box, its spacing and the style's padding take beside the text.
    int besideText() const;
    // The height of the check box with one line of text.
    int rowHeight() const;
    int textFlags() const;
    // The width of the text area at the widget's width.
    int textAreaWidth() const;
    // The width the wrapped text is drawn at: its lines evened out.
    int drawnTextWidth() const;
    // The narrowest width, down to the longest unbreakable run, at which
    // the text takes as many lines as at width.
    int evenWidth(int width) const;
    QStringList linesAt(int width) const;
    int widestRun() const;
};
