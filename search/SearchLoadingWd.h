#pragma once

#include <QFrame>

class StdLoading;

// The faint veil with a spinner that the search page lays over its whole
// area while a new search runs. Its owner shows, hides and places it.
class SearchLoadingWd : public QFrame
{
    Q_OBJECT
public:
    explicit SearchLoadingWd(QWidget *parent = nullptr);

    StdLoading *spinner() const { return m_gif; }

protected:
    void changeEvent(QEvent *event) override;

private:
    StdLoading *m_gif;
};
