#pragma once

#include "app/LanguageNotify.h"

#include <QFrame>

class Button;
class QLabel;

// The older title bar of a search page's result area: source button,
// "Filters" and "Batch Download". The page keeps it hidden (the results
// header serves in its place) but wires it, so it works whenever shown.
class SearchTitleWd : public QFrame, public LanguageNotify
{
    Q_OBJECT
public:
    explicit SearchTitleWd(QWidget *parent = nullptr);

    void languageChanged() override {}

    void setFilterBtnVisible(bool visible);
    // The source button stays hidden in brands that hide the account side.
    void setSourceBtnVisible(bool visible);

    Button *sourceBtn() const { return m_sourceBtn; }
    Button *filterBtn() const { return m_filterBtn; }
    Button *batchBtn() const { return m_batchBtn; }
    QLabel *sourceBtnTitle() const { return m_sourceTitle; }
    QLabel *sourceBtnIcon() const { return m_sourceIcon; }
    QLabel *filterBtnTitle() const { return m_filterTitle; }
    QLabel *filterBtnIcon() const { return m_filterIcon; }
    QLabel *batchBtnTitle() const { return m_batchTitle; }
    QLabel *batchBtnIcon() const { return m_batchIcon; }

signals:
    void sShowSourceList(bool show);
    void sShowFilterList(bool show);
    void sShowBatchList();
    void sSearchTitleLeaveEvent();

public slots:
    void onBatchBtnEnter();
    void onBatchBtnLeave();
    void onBatchBtnClicked();
    void onSourceBtnEnter();
    void onSourceBtnLeave();
    void onSourceBtnClicked();
    void onFilterBtnEnter();
    void onFilterBtnLeave();
    void onFilterBtnClicked();

protected:
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();

    Button *m_sourceBtn;
    QLabel *m_sourceTitle;
    QLabel *m_sourceIcon;
    Button *m_filterBtn;
    QLabel *m_filterIcon;
    QLabel *m_filterTitle;
    Button *m_batchBtn;
    QLabel *m_batchIcon;
    QLabel *m_batchTitle;
};
