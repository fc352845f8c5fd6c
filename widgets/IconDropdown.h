#pragma once

#include "widgets/DropdownBase.h"

// The white drop-down box of the format and quality choices: a grey border
// and the family font, a 12-pixel icon, an arrow that flips while the popup
// is open and a popup as high as its rows.
class IconDropdown : public DropdownBase
{
    Q_OBJECT
public:
    explicit IconDropdown(QWidget *parent = nullptr);
    ~IconDropdown() override;

    // Re-applies the sheet first, so its list margin follows the height.
    void addItem(const QString &text, const QVariant &data = QVariant());
    using QComboBox::addItem;
};
