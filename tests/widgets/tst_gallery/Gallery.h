#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QWidget;

// The screenshot gallery: every area registers its widgets, each in the
// states users see, and tst_gallery shows each one, checks what code can
// see in a picture and saves it as gallery/<name>.png under the build
// folder. An area adds a file of its own beside this one, with one
// GALLERY_SHOT per picture.
namespace Gallery {

enum class Capture {
    // The widget paints itself (QWidget::grab): plain widgets and dialogs.
    Grab,
    // The area of the screen that the shot's windows cover, each window as
    // it paints itself in its place: for translucent and frameless windows
    // and for shots with windows of their own (an open popup, a tip).
    Screen,
};

// What a shot's body can tell the gallery besides the widget it returns.
class Stage
{
public:
    // Runs once the widget is shown and exposed, before the checks and the
    // picture: for states that need a visible window (hover, an open list).
    void afterShow(std::function<void()> step);
    // A window of its own that belongs to the shot (a popup list, a tip):
    // it is checked like the widget and lies in a Screen picture.
    void addWindow(QWidget *window);
    // The panel no child may leave. By default a BaseDialog's content panel
    // with its caption, otherwise the widget itself.
    void setFrame(QWidget *frame);
    // A check of the shot's own, run after the general ones; QVERIFY and
    // QCOMPARE may be used inside.
    void check(std::function<void()> step);

    // Used by the gallery test.
    QList<std::function<void()>> afterShowSteps;
    QList<QPointer<QWidget>> windows;
    QPointer<QWidget> frame;
    QList<std::function<void()>> checks;
};

// Builds the widget in its state and returns it, not yet shown; the
// gallery shows it and deletes it afterwards.
using Factory = QWidget *(*)(Stage &stage);

struct Shot
{
    QString name;
    Capture capture;
    Factory build;
    // Languages besides English the shot is also rendered in, each built
    // after a switch to it and saved under gallery/<code>/.
    QStringList languages;
};

// Every registered shot, ordered by name.
QList<Shot> shots();

struct Registrar
{
    Registrar(const char *name, Capture capture, Factory build, const char *languages = "");
};

// Sends what the dialogs ask the maker's services (address checks, reports,
// the installer download) to a closed local port.
void keepServicesLocal();

} // namespace Gallery

#define GALLERY_CAT2(a, b) a##b
#define GALLERY_CAT(a, b) GALLERY_CAT2(a, b)

// Registers one picture. name is "<area>/<widget>-<state>", the path of the
// PNG under gallery/; capture is Grab or Screen. The function body that
// follows gets a Gallery::Stage& named stage and returns the widget.
//
//   GALLERY_SHOT("controls/ButtonV2-hover", Grab)
//   {
//       auto *button = new ButtonV2;
//       ...
//       return button;
//   }
#define GALLERY_SHOT(name, capture)                                                                         \
    static QWidget *GALLERY_CAT(galleryShot_, __LINE__)(Gallery::Stage & stage);                           \
    static const Gallery::Registrar GALLERY_CAT(galleryRegistrar_, __LINE__)(                               \
        name, Gallery::Capture::capture, &GALLERY_CAT(galleryShot_, __LINE__));                             \
    static QWidget *GALLERY_CAT(galleryShot_, __LINE__)(Gallery::Stage & stage)

// As GALLERY_SHOT, rendered in English and in each language of the
// space-separated codes too:
//
//   GALLERY_SHOT_IN("settings/SettingDialog-download", Screen, "de ja")
#define GALLERY_SHOT_IN(name, capture, languages)                                                           \
    static QWidget *GALLERY_CAT(galleryShot_, __LINE__)(Gallery::Stage & stage);                           \
    static const Gallery::Registrar GALLERY_CAT(galleryRegistrar_, __LINE__)(                               \
        name, Gallery::Capture::capture, &GALLERY_CAT(galleryShot_, __LINE__), languages);                  \
    static QWidget *GALLERY_CAT(galleryShot_, __LINE__)(Gallery::Stage & stage)
