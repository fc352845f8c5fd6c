/*
 * Keeps the display state of a search row as bits and arranges that, among the rows sharing one
 * state object, one is recorded as playing and one as expanded. State setters go through setState,
 * which then has the subclass resize the row. setAsPlayingItem and setAsExpandedItem wind down the
 * recorded row before putting this one in its place, and the destructor withdraws the row from
 * those records.
 */
#include "search/BaseSearchItemObject.h"

#include "search/SearchListSharedState.h"
#include "web/CefBridge.h"

#include <QMouseEvent>
#include <QMutexLocker>

BaseSearchItemObject::BaseSearchItemObject(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                                           QWidget *parent)
    : QWidget(parent)
    , m_siteType(siteType)
    , m_listItem(listItem)
    , m_itemData(itemData)
{
}

BaseSearchItemObject::~BaseSearchItemObject()
{
    QMutexLocker locker(&m_mutex);
    if (m_sharedState) {
        // The player survives the row that hosts it: it is taken out, and
        // the next row that plays moves it in again.
        if (m_sharedState->playerHostItem == this) {
            setVideoData(QString());
            if (m_sharedState->playerWidget)
                m_sharedState->playerWidget->setParent(nullptr);
        }
        // Left in place, these pointers would dangle, and the next setAsExpandedItem or
        // setAsPlayingItem would call into a destroyed row.
        if (m_sharedState->expandedItem == this)
            m_sharedState->expandedItem = nullptr;
        if (m_sharedState->playingItem == this)
            m_sharedState->playingItem = nullptr;
    }
    m_sharedState.reset();
}

void BaseSearchItemObject::setState(qint64 set, qint64 clear)
{
    // A bit in both masks ends up set. With format list and playing on, 4 + 16 = 20,
    // setParsing(true) clears 2 and 4 and sets 1, giving 17: the playing bit survives.
    m_itemStates = (m_itemStates & ~clear) | set;
    updateItemSize();
}

void BaseSearchItemObject::setParsing(bool on)
{
    if (on)
        setState(StateParsing, StateParseFailed | StateFormatList);
    else
        setState(0, StateParsing);
}

void BaseSearchItemObject::setParseFailed(bool on)
{
    if (on)
        setState(StateParseFailed, StateParsing | StateFormatList);
    else
        setState(0, StateParseFailed);
}

void BaseSearchItemObject::setFormatListShown(bool on)
{
    if (on)
        setState(StateFormatList, StateParsing | StateParseFailed);
    else
        setState(0, StateFormatList);
}

void BaseSearchItemObject::setAdShown(bool on)
{
    // The banner bit excludes no other, so nothing else is cleared with it.
    const qint64 bit = StateAdBanner;
    setState(on ? bit : 0, on ? 0 : bit);
}

void BaseSearchItemObject::setPlaying(bool on)
{
    const qint64 bit = StatePlaying;
    setState(on ? bit : 0, on ? 0 : bit);
}

void BaseSearchItemObject::clearStates(bool alsoPlaying)
{
    const qint64 playing = StatePlaying;
    setState(0, StateParsing | StateParseFailed | StateFormatList | (alsoPlaying ? playing : 0));
}

int BaseSearchItemObject::previewHeight() const
{
    switch (m_siteType) {
    case 2:
        return 152;
    case 5:
        return 100;
    case 6:
        return 284;
    default:
        // Sites without a case of their own share this height.
        return 296;
    }
}

void BaseSearchItemObject::setBatchMode(bool on)
{
    // Set first, because stopPlay and collapseDetail change state bits and so resize the row, and
    // its height depends on the mode.
    m_batchMode = on;
    if (on && isPlaying())
        stopPlay();
    if (on && isParsing())
        collapseDetail();
    updateBatchMode();
}

void BaseSearchItemObject::onBatchState(bool isBatchState)
{
    setBatchMode(isBatchState);
}

void BaseSearchItemObject::setAsPlayingItem()
{
    QMutexLocker locker(&m_mutex);
    if (!m_sharedState)
        return;
    // No identity test: a row recorded as playing is stopped first, even
    // when it is this one.
    if (m_sharedState->playingItem)
        m_sharedState->playingItem->stopPlay();
    m_sharedState->playingItem = this;
}

void BaseSearchItemObject::setAsExpandedItem()
{
    QMutexLocker locker(&m_mutex);
    if (!m_sharedState)
        return;
    BaseSearchItemObject *expanded = m_sharedState->expandedItem;
    if (expanded && expanded != this) {
        // This ends a running parse; clearStates then also takes away a failure notice or an open
        // format list.
        expanded->collapseDetail();
        // Its preview keeps playing.
        expanded->clearStates(false);
    }
    m_sharedState->expandedItem = this;
}

void BaseSearchItemObject::resetActiveItems()
{
    // Making this row both the playing and the expanded one winds down whichever rows held those
    // places; then its own detail and states are cleared. Both records still point to this row
    // afterwards.
    if (!m_sharedState)
        return;
    // The lock is not recursive: both setters take it themselves.
    setAsPlayingItem();
    setAsExpandedItem();
    collapseDetail();
    QMutexLocker locker(&m_mutex);
    if (m_sharedState->expandedItem)
        m_sharedState->expandedItem->clearStates(true);
    if (m_sharedState->playingItem)
        m_sharedState->playingItem->clearStates(true);
}

void BaseSearchItemObject::mouseReleaseEvent(QMouseEvent *event)
{
    // The check box takes no mouse input itself: in batch mode a click
    // anywhere on the row toggles it.
    if (event->button() == Qt::LeftButton && m_batchMode) {
        toggleChecked();
        // Left ignored, the release travels on to the parent widget.
        event->ignore();
    }
    QWidget::mouseReleaseEvent(event);
}
