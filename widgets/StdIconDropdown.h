#pragma once

#include "widgets/DropdownBase.h"

// The drop-down box without a look of its own: it takes its owner's style
// sheet unchanged, and keeps the arrow its owner gives, open or closed.
class StdIconDropdown : public DropdownBase
{
    Q_OBJECT
public:
    explicit StdIconDropdown(QWidget *parent = nullptr);
    ~StdIconDropdown() override;
};
