#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one place where the settings pages ask the user for a folder. Tests
// replace the question with an answer so that no file dialog opens.
namespace FolderChooser {

using Chooser = std::function<QString(QWidget *parent, const QString &caption,
                                      const QString &startFolder)>;

// The chosen folder, or an empty string when the user cancelled.
QString choose(QWidget *parent, const QString &caption, const QString &startFolder);

// Replaces the dialog; an empty function brings the dialog back.
void setChooser(Chooser chooser);

} // namespace FolderChooser
