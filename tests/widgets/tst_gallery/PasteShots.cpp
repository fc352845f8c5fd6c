// The paste-URL dialog as the title bar's paste button opens it, empty, and
// as the clipboard watch opens it with an address.

#include "Gallery.h"

#include "paste/PasteUrlDialog.h"

#include <QtTest>

namespace {

PasteUrlDialog *pasteDialog(const QString &text)
{
    Gallery::keepServicesLocal();
    auto *dialog = new PasteUrlDialog(nullptr);
    // With an address it opens as the clipboard watch opens it, at the size
    // of its form; the paste button fits it to its content.
    if (!text.isEmpty())
        dialog->setUrlText(text);
    else
        dialog->adjustSize();
    return dialog;
}

} // namespace

GALLERY_SHOT_IN("paste/PasteUrlDialog-empty", Screen, "de ja")
{
    Q_UNUSED(stage);
    return pasteDialog(QString());
}

GALLERY_SHOT_IN("paste/PasteUrlDialog-address", Screen, "de ja")
{
    Q_UNUSED(stage);
    return pasteDialog(QStringLiteral("https://site.example/watch?v=harbour-walk-4k"));
}
