#pragma once

#include <QListView>

// The popup list of the drop-down boxes: item icons at the right end of the
// row, text at the left.
class ComboView : public QListView
{
public:
    ComboView() = default;
    ~ComboView() override;

protected:
    QStyleOptionViewItem viewOptions() const override;
};
