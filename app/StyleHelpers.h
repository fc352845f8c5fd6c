#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QAbstractItemView;
class QWidget;

// Style-sheet builders. Colours are style-sheet colour texts inserted as
// given; sizes are pixels. Each builder replaces the widget's whole sheet.
void setPushButtonStyleSheet(QWidget *widget, const QString &background, const QString &color,
                             const QString &hoverBackground, const QString &hoverColor,
                             const QString &pressedBackground, const QString &pressedColor);
void setLineEditStyleSheet(QWidget *widget, const QString &borderColor, const QString &focusBorderColor);
void setProgressBarStyleSheet(QWidget *widget, const QString &background, const QString &chunkColor,
                              int height);
void setSliderStyleSheet(QWidget *widget, const QString &grooveColor, const QString &subPageColor,
                         const QString &handleColor, int thickness);
void setRadioButtonStyleSheet(QWidget *widget, const QString &uncheckedColor, const QString &checkedColor,
                              int indicatorSize, int indicatorRadius);
void setCheckBoxStyleSheet(QWidget *widget, const QString &uncheckedColor, const QString &checkedColor,
                           int indicatorSize, int indicatorRadius);
void setScrollBarStyleSheet(QWidget *widget, const QString &trackColor, const QString &handleColor,
                            const QString &handleHoverColor, const QString &handlePressedColor,
                            int handleMinLength, int radius, int thickness);

// The one look of a selected row in every list of rows: a light grey, over
// which the rows' grey, coloured and red texts stay readable, in place of
// the style's strong highlight. Added to the view's own sheet once, so the
// sheets of the page around it are left alone.
void useLightSelection(QAbstractItemView *view);
// The ground of a selected row.
QColor lightSelectionColor();

// "#RRGGBB" and an alpha fraction -> "rgba(r, g, b, a)"; empty text when the
// colour is not of that form. The alpha is not scaled.
QString hexToRgba(const QString &hex, float alpha);

// Reads "rgba(r,g,b,a)" anywhere in the text (spaces ignored). The alpha
// output is the integer part of the fraction. All zeros when nothing matches.
void parseRgba(const QString &text, int &r, int &g, int &b, int &a);

// Reads "rgba(r, g, b, a)" anywhere in the text, alpha as a fraction of 255.
// An invalid colour when nothing matches or a value is out of range.
QColor colorFromRgba(const QString &text);

// A copy of the picture clipped to a rounded rectangle on transparency.
QPixmap roundedPixmap(const QPixmap &source, int radius);

// The text broken into lines of at most width pixels in the font.
QString wrapTextToWidth(const QString &text, const QFont &font, int width);
