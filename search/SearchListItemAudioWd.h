#pragma once

#include <QWidget>

class QLabel;

// The "Audio" header above the audio rows of a format list.
class SearchListItemAudioWd : public QWidget
{
    Q_OBJECT
public:
    explicit SearchListItemAudioWd(QWidget *parent = nullptr);
    QLabel *textLabel() const { return m_text; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_text;
};
