#include "widgets/OwnPrompt.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QWidget>
#include <QWindow>

namespace {

// The cards held by holdWhileShown; guarded, since tips delete themselves.
QList<QPointer<QWidget>> &heldCards()
{
    static QList<QPointer<QWidget>> cards;
    return cards;
}

// The prompts waiting, in the order of their requests. GUI thread only.
QList<OwnPrompt *> &waitingPrompts()
{
    static QList<OwnPrompt *> prompts;
    return prompts;
}

bool aHeldCardShows()
{
    QList<QPointer<QWidget>> &cards = heldCards();
    cards.removeAll(QPointer<QWidget>());
    for (const QPointer<QWidget> &card : cards) {
        if (card->isVisible())
            return true;
    }
    return false;
}

} // namespace

void OwnPrompt::holdWhileShown(QWidget *card)
{
    if (card && !heldCards().contains(card))
        heldCards().append(card);
}

bool OwnPrompt::mayOpen(Need need, QWidget *window)
{
    return inTurn(need, window, nullptr);
}

bool OwnPrompt::inTurn(Need need, QWidget *window, const OwnPrompt *self)
{
    if (!wayClear(need, window))
        return false;
    for (const OwnPrompt *prompt : waitingPrompts()) {
        if (prompt == self)
            break;
        if (prompt->m_open && wayClear(prompt->m_need, prompt->m_window))
            return false;
    }
    return true;
}

bool OwnPrompt::wayClear(Need need, QWidget *window)
{
    // A menu, a combo's list or a pop-up card (the message boxes, the
    // account panel) is up.
    if (QApplication::activePopupWidget())
        return false;
    // A tip that points at something: it goes by itself in a moment.
    if (aHeldCardShows())
        return false;
    // Any modal window: a question, a dialog, a guide over the window, a
    // file chooser, whether it took the focus or not.
    if (QWindow *modal = QGuiApplication::modalWindow()) {
        if (!window || modal != window->windowHandle())
            return false;
    }
    if (need == Need::NothingInTheWay || !window)
        return true;
    // Minimised or in the tray, the question would stand alone on the
    // desktop, and the click that brings the window back would go to it.
    if (!window->isVisible() || window->isMinimized())
        return false;
    // Behind another program's window, or under a click or drag under way,
    // it would open above what the user looks at and take the next click.
    if (QApplication::activeWindow() != window)
        return false;
    return QGuiApplication::mouseButtons() == Qt::NoButton;
}

OwnPrompt::OwnPrompt(Need need, QObject *parent)
    : QObject(parent)
    , m_need(need)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &OwnPrompt::tryOpen);
}

OwnPrompt::~OwnPrompt()
{
    leaveQueue();
    watchWindow(nullptr);
}

void OwnPrompt::request(QWidget *window, std::function<void()> open, Turn turn)
{
    m_open = std::move(open);
    m_turn = turn;
    // A new request takes its turn after the prompts already waiting, or
    // after those only that go first too.
    leaveQueue();
    QList<OwnPrompt *> &queue = waitingPrompts();
    int at = queue.size();
    if (turn == Turn::First) {
        at = 0;
        while (at < queue.size() && queue.at(at)->m_turn == Turn::First)
            ++at;
    }
    queue.insert(at, this);
    watchWindow(window);
    tryOpen();
}

void OwnPrompt::cancel()
{
    m_open = nullptr;
    leaveQueue();
    m_retry.stop();
    watchWindow(nullptr);
}

void OwnPrompt::leaveQueue()
{
    waitingPrompts().removeAll(this);
}

void OwnPrompt::tryOpen()
{
    if (!m_open)
        return;
    if (!inTurn(m_need, m_window, this)) {
        // The window's return and activation arrive as its events (see the
        // filter); a card closing, a menu closing or a released button
        // tells nobody, so the prompt looks again now and then, except
        // while the window it waits for is away.
        const bool away = m_need == Need::UserAtTheWindow && m_window
                          && (!m_window->isVisible() || m_window->isMinimized());
        if (!away)
            m_retry.start(m_retryMs);
        return;
    }
    m_retry.stop();
    watchWindow(nullptr);
    leaveQueue();
    // Taken first: open may run a modal loop, during which a new request
    // may come.
    const std::function<void()> open = std::move(m_open);
    m_open = nullptr;
    open();
}

void OwnPrompt::watchWindow(QWidget *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool OwnPrompt::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window
        && (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange
            || event->type() == QEvent::ActivationChange)) {
        // Looked at once the event is done with: the window is then back
        // on the screen, or active, for good.
        m_retry.start(0);
    }
    return QObject::eventFilter(watched, event);
}
