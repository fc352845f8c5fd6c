// The browser pane's tab strip in the gallery.

#include "Gallery.h"

#include "web/TabHeadBtnContainerWd.h"

#include <QLabel>
#include <QtTest>

GALLERY_SHOT("browser/TabHeadBtnContainerWd-titles", Grab)
{
    auto *strip = new TabHeadBtnContainerWd;
    strip->resize(720, 36);
    strip->addNewTab(QString());
    strip->addNewTab(QStringLiteral("Cats & dogs"));
    strip->addNewTab(QStringLiteral("A very long page title that no tab head can show whole"));
    strip->setCurrentIndex(2, false);
    stage.check([strip] {
        // A long title ends in an ellipsis inside its head.
        bool elided = false;
        for (QLabel *title : strip->findChildren<QLabel *>(QStringLiteral("tabtitleLab")))
            elided = elided || title->text().endsWith(QChar(0x2026));
        QVERIFY(elided);
    });
    return strip;
}
