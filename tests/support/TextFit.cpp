#include "TextFit.h"

#include "widgets/WrapCheckBox.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPair>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QVector>

#include <cmath>

namespace TextFit {

namespace {

const int kButtonSideRoom = 3;

bool isRich(QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

QString widgetName(QWidget *w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// Where the text stands in its widget is cut by a parent or the window's
// edge: the part the widget itself shows against what its ancestors show.
void checkInsideAncestors(QWidget *w, const QString &text, QRect textArea, QStringList *out)
{
    textArea &= w->rect();
    if (textArea.isEmpty())
        return;
    // A widget its parents hide whole is out of view, not cut.
    const QRect seen = visibleRect(w, Scrolling::CanScroll);
    if (seen.isEmpty() || seen.adjusted(-1, -1, 1, 1).contains(textArea))
        return;
    *out << QStringLiteral("%1 \"%2\": the text at %3,%4 %5x%6 runs past what its parents show, %7,%8 %9x%10")
                .arg(widgetName(w), text)
                .arg(textArea.x()).arg(textArea.y()).arg(textArea.width()).arg(textArea.height())
                .arg(seen.x()).arg(seen.y()).arg(seen.width()).arg(seen.height());
}

// The span of a text size within an area, as the alignment places it.
QRect placed(const QRect &area, const QSize &size, Qt::Alignment alignment)
{
    return QStyle::alignedRect(Qt::LeftToRight, alignment, size.boundedTo(area.size()), area);
}

// The rich text of a label as the label lays it out at that width.
void layOutRichText(QLabel *label, int available, QTextDocument *document)
{
    document->setDefaultFont(label->font());
    document->setDocumentMargin(0);
    document->setHtml(label->text());
    if (label->wordWrap())
        document->setTextWidth(available);
}

// The pixels the text of a label needs across: the widest line, or for a
// wrapping label the width the wrapped text takes.
int neededTextWidth(QLabel *label, int available)
{
    const QString text = label->text();
    if (isRich(label)) {
        QTextDocument document;
        layOutRichText(label, available, &document);
        return int(std::ceil(document.idealWidth()));
    }
    const QFontMetrics metrics(label->font());
    if (label->wordWrap())
        return metrics.boundingRect(QRect(0, 0, available, 100000), Qt::TextWordWrap, text).width();
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The pixels the text of a label needs downwards at the width it has.
int neededTextHeight(QLabel *label, int available)
{
    const QString text = label->text();
    if (isRich(label)) {
        QTextDocument document;
        layOutRichText(label, available, &document);
        // Up to the last line that holds text: a trailing break adds an
        // empty line that nobody misses when it is cut.
        document.size(); // lays the whole document out
        qreal bottom = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                QString shown = block.text().mid(line.textStart(), line.textLength());
                shown.remove(QChar::LineSeparator);
                if (!shown.trimmed().isEmpty())
                    bottom = qMax(bottom, blockRect.top() + line.y() + line.height());
            }
        }
        return int(std::ceil(bottom));
    }
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    return label->fontMetrics().boundingRect(QRect(0, 0, qMax(1, available), 100000), flags, text).height();
}

// Where a label lays its text out: its contents inside its margin and,
// on the side its text is aligned to, its indent.
QRect labelArea(QLabel *label)
{
    QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->indent() > 0 && (label->alignment() & Qt::AlignLeft))
        area.setLeft(area.left() + label->indent());
    else if (label->indent() > 0 && (label->alignment() & Qt::AlignRight))
        area.setRight(area.right() - label->indent());
    return area;
}

QString entry(QWidget *w, const QString &text, int needed, int available)
{
    return QStringLiteral("%1 (%2) \"%3\": needs %4 px, has %5")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text)
        .arg(needed)
        .arg(available);
}

// A label's text against its contents.
void checkLabel(QLabel *label, QStringList *out)
{
    int available = label->contentsRect().width() - 2 * label->margin();
    if (label->indent() > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        available -= label->indent();
    const int needed = neededTextWidth(label, available);
    // One pixel for rounding of fractional advances.
    if (needed > available + 1)
        *out << entry(label, label->text(), needed, available);
    // A text of more lines than the label's height shows is cut at the
    // bottom; so is a plain wrapped one. A single line of rich text may
    // fill its label to the edges: its line spacing is not text.
    const int height = neededTextHeight(label, available);
    const bool severalLines = height >= 2 * label->fontMetrics().height();
    if ((severalLines || (label->wordWrap() && !isRich(label))) && height > label->contentsRect().height() + 1)
        *out << QStringLiteral("%1 \"%2\": %3 needs %4 px high, has %5")
                    .arg(widgetName(label), label->text(),
                         label->wordWrap() ? QStringLiteral("wrapped") : QStringLiteral("its lines"))
                    .arg(height)
                    .arg(label->contentsRect().height());
    checkInsideAncestors(label, label->text(), placed(labelArea(label), QSize(needed, height), label->alignment()),
                         out);
}

// A text box that cannot be scrolled (no vertical scroll bar shown) and
// holds more than its height shows.
void checkTextBox(QTextEdit *box, QStringList *out)
{
    if (box->verticalScrollBar()->isVisible())
        return;
    const int needed = int(std::ceil(box->document()->size().height()));
    const int shown = box->viewport()->height();
    if (needed > shown + 1)
        *out << QStringLiteral("%1 \"%2\": its text needs %3 px high, shows %4 and cannot scroll")
                    .arg(widgetName(box), box->toPlainText().left(80))
                    .arg(needed)
                    .arg(shown);
    const QRect viewport(box->viewport()->mapTo(box, QPoint(0, 0)), box->viewport()->size());
    checkInsideAncestors(box, box->toPlainText().left(80),
                         QRect(viewport.topLeft(), QSize(int(std::ceil(box->document()->idealWidth())), needed)),
                         out);
}

// A check box or radio button: the style puts its box beside the text, so
// the text fits when the button is as wide as its size hint (as high as a
// wrapping check box needs at its width).
void checkBox(QAbstractButton *box, QStringList *out)
{
    if (auto *wrapping = qobject_cast<WrapCheckBox *>(box)) {
        if (box->width() + 1 < wrapping->minimumSizeHint().width())
            *out << entry(box, box->text(), wrapping->minimumSizeHint().width(), box->width());
        else if (box->height() + 1 < wrapping->heightForWidth(box->width()))
            *out << QStringLiteral("%1 (WrapCheckBox) \"%2\": wrapped needs %3 px high, has %4")
                        .arg(box->objectName(), box->text())
                        .arg(wrapping->heightForWidth(box->width()))
                        .arg(box->height());
    } else if (box->width() + 1 < box->sizeHint().width()) {
        *out << entry(box, box->text(), box->sizeHint().width(), box->width());
    }
    // The box and its text from the left, wrapped or not.
    checkInsideAncestors(box, box->text(), QRect(0, 0, box->sizeHint().width(), box->height()), out);
}

// Whether the button shows a face of its own (a background that stands out
// from what is around it) rather than a bare text on its parent: the window
// as drawn, at the middle of the button's top row of text-free pixels,
// against just above the button.
bool paintsFace(QPushButton *button)
{
    const QPoint at = button->mapTo(button->window(), QPoint(button->width() / 2, 2));
    if (button->height() < 12 || at.y() < 5)
        return false;
    const QImage strip = button->window()->grab(QRect(at.x(), at.y() - 5, 1, 6)).toImage();
    const QColor inside = strip.pixelColor(0, strip.height() - 1);
    const QColor outside = strip.pixelColor(0, 0);
    return qAbs(inside.red() - outside.red()) + qAbs(inside.green() - outside.green())
        + qAbs(inside.blue() - outside.blue()) > 24;
}

// A push button's text (and icon) against the button's whole width: its
// padding may be taken by a style sheet. On a button with a face of its own
// a text that runs into the edges looks cut, so a few pixels stay free there.
void checkPushButton(QPushButton *button, QStringList *out)
{
    int needed = button->fontMetrics().horizontalAdvance(button->text());
    if (paintsFace(button))
        needed += 2 * kButtonSideRoom;
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    if (needed > button->width() + 1)
        *out << entry(button, button->text(), needed, button->width());
    const int lineHeight = button->fontMetrics().height();
    checkInsideAncestors(button, button->text(),
                         placed(button->rect(), QSize(needed, lineHeight), Qt::AlignCenter), out);
}

} // namespace

QRect visibleRect(QWidget *w, Scrolling scrolling)
{
    QRect seen = w->rect();
    QPoint origin(0, 0);
    bool scrollsAcross = false;
    bool scrollsDown = false;
    for (QWidget *child = w; !child->isWindow() && child->parentWidget(); child = child->parentWidget()) {
        origin += child->pos();
        QWidget *parent = child->parentWidget();
        seen &= QRect(-origin, parent->size());
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parent->parentWidget());
            scrolling == Scrolling::CanScroll && area && area->viewport() == parent) {
            scrollsAcross |= area->horizontalScrollBar()->maximum() > area->horizontalScrollBar()->minimum();
            scrollsDown |= qobject_cast<QAbstractItemView *>(area)
                || area->verticalScrollBar()->maximum() > area->verticalScrollBar()->minimum();
        }
    }
    if (scrollsAcross) {
        seen.setLeft(w->rect().left());
        seen.setRight(w->rect().right());
    }
    if (scrollsDown) {
        seen.setTop(w->rect().top());
        seen.setBottom(w->rect().bottom());
    }
    return seen;
}

