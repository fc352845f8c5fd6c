#pragma once

#include <QMutex>
#include <QSharedPointer>
#include <QWidget>

class ListItemPrivateData;
class QListWidgetItem;
struct SearchListSharedState;

// The base of every search result row: the site of the page that owns the
// row, its display state bits, batch (check-box) mode, the list item it sits
// in, the uuid and record of the result it shows (the record belongs to the
// page's result holder), and the state shared by all rows of all pages.
class BaseSearchItemObject : public QWidget
{
    Q_OBJECT
public:
    enum ItemState : qint64 {
        StateParsing = 1,
        StateParseFailed = 2,
        StateFormatList = 4,
        StateAdBanner = 8,
        StatePlaying = 16,
    };

    BaseSearchItemObject(int siteType, QListWidgetItem *listItem, ListItemPrivateData *itemData,
                         QWidget *parent = nullptr);
    ~BaseSearchItemObject() override;

    virtual void setBatchMode(bool on);
    virtual bool isBatchMode() const { return m_batchMode; }
    // Ends the preview in this row: bit 4 off, empty video data, play icon.
    virtual void stopPlay() = 0;
    // Ends a running parse: bit 0 off and the "Download" face back.
    virtual void collapseDetail() = 0;
    // Creates the detail blocks on first call; every detail action calls it.
    virtual void initDetailInfo() = 0;
    // Row height and list item size hint from the state bits and batch mode.
    virtual void updateItemSize() = 0;
    // Inverts the check box, stores it in the record, emits checkStateChanged.
    virtual void toggleChecked() = 0;
    // Called by a row's play button before it starts its preview: stops the
    // row that plays now (also this row, when it is recorded as playing).
    virtual void setAsPlayingItem();
    // Called by a row's "Download" button before it opens its detail:
    // collapses the row that is open now unless it is this one.
    virtual void setAsExpandedItem();
    virtual void resetActiveItems();
    virtual void updateBatchMode() = 0;

    bool isParsing() const { return m_itemStates & StateParsing; }
    bool isParseFailed() const { return m_itemStates & StateParseFailed; }
    bool isFormatListShown() const { return m_itemStates & StateFormatList; }
    bool isAdShown() const { return m_itemStates & StateAdBanner; }
    bool isPlaying() const { return m_itemStates & StatePlaying; }
    qint64 itemStates() const { return m_itemStates; }
    // Bits 0, 1 and 2 exclude each other; each setter ends in updateItemSize.
    void setParsing(bool on);
    void setParseFailed(bool on);
    void setFormatListShown(bool on);
    void setAdShown(bool on);
    void setPlaying(bool on);
    // Bits 0 to 2, and bit 4 too when alsoPlaying; the banner bit stays.
    void clearStates(bool alsoPlaying);
    // Height of the player block by site.
    int previewHeight() const;

    int siteType() const { return m_siteType; }
    QListWidgetItem *listItem() const { return m_listItem; }
    ListItemPrivateData *itemData() const { return m_itemData; }
    void setUuid(int uuid) { m_uuid = uuid; }
    int getUuid() const { return m_uuid; }
    void setSharedState(const QSharedPointer<SearchListSharedState> &state) { m_sharedState = state; }
    QSharedPointer<SearchListSharedState> sharedState() const { return m_sharedState; }
    int detailHeight() const { return m_detailHeight; }

signals:
    void checkStateChanged(bool checked);

public slots:
    void onBatchState(bool isBatchState);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void setDetailHeight(int height) { m_detailHeight = height; }
    void setState(qint64 set, qint64 clear);

private:
    const int m_siteType;
    qint64 m_itemStates = 0;
    bool m_batchMode = false;
    QSharedPointer<SearchListSharedState> m_sharedState;
    QListWidgetItem *m_listItem;
    int m_detailHeight = 0;
    int m_uuid = -1;
    ListItemPrivateData *m_itemData;
    QMutex m_mutex;
};
