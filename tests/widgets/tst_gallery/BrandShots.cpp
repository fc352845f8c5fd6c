// Windows of another brand in the gallery: built while the colour file of
// the lumora brand, whose accent is orange, is in force. Every accent that
// code draws, its hover and its faint grounds must follow that brand: no
// pixel may show the velkora brand's mint, in any shade. Pictures are left
// out of the check: the ticks and arrows of the image files carry the mint
// drawn in, and a brand brings pictures of its own.

#include "Gallery.h"

#include "tests/search/SearchReplyFixture.h"

#include "app/AppConfig.h"
#include "dialogs/CloseTipDialog.h"
#include "paste/BatchTitleWd.h"
#include "search/SearchListItemWd.h"
#include "search/SearchPage.h"
#include "search/SearchTitlesWd.h"
#include "widgets/ButtonV2.h"
#include "widgets/DeleteMessageBox.h"
#include "widgets/DownloadBaseListWidget.h"
#include "widgets/DownloadWarningWd.h"
#include "widgets/MainWindowPointer.h"
#include "widgets/StdMessageBox.h"

#include <QFile>
#include <QLabel>
#include <QJsonDocument>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int kYoutube = 1;
constexpr int kRequest = 7;

QJsonObject secondBrandColours()
{
    QFile file(QStringLiteral(":/config/color_lumora.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Builds the widget with the second brand's colours in force; they stay
// until it is gone, so that what it reads later (a hover, a language
// change) is of the same brand.
template <typename Build>
auto underSecondBrand(Build build)
{
    const QJsonObject before = g_colorJson;
    g_colorJson = secondBrandColours();
    auto *widget = build();
    QObject::connect(widget, &QObject::destroyed, [before] { g_colorJson = before; });
    return widget;
}

// The mint, whole or laid thin over any light or dark ground: its hue with
// a trace of colour.
bool looksMint(QRgb pixel)
{
    const QColor colour(pixel);
    const int hue = colour.hsvHue();
    return hue >= 150 && hue <= 180 && colour.hsvSaturation() >= 10;
}

// The places of the widget's children that show a picture: a label's
// pixmap, a button's icon, and what the style sheet of a child without
// children of its own names (a check box's ticks, a button's border
// image); a panel's sheet names the pictures of its children.
QList<QRect> pictureRects(QWidget *widget)
{
    QList<QRect> rects;
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(widget))
            continue;
        auto *label = qobject_cast<QLabel *>(child);
        auto *button = qobject_cast<QAbstractButton *>(child);
        if ((label && !label->pixmap(Qt::ReturnByValue).isNull()) || (button && !button->icon().isNull())
            || (child->styleSheet().contains(QLatin1String("url("))
                && child->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty()))
            // With the pixel or two its smoothing spills over.
            rects << QRect(child->mapTo(widget, QPoint(0, 0)), child->size()).adjusted(-2, -2, 2, 2);
    }
    return rects;
}

// Where the widget, as it paints itself now, shows the mint outside its
// pictures: the first few places with the child that paints there.
QStringList mintSpots(QWidget *widget)
{
    const QImage picture = widget->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QList<QRect> pictures = pictureRects(widget);
    QStringList spots;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!looksMint(picture.pixel(x, y)))
                continue;
            const QPoint point(int(x / ratio), int(y / ratio));
            if (std::any_of(pictures.cbegin(), pictures.cend(), [point](const QRect &r) { return r.contains(point); }))
                continue;
            if (++count > 5)
                continue;
            const QPoint at(int(x / ratio), int(y / ratio));
            QWidget *child = widget->childAt(at);
            spots << QStringLiteral("%1 at %2,%3 in %4 (%5)")
                         .arg(QColor(picture.pixel(x, y)).name())
                         .arg(at.x())
                         .arg(at.y())
                         .arg(child ? child->objectName() : QString(),
                              QString::fromLatin1((child ? child : widget)->metaObject()->className()));
        }
    }
    if (count > 5)
        spots << QStringLiteral("and %1 more pixels").arg(count - 5);
    return spots;
}

// The shot's check: no mint, and the brand's own accent where the accent
// belongs.
void checkNoMint(Gallery::Stage &stage, QWidget *widget)
{
    stage.check([widget] {
        const QStringList spots = mintSpots(widget);
        QVERIFY2(spots.isEmpty(), qPrintable(spots.join(QLatin1Char('\n'))));
    });
}

// The pointer on the widget, until the widget shows that it is hovered.
void hover(QWidget *widget)
{
    QCursor::setPos(widget->mapToGlobal(widget->rect().center()));
    QTest::mouseMove(widget, widget->rect().center());
    QTRY_VERIFY(widget->underMouse());
}

