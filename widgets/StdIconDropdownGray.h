#pragma once

#include "widgets/DropdownBase.h"

// The grey drop-down box of the downloading page: light grey rows that turn
// white when selected and an arrow that flips while the popup is open.
class StdIconDropdownGray : public DropdownBase
{
    Q_OBJECT
public:
    explicit StdIconDropdownGray(QWidget *parent = nullptr);
    ~StdIconDropdownGray() override;
};
