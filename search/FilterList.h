/*
 * Pairs two stored indices with two arrays of rows, so that one helper can redraw either group.
 * The setters change an index without a signal, while the click slots report the result. The form
 * is held through a forward-declared type, which keeps the generated header out of this one.
 */
#pragma once

#include <QFrame>

#include <memory>

class QLabel;

namespace Ui {
class FilterList;
}

// The duration and upload-date drop-down of the search page: one ticked
// choice per group. A choice reports both current indices, sends its
// analytics event and closes the list.
class FilterList : public QFrame
{
    Q_OBJECT
public:
    explicit FilterList(QWidget *parent = nullptr);
    ~FilterList() override;

    void setDuration(int index);
    void setDate(int index);
    int duration() const { return m_durationIndex; }
    int date() const { return m_dateIndex; }
    bool isFiltering() const;

signals:
    void sUseDurationAndDate(int durationIndex, int dateIndex);
    // Connected to this class's own onSearchTitleLeave, so emitting it asks the list to close.
    void sSearchTitleLeave();

public slots:
    void onDurAllBtnClicked();
    void onDurUnder4BtnClicked();
    void onDur4to20BtnClicked();
    void onDurOver20BtnClicked();
    void onDateAllBtnClicked();
    void onDateWeekBtnClicked();
    void onDateMonthBtnClicked();
    void onDateYearBtnClicked();
    void onSearchTitleLeave();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One line of a group; the labels belong to the form's widgets, so these pointers own nothing.
    struct Row
    {
        QLabel *mark;
        QLabel *text;
    };
    void tick(const Row (&rows)[4], int index);
    void choose(bool isDuration, int index, const char *analyticsValue);

    std::unique_ptr<Ui::FilterList> m_ui;
    int m_durationIndex = 0;
    int m_dateIndex = 0;
    // True between enterEvent and leaveEvent; read when the title is left.
    bool m_mouseInside = false;
    Row m_durationRows[4];
    Row m_dateRows[4];
};
