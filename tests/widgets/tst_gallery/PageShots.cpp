// The pages' placeholders, guides and the issue report in the gallery.

#include "Gallery.h"

#include "pages/HowToDownload10.h"
#include "pages/HowToDownloadForSearch.h"
#include "pages/HowToDownloadForSites10.h"
#include "pages/NoFilesYet.h"
#include "pages/ParseUrlGuid.h"
#include "pages/ReportAnIssue.h"
#include "widgets/BaseDialog.h"
#include "widgets/MainWindowPointer.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

GALLERY_SHOT("pages/NoFilesYet-home-link", Grab)
{
    Q_UNUSED(stage);
    auto *placeholder = new NoFilesYet;
    placeholder->resize(788, 519);
    placeholder->setHomeLink();
    return placeholder;
}

GALLERY_SHOT("pages/NoFilesYet-downloaded-link", Grab)
{
    Q_UNUSED(stage);
    auto *placeholder = new NoFilesYet;
    placeholder->resize(788, 519);
    placeholder->setDownloadedLink();
    return placeholder;
}

GALLERY_SHOT("pages/ParseUrlGuid", Grab)
{
    Q_UNUSED(stage);
    auto *guide = new ParseUrlGuid;
    guide->resize(788, 519);
    return guide;
}

GALLERY_SHOT("pages/HowToDownloadForSearch", Grab)
{
    Q_UNUSED(stage);
    // Over a page of the search area's size, the bubble where the search
    // page points it.
    auto *page = new QWidget;
    page->resize(1100, 700);
    auto *tip = new HowToDownloadForSearch(page);
    tip->moveTip(QPoint(560, 220));
    return page;
}

GALLERY_SHOT_IN("pages/ReportAnIssue", Screen, "de ja")
{
    Gallery::keepServicesLocal();
    auto *dialog = new ReportAnIssue(nullptr);
    dialog->setErrorInfo(28, QStringLiteral("https://example.com/watch?v=1&list=2"));
    dialog->setFormat(QStringLiteral("mp4"));
    dialog->setQuality(720);
    stage.check([dialog] {
        // The buttons keep a margin above the frame's lower edge.
        QFrame *frame = dialog->baseMainFrame;
        for (const char *name : {"cancelBtn", "submitBtn"}) {
            auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
            const int bottom = button->mapTo(frame, QPoint(0, button->height())).y();
            QVERIFY2(frame->height() - bottom >= 16, name);
        }
    });
    return dialog;
}

GALLERY_SHOT("pages/HowToDownload10", Screen)
{
    // The guide covers the content frame of the main window, which must be
    // laid out first: an empty main window, the guide shown over it.
    auto *main = new BaseDialog(nullptr, true);
    main->setMainFrameSize(1000, 640);
    main->move(40, 40);
    g_mainWindow = main;
    stage.afterShow([main, &stage] {
        auto *guide = new HowToDownload10(main);
        stage.addWindow(guide);
        guide->show();
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        stage.check([main, guide] {
            QCOMPARE(guide->size(), main->baseMainFrame->size());
            QCOMPARE(guide->pos(), main->pos() + main->baseMainFrame->pos());
        });
    });
    return main;
}

GALLERY_SHOT_IN("pages/HowToDownloadForSites10", Screen, "de ja")
{
    // The guide to the supported sites, over an empty main window.
    auto *main = new BaseDialog(nullptr, true);
    main->setMainFrameSize(1000, 640);
    main->move(40, 40);
    g_mainWindow = main;
    stage.afterShow([main, &stage] {
        auto *guide = new HowToDownloadForSites10(main);
        stage.addWindow(guide);
        guide->show();
        QVERIFY(QTest::qWaitForWindowExposed(guide));
    });
    return main;
}
