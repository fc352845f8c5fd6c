#include "search/filterWd.h"

filterWd::filterWd(QWidget *parent)
    : QFrame(parent, Qt::FramelessWindowHint)
{
}
