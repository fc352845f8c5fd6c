#pragma once

#include <QWidget>

// The old duration and upload-date drop-down of a search page, in the form
// the page uses it: it keeps the two choices (0 to 3 each) and announces
// them. Its own rows come with the filters' own work.
class FilterList : public QWidget
{
    Q_OBJECT
public:
    explicit FilterList(QWidget *parent = nullptr);

    void setDuration(int index) { m_duration = index; }
    void setDate(int index) { m_date = index; }
    int duration() const { return m_duration; }
    int date() const { return m_date; }

signals:
    void sUseDurationAndDate(int durIndex, int dateIndex);

private:
    int m_duration = 0;
    int m_date = 0;
};
