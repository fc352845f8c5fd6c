#pragma once

#include <QString>

#include <memory>

// Reads the text of the X11 CLIPBOARD selection over a display connection
// of its own. Asking for a selection means waiting for the program that
// owns it, which may be slow, stopped or hung: a read is bounded in time
// and in size, and a byte on the wake descriptor ends it at once. It blocks
// its caller, so it runs on a worker thread, never on the GUI thread.
class X11ClipboardReader
{
public:
    enum class Result {
        Text,       // the owner answered; text holds its answer
        NoText,     // no owner, or the owner has no text
        TimedOut,   // the owner did not answer in time
        TooLarge,   // the text is larger than the bound
        Woken,      // the wake descriptor became readable
        Failed      // no display connection, or it broke
    };

    // Opens a connection to the display the program's windows are on (the
    // one Qt connected to: "-display", else $DISPLAY as it was then).
    X11ClipboardReader();
    ~X11ClipboardReader();
    X11ClipboardReader(const X11ClipboardReader &) = delete;
    X11ClipboardReader &operator=(const X11ClipboardReader &) = delete;

    bool isOpen() const;
    // Text that addresses are pasted from is small; anything larger than
    // this is not read.
    static constexpr int kMaxBytes = 1 << 20;
    Result read(QString *text, int timeoutMs, int wakeFd);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
