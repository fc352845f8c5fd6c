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

struct TitleBarHarness
{
    BaseDialog window{nullptr, false};
    MainTitleWd *bar = nullptr;

    explicit TitleBarHarness(int width = 1280, int height = 720)
    {
        window.setTitleVisible(false);
        auto *frameLayout = new QVBoxLayout(window.baseMainFrame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        auto *holder = new QWidget(window.baseMainFrame);
        holder->setObjectName(QStringLiteral("mainTitleWd"));
        auto *holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        bar = new MainTitleWd(holder);
        bar->setObjectName(QStringLiteral("titlewd"));
        holderLayout->addWidget(bar);
        frameLayout->addWidget(holder);
        frameLayout->addStretch();
        window.resize(width, height);
        window.move(60, 60);
    }

    template <typename T = QPushButton> T *child(const char *name) const
    {
        return bar->findChild<T *>(QLatin1String(name));
    }
    FocusLineEdit *edit() const { return bar->searchEdit(); }
    // The paste button's red dot: its only direct child widget.
    bool dotVisible() const
    {
        QPushButton *paste = child("title_pasteBtn");
        const auto dots = paste->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        return !dots.isEmpty() && dots.first()->isVisibleTo(paste);
    }
};
