/*
 * Turns colour texts and pixel sizes into Qt style sheets for single widgets, and holds small
 * conversions for colours, pictures and wrapped text. Each sheet builder fills the numbered
 * markers of rule templates, joins the rules in order and hands the result to the widget, so a
 * second builder called on the same widget wipes out the first. useLightSelection appends instead,
 * and so has to run after whatever replaces the view's sheet. The colour functions work on
 * "rgba(...)" text: hexToRgba writes it, while parseRgba and colorFromRgba read it with different
 * meanings for the alpha. Nothing here keeps state between calls except compiled patterns.
 */
#include "app/StyleHelpers.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextLayout>
#include <QWidget>

namespace {

// The radio-button and check-box sheets differ only in their selector.
QString indicatorStyleSheet(const QString &selector, const QString &uncheckedColor,
                            const QString &checkedColor, int indicatorSize, int indicatorRadius)
{
    // The selector opens each of the three rules, so the shared text reaches only the widget class
    // the caller names.
    QString sheet;
    // %3 serves both width and height, which keeps the indicator square; a radius of half the size
    // makes it a circle.
    sheet += QStringLiteral("%1::indicator{border-radius:%2px;width:%3px;height:%3px;}")
                 .arg(selector).arg(indicatorRadius).arg(indicatorSize);
    // White up to 0.6 of the radius and the colour from 0.7 on draw a ring; the gap between the
    // stops is a short blend that softens the edge.
    sheet += QStringLiteral("%1::indicator::unchecked{background:qradialgradient(spread:pad,cx:0.5,cy:0.5,"
                            "radius:0.5,fx:0.5,fy:0.5,stop:0.6 #FFFFFF,stop:0.7 %2);}")
                 .arg(selector, uncheckedColor);
    // The same ring with a filled dot inside: colour up to 0.3, white from 0.4 to 0.6, colour
    // again from 0.7. The outer stops match the unchecked rule, so the ring does not move when the
    // state changes.
    sheet += QStringLiteral("%1::indicator::checked{background:qradialgradient(spread:pad,cx:0.5,cy:0.5,"
                            "radius:0.5,fx:0.5,fy:0.5,stop:0 %2,stop:0.3 %2,stop:0.4 #FFFFFF,"
                            "stop:0.6 #FFFFFF,stop:0.7 %2);}")
                 .arg(selector, checkedColor);
    return sheet;
}

} // namespace

void setPushButtonStyleSheet(QWidget *widget, const QString &background, const QString &color,
                             const QString &hoverBackground, const QString &hoverColor,
                             const QString &pressedBackground, const QString &pressedColor)
{
    QString sheet;
    sheet += QStringLiteral("QPushButton{border-style:none;padding:10px;border-radius:5px;color:%1;background:%2;}")
                 .arg(color, background);
    sheet += QStringLiteral("QPushButton:hover{color:%1;background:%2;}").arg(hoverColor, hoverBackground);
    // A pressed button is normally hovered too, and of two rules equally specific the later one
    // wins: this rule has to stay after the hover rule to show.
    sheet += QStringLiteral("QPushButton:pressed{color:%1;background:%2;}").arg(pressedColor, pressedBackground);
    widget->setStyleSheet(sheet);
}

void setLineEditStyleSheet(QWidget *widget, const QString &borderColor, const QString &focusBorderColor)
{
    QString sheet;
    // The later border shorthand overrides border-style:none, so the 2px line is drawn.
    sheet += QStringLiteral("QLineEdit{border-style:none;padding:3px;border-radius:5px;border:2px solid %1;}")
                 .arg(borderColor);
    // The focused border keeps the 2px width of the plain one; another width would shift the text
    // each time the focus comes or goes.
    sheet += QStringLiteral("QLineEdit:focus{border:2px solid %1;}").arg(focusBorderColor);
    widget->setStyleSheet(sheet);
}

