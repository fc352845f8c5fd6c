#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <memory>

// A second client of the display, standing for another program: it can take
// the clipboard and then never answer for it (as a hung or stopped program
// would) or answer only when told, or show a window of its own and take the
// input focus. Its end (the destructor) gives up both.
class ForeignXClient
{
public:
    ForeignXClient();
    ~ForeignXClient();
    ForeignXClient(const ForeignXClient &) = delete;
    ForeignXClient &operator=(const ForeignXClient &) = delete;

    bool isOpen() const;
    // Owns the CLIPBOARD selection from now on.
    bool takeClipboard();
    // A request for the clipboard's content that reached it as the owner.
    struct ClipboardRequest
    {
        quint32 requestor = 0;
        quint32 selection = 0;
        quint32 target = 0;
        quint32 property = 0;
        quint32 time = 0;
    };
    // The requests that arrived since the last call; waits for none.
    QList<ClipboardRequest> clipboardRequests();
    // Answers a request as an owner does: the text in the requestor's
    // property, then the notice. The notice carries the request's time, or
    // CurrentTime, as some owners send.
    enum class AnswerTime { Request, Current };
    bool answer(const ClipboardRequest &request, const QByteArray &text, AnswerTime time);
    // Maps a window over geometry and gives it the input focus.
    bool showFocusedWindow(const QRect &geometry);
    // Gives another client's window a size in the display's pixels, as a
    // window manager fitting it would.
    bool resizeWindow(unsigned long window, const QSize &size);
    // A text property of the root window: it stays after this client ends,
    // as long as the display does not start afresh.
    bool setRootText(const QByteArray &name, const QByteArray &text);
    QByteArray rootText(const QByteArray &name);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
