#pragma once

// The hover look of list rows (the Downloading and Downloaded rows): one
// table of the ways a row misses its leave event, and one check, shared by
// the rows' tests.

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QtTest>

#include <functional>

namespace RowHoverCheck {

inline void addCases()
{
    QTest::addColumn<bool>("viaDialog");
    QTest::newRow("a dialog opened from the row") << true;
    QTest::newRow("the window to the tray and back") << false;
}

// The row in its window, shown and active, with the pointer away from both.
// It is entered here and hears of no leave, as when a dialog opened from it
// or the tray took the pointer away; once its window is active again the
// row drops its hover look, and shows it again when the pointer is really
// over it. dialogArea: where the dialog opens, away from the row.
inline void endsWithoutALeaveEvent(QWidget *window, QWidget *row, const std::function<bool()> &hoverShown,
                                   bool viaDialog, const QRect &dialogArea)
{
    QVERIFY(!hoverShown());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    QVERIFY(hoverShown());

    if (viaDialog) {
        QDialog dialog(window);
        dialog.setGeometry(dialogArea);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.close();
    } else {
        window->hide();
        window->show();
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_VERIFY(!hoverShown());
    QCursor::setPos(row->mapToGlobal(row->rect().center()));
    QTRY_VERIFY(hoverShown());
}

// The row, showing its hover look, deleted the way the lists delete rows
// (deleteLater): the deletion runs inside the row's own event(), which must
// read nothing of the row after it. Made inside a FreedMemoryFence armed
// for its size, the row's memory is closed once freed, and such a read
// ends the test (under the sanitizers, they report it).
inline void deferredDeletion(QWidget *row, const std::function<bool()> &hoverShown)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    QVERIFY(hoverShown());
    const QPointer<QWidget> alive(row);
    row->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
}

} // namespace RowHoverCheck