void setProgressBarStyleSheet(QWidget *widget, const QString &background, const QString &chunkColor,
                              int height)
{
    QString sheet;
    // The background colour paints the 1px border as well, so the frame blends into the bar. The
    // single-value arg calls fill the lowest marker left, which ties their order to the numbers:
    // colour, then height twice.
    sheet += QStringLiteral("QProgressBar{font:9pt;max-height:%2px;background:%1;border-radius:%3px;"
                            "text-align:center;border:1px solid %1;}")
                 .arg(background).arg(height).arg(height);
    sheet += QStringLiteral("QProgressBar:chunk{border-radius:%2px;background-color:%1;}")
                 .arg(chunkColor).arg(height);
    widget->setStyleSheet(sheet);
}

void setSliderStyleSheet(QWidget *widget, const QString &grooveColor, const QString &subPageColor,
                         const QString &handleColor, int thickness)
{
    const int t = thickness;
    const int grooveRadius = t / 2;
    // All sizes follow from the thickness in integer arithmetic. For 10 the groove radius is 5,
    // the handle 15 + 2 = 17 long with radius 8, and the overhang 4; for 4 they are 2, 6, 3 and 1.
    const int handleSize = (3 * t) / 2 + t / 5;
    const int handleRadius = handleSize / 2;
    // Used as a negative margin on both sides, this lets the handle stand out of the groove: at
    // thickness 10 it measures 10 + 2 * 4 = 18 across, close to its length of 17, and so looks
    // round.
    const int overhang = handleRadius / 2;
    // This text ends with the brace that closes the handle rule. The two handle templates below
    // leave their rule open for it, so neither piece is a valid rule alone.
    const QString gradient = QStringLiteral(
        "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
        "stop:0.6 #FFFFFF,stop:0.8 %1);}");

    QString sheet;
    sheet += QStringLiteral("QSlider::groove:horizontal{height:%2px;border-radius:%3px;background:%1;}")
                 .arg(grooveColor).arg(t).arg(grooveRadius);
    sheet += QStringLiteral("QSlider::add-page:horizontal{height:%2px;border-radius:%3px;background:%1;}")
                 .arg(grooveColor).arg(t).arg(grooveRadius);
    sheet += QStringLiteral("QSlider::sub-page:horizontal{height:%2px;border-radius:%3px;background:%1;}")
                 .arg(subPageColor).arg(t).arg(grooveRadius);
    // The arg calls bind before the plus: sizes go into the first piece and the handle colour into
    // the gradient, whose own %1 would otherwise clash with the size marker.
    sheet += QStringLiteral("QSlider::handle:horizontal{width:%1px;margin-top:-%2px;margin-bottom:-%2px;"
                            "border-radius:%3px;")
                 .arg(handleSize).arg(overhang).arg(handleRadius)
        + gradient.arg(handleColor);
    // The vertical rules repeat the horizontal ones with the axes swapped: thickness becomes a
    // width, the handle length a height, and the overhang moves to the left and right margins. A
    // change to one set needs its twin here.
    sheet += QStringLiteral("QSlider::groove:vertical{width:%2px;border-radius:%3px;background:%1;}")
                 .arg(grooveColor).arg(t).arg(grooveRadius);
    sheet += QStringLiteral("QSlider::add-page:vertical{width:%2px;border-radius:%3px;background:%1;}")
                 .arg(grooveColor).arg(t).arg(grooveRadius);
    sheet += QStringLiteral("QSlider::sub-page:vertical{width:%2px;border-radius:%3px;background:%1;}")
                 .arg(subPageColor).arg(t).arg(grooveRadius);
    sheet += QStringLiteral("QSlider::handle:vertical{height:%1px;margin-left:-%2px;margin-right:-%2px;"
                            "border-radius:%3px;")
                 .arg(handleSize).arg(overhang).arg(handleRadius)
        + gradient.arg(handleColor);
    widget->setStyleSheet(sheet);
}

void setRadioButtonStyleSheet(QWidget *widget, const QString &uncheckedColor, const QString &checkedColor,
                              int indicatorSize, int indicatorRadius)
{
    widget->setStyleSheet(indicatorStyleSheet(QStringLiteral("QRadioButton"), uncheckedColor, checkedColor,
                                              indicatorSize, indicatorRadius));
}

void setCheckBoxStyleSheet(QWidget *widget, const QString &uncheckedColor, const QString &checkedColor,
                           int indicatorSize, int indicatorRadius)
{
    widget->setStyleSheet(indicatorStyleSheet(QStringLiteral("QCheckBox"), uncheckedColor, checkedColor,
                                              indicatorSize, indicatorRadius));
}

