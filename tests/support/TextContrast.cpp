#include "TextContrast.h"

#include "TextFit.h"
#include "WcagContrast.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWidget>

namespace TextContrast {

namespace {

// Below this share of one colour among the opaque pixels behind a text, the
// text stands on a picture or a gradient and has no one ground to be
// judged on.
const double kPlainGroundShare = 0.35;

struct Ground
{
    QColor colour;
    // Every opaque colour where the text is drawn, with its count: the
    // ground, the letters and their smoothed edges.
    QHash<QRgb, int> colours;
};

// Where w draws its text, as far as its ancestors leave it to be seen, in
// its window's coordinates: a border, a rule or a check mark elsewhere in
// the widget is no part of what the text is read against.
QRect textInWindow(QWidget *w)
{
    const QRect local = TextFit::textArea(w) & TextFit::visibleRect(w, TextFit::Scrolling::AsShown);
    if (local.isEmpty())
        return QRect();
    return QRect(w->mapTo(w->window(), local.topLeft()), local.size()) & w->window()->rect();
}

// The most common opaque colour behind w's text in the picture of its
// window. None where that area is mostly see-through (a translucent window
// over whatever the desktop shows) or has no colour that covers a good
// share (a picture, a gradient).
bool groundOf(QWidget *w, const QImage &window, Ground *ground)
{
    const qreal ratio = window.devicePixelRatio();
    const QRect logical = textInWindow(w);
    const QRect area = QRect(QPoint(qFloor(logical.x() * ratio), qFloor(logical.y() * ratio)),
                             QSize(qFloor(logical.width() * ratio), qFloor(logical.height() * ratio)))
        & window.rect();
    if (area.isEmpty())
        return false;
    int opaque = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(window.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(line[x]) == 255) {
                ++ground->colours[line[x] | 0xff000000];
                ++opaque;
            }
        }
    }
    const int pixels = area.width() * area.height();
    if (opaque * 2 < pixels)
        return false;
    QRgb common = 0;
    int most = 0;
    for (auto it = ground->colours.cbegin(); it != ground->colours.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    }
    if (most < kPlainGroundShare * opaque)
        return false;
    ground->colour = QColor(common);
    return true;
}

// The colours a rich text names for its parts.
QList<QColor> namedColours(const QString &text)
{
    static const QRegularExpression css(QStringLiteral("(?<![-\\w])color\\s*:\\s*([^;\"'<>]+)"));
    static const QRegularExpression font(QStringLiteral("<font[^>]*\\scolor\\s*=\\s*[\"']?([^\"'\\s>]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QList<QColor> colours;
    for (const QRegularExpression *pattern : {&css, &font}) {
        auto it = pattern->globalMatch(text);
        while (it.hasNext()) {
            const QColor c = WcagContrast::parse(it.next().captured(1));
            if (c.isValid())
                colours << c;
        }
    }
    return colours;
}

bool isGrey(const QColor &c)
{
    return qMax(c.red(), qMax(c.green(), c.blue())) - qMin(c.red(), qMin(c.green(), c.blue())) <= 24;
}

bool isLight(const QColor &c)
{
    return WcagContrast::luminance(c) >= 0.5;
}

QString describe(QWidget *w, const QString &text, const QColor &colour, const QColor &ground, double ratio,
                 double needed)
{
    return QStringLiteral("%1 (%2) \"%3\": %4 on %5: %6:1, needs %7:1")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), text.left(40),
             colour.name(colour.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb), ground.name())
        .arg(ratio, 0, 'f', 2)
        .arg(needed);
}

} // namespace

QStringList unreadableTexts(const QList<QWidget *> &widgets, Judged judged)
{
    QHash<QWidget *, QImage> pictures;
    QStringList out;
    for (QWidget *w : widgets) {
        // Disabled controls may stay pale: they need to look like a control,
        // not to be read.
        if (!w->isVisible() || !w->isEnabled() || w->size().isEmpty())
            continue;
        QString text;
        bool rich = false;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
        }
        if (text.trimmed().isEmpty())
            continue;

        QWidget *window = w->window();
        if (!pictures.contains(window))
            pictures.insert(window, window->grab().toImage().convertToFormat(QImage::Format_ARGB32));
        Ground ground;
        // Not judged: texts over pictures or gradients, and see-through
        // grounds that show the desktop (or a picture) behind them.
        if (!groundOf(w, pictures.value(window), &ground))
            continue;
        const bool greysOnly = judged == Judged::GreysOnLight;
        if (greysOnly && !isLight(ground.colour))
            continue;

        const QFontInfo font(w->font());
        const double needed = WcagContrast::required(font.pixelSize(), w->font().weight() >= QFont::Bold ? 700 : 400);

        // A part a rich text colours itself is read in that colour.
        if (rich) {
            for (const QColor &part : namedColours(text)) {
                if (greysOnly && !isGrey(part))
                    continue;
                const double ratio = WcagContrast::ratio(part, ground.colour);
                if (ratio < needed)
                    out << describe(w, text, part, ground.colour, ratio, needed);
            }
        }

        // The palette holds the colour of the plain state only: a hovered
        // or checked button's style sheet may draw its text in another. So
        // the text is faint when its palette colour is, and when nothing
        // drawn where its letters stand stands out from the ground as far
        // as it needs.
        const QColor palette = w->palette().color(w->foregroundRole());
        if (greysOnly && !isGrey(palette))
            continue;
        const double paletteRatio = WcagContrast::ratio(palette, ground.colour);
        if (paletteRatio >= needed)
            continue;
        double drawnRatio = 1.0;
        for (auto it = ground.colours.cbegin(); it != ground.colours.cend(); ++it)
            drawnRatio = qMax(drawnRatio, WcagContrast::ratio(QColor(it.key()), ground.colour));
        if (drawnRatio < needed)
            out << describe(w, text, palette, ground.colour, paletteRatio, needed);
    }
    return out;
}

} // namespace TextContrast
