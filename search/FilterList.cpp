/*
 * Runs a drop-down with two groups of four choices, duration and date, each kept as an index from
 * 0 to 3 where 0 means no restriction. The choice buttons all go through choose, which updates one
 * group, emits both indices and hides the list. Hovering keeps it open: entering sets
 * m_mouseInside, leaving clears it and hides the list, and onSearchTitleLeave hides it only when
 * the pointer is not inside.
 */
#include "search/FilterList.h"

#include "ui_FilterList.h"

#include "account/GAnalytics.h"
#include "app/AppColor.h"
#include "app/LinkTranslatorManage.h"

#include <QGraphicsDropShadowEffect>

FilterList::FilterList(QWidget *parent)
    : QFrame(parent)
    , m_ui(new Ui::FilterList)
{
    m_ui->setupUi(this);
    // The array position is the index of the choice, so this order must match the numbers that the
    // click slots pass to choose.
    m_durationRows[0] = {m_ui->durAllBtnCheckbox, m_ui->durAllBtnText};
    m_durationRows[1] = {m_ui->durUnder4BtnCheckbox, m_ui->durUnder4BtnText};
    m_durationRows[2] = {m_ui->dur4to20BtnCheckbox, m_ui->dur4to20BtnText};
    m_durationRows[3] = {m_ui->durOver20BtnCheckbox, m_ui->durOver20BtnText};
    m_dateRows[0] = {m_ui->dateAllBtnCheckbox, m_ui->dateAllBtnText};
    m_dateRows[1] = {m_ui->dateWeekBtnCheckbox, m_ui->dateWeekBtnText};
    m_dateRows[2] = {m_ui->dateMonthBtnCheckbox, m_ui->dateMonthBtnText};
    m_dateRows[3] = {m_ui->dateYearBtnCheckbox, m_ui->dateYearBtnText};
    setDuration(0);
    setDate(0);

    connect(m_ui->durAllBtn, &QPushButton::clicked, this, &FilterList::onDurAllBtnClicked);
    connect(m_ui->durUnder4Btn, &QPushButton::clicked, this, &FilterList::onDurUnder4BtnClicked);
    connect(m_ui->dur4to20Btn, &QPushButton::clicked, this, &FilterList::onDur4to20BtnClicked);
    connect(m_ui->durOver20Btn, &QPushButton::clicked, this, &FilterList::onDurOver20BtnClicked);
    connect(m_ui->dateAllBtn, &QPushButton::clicked, this, &FilterList::onDateAllBtnClicked);
    connect(m_ui->dateWeekBtn, &QPushButton::clicked, this, &FilterList::onDateWeekBtnClicked);
    connect(m_ui->dateMonthBtn, &QPushButton::clicked, this, &FilterList::onDateMonthBtnClicked);
    connect(m_ui->dateYearBtn, &QPushButton::clicked, this, &FilterList::onDateYearBtnClicked);
    connect(this, &FilterList::sSearchTitleLeave, this, &FilterList::onSearchTitleLeave);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(2, 4);
    setGraphicsEffect(shadow);
}

// Defined here, where Ui::FilterList is complete, because unique_ptr needs the full type to delete
// it.
FilterList::~FilterList() = default;

// Redraws all four rows of a group so that the one at index alone is ticked; an index outside 0 to
// 3 leaves none ticked.
void FilterList::tick(const Row (&rows)[4], int index)
{
    for (int i = 0; i < 4; ++i) {
        const bool ticked = i == index;
        rows[i].mark->setPixmap(
            QPixmap(ticked ? QStringLiteral(":/image/checked@2x.png") : QStringLiteral(":/image/checkable@2x.png")));
        rows[i].text->setStyleSheet(ticked ? QStringLiteral("color: %1;").arg(AppColor::instance()->appAccentText())
                                           : QStringLiteral("color: #6B6B6B;"));
    }
}

void FilterList::setDuration(int index)
{
    // Storing and ticking emit nothing, so a choice can be preset without being reported.
    m_durationIndex = index;
    tick(m_durationRows, index);
}

void FilterList::setDate(int index)
{
    m_dateIndex = index;
    tick(m_dateRows, index);
}

bool FilterList::isFiltering() const
{
    // A hidden list counts as not filtering, whatever its indices: date 2 with duration 0 gives
    // true only while the list is visible.
    return isVisible() && (m_dateIndex > 0 || m_durationIndex > 0);
}

void FilterList::choose(bool isDuration, int index, const char *analyticsValue)
{
    if (isDuration)
        setDuration(index);
    else
        setDate(index);
    // Sent even when the same choice is clicked again, and with the index of the untouched group
    // too.
    emit sUseDurationAndDate(m_durationIndex, m_dateIndex);
    GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("search_filter"),
                                      QStringLiteral("filter_type"), QString::fromLatin1(analyticsValue));
    hide();
}

void FilterList::onDurAllBtnClicked() { choose(true, 0, "duration_all"); }
void FilterList::onDurUnder4BtnClicked() { choose(true, 1, "duration_under4"); }
void FilterList::onDur4to20BtnClicked() { choose(true, 2, "duration_4to20"); }
void FilterList::onDurOver20BtnClicked() { choose(true, 3, "duration_over20"); }
void FilterList::onDateAllBtnClicked() { choose(false, 0, "date_all"); }
void FilterList::onDateWeekBtnClicked() { choose(false, 1, "date_this_week"); }
void FilterList::onDateMonthBtnClicked() { choose(false, 2, "date_this_month"); }
void FilterList::onDateYearBtnClicked() { choose(false, 3, "date_this_year"); }

void FilterList::onSearchTitleLeave()
{
    // If the pointer is already in the list, enterEvent has set the flag and the list stays open.
    if (!m_mouseInside)
        hide();
}

void FilterList::focusOutEvent(QFocusEvent *event)
{
    hide();
    QFrame::focusOutEvent(event);
}

void FilterList::enterEvent(QEvent *event)
{
    m_mouseInside = true;
    setVisible(true);
    QFrame::enterEvent(event);
}

void FilterList::leaveEvent(QEvent *event)
{
    m_mouseInside = false;
    hide();
    QFrame::leaveEvent(event);
}

void FilterList::showEvent(QShowEvent *event)
{
    // Ticking again on each show gives the chosen texts the accent colour in force now.
    setDuration(m_durationIndex);
    setDate(m_dateIndex);
    QFrame::showEvent(event);
}

void FilterList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Only the width is set for this language; the height is kept.
        if (LinkTranslatorManage::instance()->currentLanguage() == QLatin1String("nl"))
            resize(230, height());
        return;
    }
    QFrame::changeEvent(event);
}
