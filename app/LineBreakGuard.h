#pragma once

#include <QObject>

// Gives the Japanese and Chinese text of every word-wrapping label the
// marks that keep words and a paragraph's last characters on one line
// (guardCjkLineBreaks). They go only where a widget wraps the text: window
// titles, tray texts and what is sent to pages keep the plain translation.
// An application event filter, so that labels of forms, message boxes and
// code alike are covered whenever their text changes.
class LineBreakGuard : public QObject
{
    Q_OBJECT
public:
    // Installs the one guard on the running QApplication; does nothing
    // without one or when it is already installed. GUI thread only.
    static void install();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
