// The paste-URL dialog as the title bar's paste button opens it: empty,
// and with an address taken from the clipboard.

#include "Gallery.h"

#include "paste/PasteUrlDialog.h"

#include <QtTest>

namespace {

PasteUrlDialog *pasteDialog(const QString &text)
{
    Gallery::keepServicesLocal();
    auto *dialog = new PasteUrlDialog(nullptr);
    if (!text.isEmpty())
        dialog->setUrlText(text);
    dialog->adjustSize();
    return dialog;
}

} // namespace

GALLERY_SHOT_IN("paste/PasteUrlDialog-empty", Screen, "de ja")
{
    Q_UNUSED(stage);
    return pasteDialog(QString());
}

GALLERY_SHOT("paste/PasteUrlDialog-address", Screen)
{
    Q_UNUSED(stage);
    return pasteDialog(QStringLiteral("https://site.example/watch?v=harbour-walk-4k"));
}
