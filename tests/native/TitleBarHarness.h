#pragma once

// The native title bar inside a holder inside a dialog-base window, as the
// native main window's form places it. Shared by the title bar's tests and
// its gallery shots.

#include "native/MainTitleWd.h"
#include "widgets/BaseDialog.h"
#include "widgets/FocusLineEdit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

// The window, not yet shown; bar receives the title bar.
inline BaseDialog *buildTitleBarWindow(MainTitleWd **bar, int width = 1280, int height = 720)
{
    auto *window = new BaseDialog(nullptr, false);
    window->setTitleVisible(false);
    auto *frameLayout = new QVBoxLayout(window->baseMainFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto *holder = new QWidget(window->baseMainFrame);
    holder->setObjectName(QStringLiteral("mainTitleWd"));
    // The window's holder paints the bar's background.
    holder->setAttribute(Qt::WA_StyledBackground);
    holder->setStyleSheet(QStringLiteral("QWidget#mainTitleWd { background: #FFFFFF; }"));
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    *bar = new MainTitleWd(holder);
    (*bar)->setObjectName(QStringLiteral("titlewd"));
    holderLayout->addWidget(*bar);
    frameLayout->addWidget(holder);
    frameLayout->addStretch();
    window->resize(width, height);
    window->move(60, 60);
    return window;
}

template <typename T = QPushButton> T *titleBarChild(const MainTitleWd *bar, const char *name)
{
    return bar->findChild<T *>(QLatin1String(name));
}

// The paste button's red dot: its only direct child widget.
inline bool titleBarDotVisible(const MainTitleWd *bar)
{
    QPushButton *paste = titleBarChild(bar, "title_pasteBtn");
    const auto dots = paste->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return !dots.isEmpty() && dots.first()->isVisibleTo(paste);
}

struct TitleBarHarness
{
    MainTitleWd *bar;
    std::unique_ptr<BaseDialog> owner;
    BaseDialog &window;

    explicit TitleBarHarness(int width = 1280, int height = 720)
        : bar(nullptr)
        , owner(buildTitleBarWindow(&bar, width, height))
        , window(*owner)
    {
    }

    template <typename T = QPushButton> T *child(const char *name) const { return titleBarChild<T>(bar, name); }
    FocusLineEdit *edit() const { return bar->searchEdit(); }
    bool dotVisible() const { return titleBarDotVisible(bar); }
};
