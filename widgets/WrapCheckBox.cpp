/*
 * Lays out and paints a check box whose text may run over several lines. The layout gets the
 * height for a width from heightForWidth; at the width it then sets, isWrapped chooses between
 * plain QCheckBox behaviour and the wrapped painting and click area. The wrapped text is drawn at
 * a width found by searching over QTextLayout line counts, and wrappedLines uses that same width.
 * Nothing is cached, so each call measures the current text, font and style.
 */
#include "widgets/WrapCheckBox.h"

#include "app/TextHelpers.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

WrapCheckBox::WrapCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    // Narrower than its text when its layout asks, taller in return.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString WrapCheckBox::wrappingText() const
{
    return guardCjkLineBreaks(text());
}

int WrapCheckBox::textFlags() const
{
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

int WrapCheckBox::oneLineTextWidth() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()).width();
}

int WrapCheckBox::besideText() const
{
    // What is left of the one-line size hint without its text: a hint of 120 with a text of 98
    // leaves 22.
    return qMax(0, QCheckBox::sizeHint().width() - oneLineTextWidth());
}

int WrapCheckBox::rowHeight() const
{
    return QCheckBox::sizeHint().height();
}

QSize WrapCheckBox::minimumSizeHint() const
{
    // Room for the longest unbreakable run, but no more than the whole text takes on one line.
    return QSize(qMin(besideText() + widestRun(), QCheckBox::sizeHint().width()), rowHeight());
}

int WrapCheckBox::widestRun() const
{
    // Lines break where the language allows, which in Japanese or Chinese
    // is between most characters, not only at spaces.
    int widest = 0;
    const QFontMetrics metrics = fontMetrics();
    const QString shown = wrappingText();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    int start = 0;
    while (breaks.toNextBoundary() >= 0) {
        const int end = breaks.position();
        // Trimmed, because a space at a line's end needs no room.
        const QString run = shown.mid(start, end - start).trimmed();
        widest = qMax(widest, metrics.size(Qt::TextShowMnemonic, run).width());
        start = end;
    }
    return widest;
}

QStringList WrapCheckBox::linesAt(int width) const
{
    // The breaks the painter's word wrap makes.
    const QString shown = wrappingText().remove(QLatin1Char('&'));
    QTextLayout layout(shown, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The word joiners go only after the cut, since the line's offsets count them.
        lines << shown.mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    layout.endLayout();
    return lines;
}

int WrapCheckBox::evenWidth(int width) const
{
    const int count = linesAt(width).size();
    if (count <= 1)
        return width;
    // A run wider than the area must not start the search above its upper end.
    int narrow = qMin(width, widestRun());
    int wide = width;
    // Halving works because a wider line never needs more lines; wide always holds a width that
    // keeps the count. From 60 to 200, the first try is 130: if the count holds, wide becomes 130,
    // otherwise narrow becomes 131.
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (linesAt(middle).size() <= count)
            wide = middle;
        else
            narrow = middle + 1;
    }
    return wide;
}

int WrapCheckBox::textAreaWidth() const
{
    QStyleOptionButton row;
    initStyleOption(&row);
    row.rect.setHeight(rowHeight());
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &row, this);
    return width() - contents.left();
}

QStringList WrapCheckBox::wrappedLines() const
{
    if (!isWrapped())
        return {QString(text()).remove(QLatin1Char('&'))};
    return linesAt(drawnTextWidth());
}

int WrapCheckBox::drawnTextWidth() const
{
    return evenWidth(textAreaWidth());
}

bool WrapCheckBox::hasHeightForWidth() const
{
    return true;
}

int WrapCheckBox::heightForWidth(int width) const
{
    const int available = width - besideText();
    if (available <= 0 || oneLineTextWidth() <= available)
        return rowHeight();
    const QFontMetrics metrics = fontMetrics();
    // Measured at the full available width: evening out narrows the text later but adds no line.
    const int textHeight = metrics.boundingRect(QRect(0, 0, available, 100000), textFlags(), wrappingText()).height();
    // The first line keeps the place it has in a one-line box.
    const int above = qMax(0, (rowHeight() - metrics.height()) / 2);
    // With a row of 24 and a font height of 16, above is 4, so a text 48 high gives 56.
    return qMax(rowHeight(), textHeight + 2 * above);
}

bool WrapCheckBox::isWrapped() const
{
    return oneLineTextWidth() > width() - besideText();
}

void WrapCheckBox::paintEvent(QPaintEvent *event)
{
    if (!isWrapped()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The box beside the first line, drawn by the style without text.
    QStyleOptionButton box = option;
    box.text.clear();
    // At the full height, a style that centres the indicator would put it beside the middle of the
    // text.
    box.rect.setHeight(rowHeight());
    painter.drawControl(QStyle::CE_CheckBox, box);

    QStyleOptionButton row = option;
    row.rect.setHeight(rowHeight());
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &row, this);
    const int above = qMax(0, (rowHeight() - fontMetrics().height()) / 2);
    const QRect textArea(contents.left(), above, drawnTextWidth(), height() - above);
    style()->drawItemText(&painter, textArea, textFlags(), palette(), isEnabled(), wrappingText(), foregroundRole());
}

bool WrapCheckBox::hitButton(const QPoint &pos) const
{
    // The style's click area is one line high; a wrapped text is clickable
    // on every line.
    return isWrapped() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}
