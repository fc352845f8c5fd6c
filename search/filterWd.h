#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class filterItemBtn;

namespace Ui {
class filterWdClass;
}

// The pop-up of YouTube's search-filter chips (features, upload date,
// duration). The search page builds a fresh one for every showing and fills
// it from the last YouTube reply; a chip re-runs the keyword search with
// its filter path.
class filterWd : public QWidget
{
    Q_OBJECT
public:
    explicit filterWd(QWidget *parent = nullptr);
    ~filterWd() override;

    void setFilters(const QString &replyText);
    void updateFilterItem(const QJsonObject &item);
    const QList<filterItemBtn *> &chips() const { return m_chips; }
    // The reply text the chips were last filled from.
    QString filters() const { return m_reply; }

    // A path the search worker may append to the site address: one leading
    // "/" exactly, so that it can never name another host.
    static bool isSafeFilterPath(const QString &path);

public slots:
    void onFilterClicked(const QString &url);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::filterWdClass> m_ui;
    QList<filterItemBtn *> m_chips;
    QString m_reply;
};
