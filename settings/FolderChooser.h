#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one place where the program asks the user for a folder or a file to
// save to. Tests replace the question with an answer so that no file dialog
// opens; the answer is checked all the same.
namespace FolderChooser {

using Chooser = std::function<QString(QWidget *parent, const QString &caption,
                                      const QString &startFolder)>;

// The chosen folder, or an empty string when the user cancelled. A folder
// the program cannot create or write is refused with a message over parent
// and gives an empty string too, so the caller keeps its previous folder.
QString choose(QWidget *parent, const QString &caption, const QString &startFolder);

// Replaces the dialog; an empty function brings the dialog back.
void setChooser(Chooser chooser);

using SaveChooser = std::function<QString(QWidget *parent, const QString &caption,
                                          const QString &suggestedName, const QString &filter)>;

// The file chosen in the save dialog, or an empty string when the user
// cancelled.
QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedName,
                       const QString &filter);

// Replaces the save dialog; an empty function brings the dialog back.
void setSaveChooser(SaveChooser chooser);

} // namespace FolderChooser
