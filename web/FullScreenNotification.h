#pragma once

#include <QLabel>

class QPauseAnimation;
class QPropertyAnimation;

// The notice that full-screen mode is on and Escape leaves it. Clicks pass
// through to the view below. On its first show it stays, then fades out and
// hides itself; later shows do not fade again.
class FullScreenNotification : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kStayMs = 3000;
    static constexpr int kFadeMs = 2000;

    explicit FullScreenNotification(QWidget *parent = nullptr);

    // Tests shorten the stay and the fade.
    void setTimings(int stayMs, int fadeMs);
    qreal opacity() const;

signals:
    void shown();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_previouslyVisible = false;
    QPauseAnimation *m_pause = nullptr;
    QPropertyAnimation *m_fade = nullptr;
};
