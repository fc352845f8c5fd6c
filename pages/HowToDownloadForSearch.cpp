#include "pages/HowToDownloadForSearch.h"

HowToDownloadForSearch::HowToDownloadForSearch(QWidget *parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void HowToDownloadForSearch::moveTip(const QPoint &pos)
{
    m_tipPos = pos;
}