QColor lightSelectionColor()
{
    // The selection rule below takes its colour from here, so code that paints a row itself can
    // match it by calling this function.
    return QColor(0xf7, 0xf7, 0xf7);
}

void useLightSelection(QAbstractItemView *view)
{
    // The item text takes the ordinary text colour: the style's highlighted
    // text is white, made for its own strong highlight.
    const QString rule = QStringLiteral("QAbstractItemView::item:selected { background: %1; color: #101417; }")
                             .arg(lightSelectionColor().name());
    // The rule is built from constants, so its text is the same on each call and the search finds
    // an earlier copy. Repeated calls therefore neither lengthen the sheet nor cause another
    // restyling.
    if (!view->styleSheet().contains(rule))
        view->setStyleSheet(view->styleSheet() + rule);
}

void setScrollBarStyleSheet(QWidget *widget, const QString &trackColor, const QString &handleColor,
                            const QString &handleHoverColor, const QString &handlePressedColor,
                            int handleMinLength, int radius, int thickness)
{
    QString sheet;
    sheet += QStringLiteral("QScrollBar:horizontal{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;height:%3px;}")
                 .arg(trackColor).arg(radius).arg(thickness);
    // The minimum length keeps the handle large enough to grab when the content is very long: it
    // bounds the width here and the height in the vertical rule.
    sheet += QStringLiteral("QScrollBar::handle:horizontal{background:%1;min-width:%2px;border-radius: %3px;}")
                 .arg(handleColor).arg(handleMinLength).arg(radius);
    sheet += QStringLiteral("QScrollBar::handle:horizontal:hover{background:%1;}").arg(handleHoverColor);
    // Has to follow the hover rule, since a handle being dragged usually matches both states and
    // the later rule decides.
    sheet += QStringLiteral("QScrollBar::handle:horizontal:pressed{background:%1;}").arg(handlePressedColor);
    sheet += QStringLiteral("QScrollBar::add-page:horizontal{background:%1;}").arg(trackColor);
    sheet += QStringLiteral("QScrollBar::sub-page:horizontal{background:%1;}").arg(trackColor);
    // The line rules clear the background of the two end-button areas, in both orientations.
    sheet += QStringLiteral("QScrollBar::add-line:horizontal{background:none;}");
    sheet += QStringLiteral("QScrollBar::sub-line:horizontal{background:none;}");
    sheet += QStringLiteral("QScrollBar:vertical{background:%1;padding:0px 0px 0px 0px;border-radius: %2px;width:%3px;}")
                 .arg(trackColor).arg(radius).arg(thickness);
    sheet += QStringLiteral("QScrollBar::handle:vertical{background:%1;min-height:%2px;border-radius: %3px;}")
                 .arg(handleColor).arg(handleMinLength).arg(radius);
    sheet += QStringLiteral("QScrollBar::handle:vertical:hover{background:%1;}").arg(handleHoverColor);
    sheet += QStringLiteral("QScrollBar::handle:vertical:pressed{background:%1;}").arg(handlePressedColor);
    // Only the vertical page areas take the radius; the horizontal ones above are plain. Folding
    // both orientations into one template would change how one of them looks.
    sheet += QStringLiteral("QScrollBar::add-page:vertical{background:%1;border-radius: %2px;}")
                 .arg(trackColor).arg(radius);
    sheet += QStringLiteral("QScrollBar::sub-page:vertical{background:%1;border-radius: %2px;}")
                 .arg(trackColor).arg(radius);
    sheet += QStringLiteral("QScrollBar::add-line:vertical{background:none;}");
    sheet += QStringLiteral("QScrollBar::sub-line:vertical{background:none;}");
    widget->setStyleSheet(sheet);
}

