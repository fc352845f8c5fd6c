#pragma once

#include <QWidget>

class QLabel;

// The "Video" header above the video rows of a format list.
class SearchListItemVideoWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchListItemVideoWd(QWidget *parent = nullptr);
    QLabel *textLabel() const { return m_text; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_text;
};
