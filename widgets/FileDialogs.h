#pragma once

#include <QSize>
#include <QString>

class QFileDialog;
class QWidget;

// Qt's own file dialogs open at a size made for short names: side entries,
// translated column headers and the entries under them come out cut, and
// their dates follow the system's locale. Every file or folder dialog of
// the program opens through these, at a size that fits its screen, with
// its columns fitted to their entries and dates in the interface language.
namespace FileDialogs {

// The size a file dialog opens at on a screen whose free area is
// available: a comfortable default, never larger than that area allows.
QSize fittedSize(const QSize &available);

// Gives the dialog its fitted size on the screen of its parent (or the
// primary screen without one).
void fit(QFileDialog *dialog);

// Like QFileDialog::getExistingDirectory (folders only); empty when cancelled.
QString existingDirectory(QWidget *parent, const QString &caption, const QString &startFolder);

// Like QFileDialog::getSaveFileName; empty when cancelled.
QString saveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                     const QString &filter = QString());

} // namespace FileDialogs