QRect textArea(QWidget *w)
{
    w->ensurePolished();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QRect area = labelArea(label);
        return placed(area, QSize(neededTextWidth(label, area.width()), neededTextHeight(label, area.width())),
                      label->alignment())
            & label->contentsRect();
    }
    auto *button = qobject_cast<QAbstractButton *>(w);
    if (!button)
        return QRect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<QCheckBox *>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button) & button->rect();
    if (qobject_cast<QRadioButton *>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button) & button->rect();
    if (!qobject_cast<QPushButton *>(button))
        return QRect();
    // Inside the border and padding a style sheet gives the button; across,
    // wherever its text is aligned; downwards, the line the text takes.
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button) & button->rect();
    const int line = qMin(contents.height(), button->fontMetrics().height());
    return QRect(contents.left(), contents.top() + (contents.height() - line) / 2, contents.width(), line);
}

QStringList clippedTexts(const QList<QWidget *> &widgets)
{
    QStringList clipped;
    for (QWidget *w : widgets) {
        if (!w->isVisible())
            continue;
        w->ensurePolished();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->text().isEmpty())
                checkLabel(label, &clipped);
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            if (!static_cast<QAbstractButton *>(w)->text().isEmpty())
                checkBox(static_cast<QAbstractButton *>(w), &clipped);
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            if (!button->text().isEmpty())
                checkPushButton(button, &clipped);
        } else if (auto *box = qobject_cast<QTextEdit *>(w)) {
            if (!box->document()->isEmpty())
                checkTextBox(box, &clipped);
        }
    }
    return clipped;
}

