#pragma once

#include <QRect>
#include <QSize>

#include <memory>

// A second client of the display, standing for another program: it can take
// the clipboard and then never answer for it (as a hung or stopped program
// would), or show a window of its own and take the input focus. It never
// reads its connection. Its end (the destructor) gives up both.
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
    // Maps a window over geometry and gives it the input focus.
    bool showFocusedWindow(const QRect &geometry);
    // Gives another client's window a size in the display's pixels, as a
    // window manager fitting it would.
    bool resizeWindow(unsigned long window, const QSize &size);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
