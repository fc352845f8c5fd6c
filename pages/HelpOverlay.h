#pragma once

class QDialog;
class QPainter;
class QWidget;

// Shared by the help overlays that lie over the native window's content.
namespace HelpOverlay {

// Places the overlay exactly over the main window's content frame; without
// one (no native window yet), over the parent's window.
void coverMainWindow(QDialog *overlay);
// Dims everything the overlay covers: black at half opacity.
void paintDim(QWidget *overlay);
// The card colour by product name.
const char *cardColour();

} // namespace HelpOverlay
