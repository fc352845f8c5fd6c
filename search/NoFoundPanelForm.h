#pragma once

class QFrame;
class QHBoxLayout;
class QLabel;
class QWidget;
class StdLabel;

// The spine of the search page's state panels: the panel's vertical layout
// (spacing 5, the given bottom margin), a borderless frame "frame_2" at most
// 248 high and in it a line "widget_8" whose row layout "horizontalLayout_9"
// centres what the caller adds between its two stretches (the first one is
// already in; the caller adds the second).
QHBoxLayout *buildStatePanelSpine(QWidget *panel, int bottomMargin, QFrame **frame);

// The widget tree that the two no-results panels share: a centred picture,
// a title line and a clickable contact line.
struct NoFoundPanelForm
{
    QFrame *frame = nullptr;
    QLabel *picture = nullptr;
    QLabel *title = nullptr;
    StdLabel *contact = nullptr;

    // contactMaxHeight: the contact line of the address panel has two lines.
    void setupUi(QWidget *panel, int contactMaxHeight);
};
