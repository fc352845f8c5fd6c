#pragma once

#include "pages/downloaded/RowMenu.h"

namespace Ui {
class olvetra_menuClass;
}

// Pop-up menu that picks the tool of the companion converter program a
// finished file goes to: 0 converter, 1 compressor, 2 trimmer, 3 merger.
// It sends nothing itself; the row hands the file over.
class OlvetraMenu : public RowMenu
{
    Q_OBJECT
public:
    explicit OlvetraMenu(QWidget *parent = nullptr);
    ~OlvetraMenu() override;

    // Also fixes the menu's height for three items.
    void setMergerVisible(bool visible);

signals:
    void sAddConverter(int tool);

private slots:
    void onAddConverter();
    void onAddCompressor();
    void onAddTrimmer();
    void onAddMerger();

private:
    void choose(int tool);

    Ui::olvetra_menuClass *m_ui;
};
