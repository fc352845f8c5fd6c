#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// What the product title bar and the native one share of their look: the
// brand's window-button pictures, the product block and the button group
// kept at the right end of the bar.
namespace TitleBarLook {

// The logo and button pictures come from this brand's folders whatever the
// brand configuration says.
constexpr const char *kBrandKey = "velkora";

// The background a bar's buttons show on: the product window's bar is
// dark, the native window's white. The grey resting pictures suit both; the
// pictures under the mouse and while pressed are drawn for one of them.
enum class BarTone { Dark, Light };

// Each window button shows its stem's picture, "_hover" under the mouse
// and "_hover_main" while pressed (the backslash escapes the at sign); a
// light bar takes the last two from the light/ folder.
QString windowButtonSheet(const QString &objectName, const QString &stem, BarTone tone);
// The sheets of the five window buttons, in this order.
void setWindowButtonSheets(BarTone tone, QPushButton *close, QPushButton *max, QPushButton *min, QPushButton *opt,
                           QPushButton *res);
// The brand's logo, the product name and the application version.
void fillProductBlock(QLabel *logo, QLabel *title, QLabel *version);
// Lets the block holding the logo, name and version widen past the form's
// cap when its texts need it; call after either text changes.
void fitProductBlock(QWidget *block);
// Moves the widget horizontally, size kept, so that its right edge lies at
// right.
void moveRightEdgeTo(QWidget *widget, int right);

} // namespace TitleBarLook