QStringList sidewaysScrollBars(const QList<QWidget *> &widgets)
{
    QStringList found;
    for (QWidget *w : widgets) {
        auto *area = qobject_cast<QAbstractScrollArea *>(w);
        if (area && area->isVisible() && area->horizontalScrollBar()->isVisible())
            found << QStringLiteral("%1 (%2) scrolls sideways by %3 px")
                         .arg(area->objectName(), QString::fromLatin1(area->metaObject()->className()))
                         .arg(area->horizontalScrollBar()->maximum());
    }
    return found;
}

QString badgeMisplaced(QWidget *badge, QWidget *button, QLabel *title)
{
    const QRect inButton(badge->mapTo(button, QPoint(0, 0)), badge->size());
    if (!button->rect().contains(inButton))
        return QStringLiteral("the badge at x %1..%2 leaves its button %3 px wide")
            .arg(inButton.left())
            .arg(inButton.right())
            .arg(button->width());
    const int titleEnd = title->mapTo(button, QPoint(0, 0)).x() + title->contentsRect().left()
        + title->fontMetrics().horizontalAdvance(title->text());
    if (titleEnd > inButton.left())
        return QStringLiteral("\"%1\" ends at x %2, under the badge from x %3")
            .arg(title->text())
            .arg(titleEnd)
            .arg(inButton.left());
    return QString();
}

QList<QWidget *> withDescendants(QWidget *top)
{
    QList<QWidget *> all{top};
    all += top->findChildren<QWidget *>();
    return all;
}

bool settleLayouts(QWidget *top)
{
    const auto places = [top] {
        QVector<QPair<QRect, bool>> all;
        for (QWidget *widget : withDescendants(top))
            all.append({widget->geometry(), widget->isVisible()});
        return all;
    };
    // Events posted while the posted ones run wait for the next pass.
    constexpr int kMostPasses = 50;
    auto before = places();
    for (int pass = 0; pass < kMostPasses; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const auto after = places();
        if (after == before)
            return true;
        before = after;
    }
    return false;
}

} // namespace TextFit