QString hexToRgba(const QString &hex, float alpha)
{
    // Seven characters with a leading '#' are required, so short "#FFF" and eight-digit forms give
    // empty text.
    if (hex.size() != 7 || !hex.startsWith(QLatin1Char('#')))
        return QString();
    int components[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Pairs start at 1, 3 and 5: "#1A2B3C" gives 26, 43 and 60. A pair that does not convert
        // discards the whole colour, never just one component.
        components[i] = hex.midRef(1 + 2 * i, 2).toInt(&ok, 16);
        if (!ok)
            return QString();
    }
    // Six significant digits hide the noise of widening a float: 0.1f, about 0.100000001 as a
    // double, is written "0.1". The example colour with alpha 0.5 becomes "rgba(26, 43, 60, 0.5)".
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(components[0])
        .arg(components[1])
        .arg(components[2])
        .arg(QString::number(double(alpha), 'g', 6));
}

void parseRgba(const QString &text, int &r, int &g, int &b, int &a)
{
    static const QRegularExpression pattern(QStringLiteral("rgba\\((\\d+),(\\d+),(\\d+),([\\d.]+)\\)"));
    QString compact = text;
    // The pattern allows no gaps, so the spaces go first; other white space such as a tab stays
    // and prevents a match.
    compact.remove(QLatin1Char(' '));
    const QRegularExpressionMatch match = pattern.match(compact);
    if (!match.hasMatch()) {
        // The outputs are written on this path too, so a caller's earlier values never survive a
        // failed read.
        r = g = b = a = 0;
        qDebug() << "Invalid input string!";
        return;
    }
    r = match.captured(1).toInt();
    g = match.captured(2).toInt();
    b = match.captured(3).toInt();
    // The cast drops the fraction: "rgba(12, 34, 56, 0.5)" yields 12, 34, 56 and 0, and only an
    // alpha of 1 or more gives a nonzero value. For a 0..255 alpha use colorFromRgba.
    a = int(match.captured(4).toDouble());
}

QColor colorFromRgba(const QString &text)
{
    // Both parts of the alpha are optional, so "1", "0.5" and ".5" match, and an empty alpha reads
    // as 0. "2" fails because the closing bracket must follow; "1.5" matches and is left to the
    // range check.
    static const QRegularExpression pattern(QStringLiteral(
        "rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*([01]?(\\.\\d+)?)\\s*\\)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QColor();
    const int red = match.captured(1).toInt();
    const int green = match.captured(2).toInt();
    const int blue = match.captured(3).toInt();
    // Truncated, not rounded: 0.5 gives 127, 1 gives 255, and 1.5 gives 382, which is refused
    // below.
    const int alpha = int(match.captured(4).toDouble() * 255.0);
    // QColor refuses components outside 0..255 (with a warning of its own);
    // checking first keeps the result a plain invalid colour.
    auto inRange = [](int v) { return v >= 0 && v <= 255; };
    if (!inRange(red) || !inRange(green) || !inRange(blue) || !inRange(alpha))
        return QColor();
    return QColor(red, green, blue, alpha);
}

QPixmap roundedPixmap(const QPixmap &source, int radius)
{
    QPixmap result(source.size());
    // A new pixmap has undefined content, and the corners outside the clip are never painted. The
    // fill must come before the painter opens, as filling a pixmap under an active painter is
    // undefined.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath path;
    // AbsoluteSize reads the radius as pixels; the relative mode would take it as a percentage of
    // the sides.
    path.addRoundedRect(0, 0, source.width(), source.height(), radius, radius, Qt::AbsoluteSize);
    // The clip limits only later drawing, so it has to be set before the picture is drawn.
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.drawPixmap(0, 0, source);
    // Closes the painter before the pixmap is handed out, so that no copy is made while it is
    // still being painted on.
    painter.end();
    return result;
}

QString wrapTextToWidth(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QString result;
    layout.beginLayout();
    for (;;) {
        // Lines may only be created between beginLayout and endLayout; an invalid line means the
        // text is used up.
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Setting the width is what decides how many characters the line takes, so its start and
        // length mean something only afterwards.
        line.setLineWidth(width);
        QString lineText = text.mid(line.textStart(), line.textLength());
        const bool last = line.textStart() + line.textLength() >= text.size();
        // The line feed replaces the space at the break. Only one space is cut, and the last line
        // is left to the final trim.
        if (!last && lineText.endsWith(QLatin1Char(' ')))
            lineText.chop(1);
        result += lineText + QLatin1Char('\n');
    }
    layout.endLayout();
    // Removes the line feed added after the last line, along with white space at either end of the
    // whole text.
    return result.trimmed();
}
