#pragma once

#include "widgets/BaseDialog.h"

namespace Ui {
class olvetra_menuClass;
}

// Pop-up menu that picks the tool of the companion converter program a
// finished file goes to: 0 converter, 1 compressor, 2 trimmer, 3 merger.
// It sends nothing itself; the row hands the file over.
class OlvetraMenu : public BaseDialog
{
    Q_OBJECT
public:
    explicit OlvetraMenu(QWidget *parent = nullptr);
    ~OlvetraMenu() override;

    // Also fixes the menu's height for three items.
    void setMergerVisible(bool visible);

signals:
    void sClose();
    void sAddConverter(int tool);

private slots:
    void onAddConverter();
    void onAddCompressor();
    void onAddTrimmer();
    void onAddMerger();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    // Escape closes the menu as a click elsewhere does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Ends the menu with no item chosen: sClose, then the menu closes.
    void dismiss();
    void choose(int tool);

    Ui::olvetra_menuClass *m_ui;
    bool m_finished = false;
};
