#include "app/LineBreakGuard.h"

#include "app/TextHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

void LineBreakGuard::install()
{
    static QPointer<LineBreakGuard> installed;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || installed)
        return;
    installed = new LineBreakGuard(app);
    app->installEventFilter(installed);
}

bool LineBreakGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Polish comes before a window measures itself (adjustSize), Show before
    // the first picture, Paint after any later change of the text; the
    // label lays itself out anew when its text changes here.
    const QEvent::Type type = event->type();
    if (type != QEvent::Paint && type != QEvent::Show && type != QEvent::Polish)
        return false;
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || !label->wordWrap())
        return false;
    const QString text = label->text();
    const QString guarded = guardCjkLineBreaks(text);
    if (guarded != text)
        label->setText(guarded);
    return false;
}
