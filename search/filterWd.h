#pragma once

#include <QFrame>
#include <QString>

// The YouTube filter-chip pop-up of a search page, in the form the page
// uses it: it keeps the reply whose chips it marks. Its chips come with the
// filters' own work.
class filterWd : public QFrame
{
    Q_OBJECT
public:
    explicit filterWd(QWidget *parent = nullptr);

    void setFilters(const QString &reply) { m_reply = reply; }
    QString filters() const { return m_reply; }

private:
    QString m_reply;
};