// How many pixels of the widget, as its window shows it, have the colour,
// give or take a little.
int pixelsOf(QWidget *widget, const QColor &colour)
{
    QWidget *window = widget->window();
    const QImage picture = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            if (qAbs(p.red() - colour.red()) <= 3 && qAbs(p.green() - colour.green()) <= 3
                && qAbs(p.blue() - colour.blue()) <= 3)
                ++count;
        }
    return count;
}

// The accent at the opacity over white, as a picture shows it.
QColor overWhite(double alpha)
{
    const QColor accent(240, 90, 40);
    auto mix = [alpha](int c) { return int(c * alpha + 255 * (1 - alpha) + 0.5); };
    return QColor(mix(accent.red()), mix(accent.green()), mix(accent.blue()));
}

} // namespace

GALLERY_SHOT("brand/StdMessageBox-hover", Screen)
{
    auto *box = underSecondBrand([] {
        auto *box = new StdMessageBox;
        box->setText(QStringLiteral("Download in progress. Are you sure you want to quit?"));
        box->setOkText(QStringLiteral("Yes"));
        box->setCancelText(QStringLiteral("No"));
        return box;
    });
    auto *yes = box->findChild<QPushButton *>(QStringLiteral("deleteMsgBox_deleteBtn"));
    stage.afterShow([yes] { hover(yes); });
    checkNoMint(stage, box);
    stage.check([yes] { QVERIFY(pixelsOf(yes, overWhite(0.7)) > 100); });
    return box;
}

GALLERY_SHOT("brand/DeleteMessageBox", Screen)
{
    static QWidget *mainWindow = nullptr;
    delete mainWindow;
    mainWindow = new QWidget;
    mainWindow->resize(600, 360);
    mainWindow->move(40, 40);
    g_mainWindow = mainWindow;
    auto *box = underSecondBrand(
        [] { return new DeleteMessageBox(QStringLiteral("Do you really want to delete the list?"), mainWindow); });
    stage.setFrame(box->findChild<QFrame *>(QStringLiteral("frame")));
    checkNoMint(stage, box);
    return box;
}

GALLERY_SHOT("brand/CloseTipDialog", Screen)
{
    auto *dialog = underSecondBrand([] { return new CloseTipDialog(nullptr); });
    checkNoMint(stage, dialog);
    return dialog;
}

GALLERY_SHOT("brand/DownloadWarningWd", Grab)
{
    auto *strip = underSecondBrand([] { return new DownloadWarningWd; });
    strip->resize(998, 52);
    checkNoMint(stage, strip);
    stage.check([strip] { QVERIFY(pixelsOf(strip, overWhite(1)) > 1000); });
    return strip;
}

// A page of results with a row's download button under the pointer: the
// header's accent button, the rows' outlined buttons and the faint ground
// of the hovered one.
GALLERY_SHOT("brand/SearchPage-results-hover", Grab)
{
    Gallery::keepServicesLocal();
    if (!SearchReplies::answerSearchesLocally())
        qWarning("search page: the engine answers no search locally");
    auto *page = underSecondBrand([] { return SearchReplies::makePage(kYoutube, kRequest); });
    QJsonArray results = SearchReplies::items(4, QStringLiteral("Result"));
    page->onSearchResult(true, 0, kYoutube, 200, SearchReplies::reply(results), QStringLiteral("Videos"), QString(),
                         kRequest);
    stage.afterShow([page] {
        QTRY_VERIFY(page->currentListWidget() && page->currentListWidget()->count() > 0);
        auto *row = qobject_cast<SearchListItemWd *>(
            page->currentListWidget()->itemWidget(page->currentListWidget()->item(0)));
        QVERIFY(row);
        hover(row->rowForm().searchItemDownloadBtn);
    });
    checkNoMint(stage, page);
    stage.check([page] { QVERIFY(pixelsOf(page, overWhite(0.08)) > 100); });
    return page;
}

// The batch bar of a page of results.
GALLERY_SHOT("brand/SearchPage-batch", Grab)
{
    Gallery::keepServicesLocal();
    if (!SearchReplies::answerSearchesLocally())
        qWarning("search page: the engine answers no search locally");
    auto *page = underSecondBrand([] { return SearchReplies::makePage(kYoutube, kRequest); });
    page->onSearchResult(true, 0, kYoutube, 200, SearchReplies::reply(SearchReplies::items(4)),
                         QStringLiteral("Videos"), QString(), kRequest);
    stage.afterShow([page] {
        page->setMode(2);
        QWidget *close = page->findChild<QWidget *>(QStringLiteral("batch_title_close_btn"));
        QVERIFY(close);
        QTRY_VERIFY(close->isVisible());
    });
    checkNoMint(stage, page);
    return page;
}
