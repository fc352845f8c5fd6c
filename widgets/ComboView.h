#pragma once

#include <QListView>

// The popup list of the drop-down boxes: item icons at the right end of the
// row, text at the left, and no focus frame around the current row (the
// selection already marks it).
class ComboView : public QListView
{
public:
    ComboView();
    ~ComboView() override;

protected:
    QStyleOptionViewItem viewOptions() const override;
};
