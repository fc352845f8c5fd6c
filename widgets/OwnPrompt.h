#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// A window the program puts up of its own accord, not at the user's click:
// the paste dialog the clipboard watch opens, the download-folder tip, the
// guides and the first-use tips. Each asks here whether it may open now.
// None opens while another modal window, question, menu or pop-up is up
// (it would open under that card, or over it, and take the click meant for
// it), nor while a tip that points at something is up (it would cover it);
// the questions that belong over the main window also wait for the user to
// be at the window.
//
// One card at a time, in a fixed order: when a card goes and several wait,
// the prompts that wait open first, those requested to go first (a forced
// update) before the others, each kind in the order they were requested,
// and a window that only asks mayOpen (the clipboard's paste dialog, which
// looks again at its next tick) comes after them. A prompt that waits is
// never dropped: it opens, or its owner cancels it.
//
// One OwnPrompt object stands for one such window: request() opens it now
// when the moment is right, else at the first moment that is.
class OwnPrompt : public QObject
{
    Q_OBJECT
public:
    enum class Need {
        // No modal window, question, menu or pop-up is up.
        NothingInTheWay,
        // That, and the window is on the screen (not minimised or in the
        // tray), active (not behind another program's window) and under
        // no press or drag of the user.
        UserAtTheWindow,
    };

    // The one decision: whether a window of the program's own accord may
    // open now over window (for NothingInTheWay, window may be null). No,
    // too, while a prompt waits that may open now: it goes first.
    static bool mayOpen(Need need, QWidget *window);

    // A card that is neither modal nor a pop-up but is not to be covered
    // while it shows (a tip pointing at a control): no other window of the
    // program's own accord opens until it is hidden or gone.
    static void holdWhileShown(QWidget *card);

    enum class Turn {
        // After the prompts already waiting.
        InOrder,
        // Before every prompt waiting in order; after those that wait to go
        // first too.
        First,
    };

    OwnPrompt(Need need, QObject *parent);
    ~OwnPrompt() override;

    // Runs open once, at the first moment mayOpen(need, window) holds: at
    // once when it holds now. A request still waiting is replaced. open
    // decides itself whether it still has a reason to show anything.
    void request(QWidget *window, std::function<void()> open, Turn turn = Turn::InOrder);
    void cancel();
    bool isWaiting() const { return bool(m_open); }

    // How often a waiting prompt looks again (tests shorten it).
    static constexpr int kRetryMs = 250;
    void setRetryMs(int ms) { m_retryMs = ms; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether nothing is in the way of a window with this need; the order
    // of the waiting prompts aside.
    static bool wayClear(Need need, QWidget *window);
    // wayClear, and no prompt that waits before self (before all of them
    // for null) may open now.
    static bool inTurn(Need need, QWidget *window, const OwnPrompt *self);
    void tryOpen();
    void watchWindow(QWidget *window);
    void leaveQueue();

    Need m_need;
    Turn m_turn = Turn::InOrder;
    int m_retryMs = kRetryMs;
    QPointer<QWidget> m_window;
    std::function<void()> m_open;
    QTimer m_retry;
};
