#include "platform/os/X11ClipboardReader.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>

#include <xcb/xcb.h>
// Last: its macros (None, Bool, Status) would clash with the headers above.
#include <X11/Xlib.h>

namespace {

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

Event noEvent()
{
    return Event(nullptr, &std::free);
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The display the program's windows are on: the one "-display" named, or
// $DISPLAY as it was when the program connected; $DISPLAY may name
// another by now. Empty where Qt is on no X11 display.
QByteArray qtDisplayName()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QByteArray();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    void *display = native ? native->nativeResourceForIntegration(QByteArrayLiteral("display")) : nullptr;
    return display ? QByteArray(DisplayString(static_cast<Display *>(display))) : QByteArray();
}

} // namespace

struct X11ClipboardReader::Connection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_NONE;
    // The window the current read receives its answers on.
    xcb_window_t window = XCB_NONE;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    xcb_atom_t data = XCB_ATOM_NONE;
    xcb_atom_t stamp = XCB_ATOM_NONE;

    ~Connection()
    {
        if (c)
            xcb_disconnect(c);
    }

    // Each read asks from a window of its own. A read that a newer change
    // overtook is abandoned, but its owner may still answer it while the
    // next read waits. The answers cannot be told apart otherwise: the
    // server's clock stands still between requests that carry no time
    // (it moves with input and a few requests), so two reads often get
    // the same time, and some owners answer with CurrentTime anyway. The
    // late answer would be taken for the new one, and the new read's
    // property, deleted by then, read as empty text. Sent to a window
    // that is gone, the late answer fails at the owner instead.
    void freshWindow()
    {
        if (window != XCB_NONE)
            xcb_destroy_window(c, window);
        // Unmapped; it only needs to hear about changes of its own
        // properties.
        window = xcb_generate_id(c);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    }

    // Waits for the first event the test accepts; the others are dropped.
    Event waitFor(const std::function<bool(const xcb_generic_event_t *)> &accept, const QDeadlineTimer &deadline,
                  int wakeFd, Result *why)
    {
        for (;;) {
            while (xcb_generic_event_t *raw = xcb_poll_for_event(c)) {
                Event event(raw, &std::free);
                if (accept(event.get()))
                    return event;
            }
            if (xcb_connection_has_error(c)) {
                *why = Result::Failed;
                return noEvent();
            }
            const qint64 left = deadline.remainingTime();
            if (left == 0) {
                *why = Result::TimedOut;
                return noEvent();
            }
            pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wakeFd, POLLIN, 0}};
            const int count = wakeFd >= 0 ? 2 : 1;
            if (::poll(fds, count, static_cast<int>(left)) < 0 && errno != EINTR) {
                *why = Result::Failed;
                return noEvent();
            }
            if (count == 2 && (fds[1].revents & POLLIN)) {
                *why = Result::Woken;
                return noEvent();
            }
        }
    }

    bool isPropertyEvent(const xcb_generic_event_t *event, xcb_atom_t atom, uint8_t state) const
    {
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        return notify->window == window && notify->atom == atom && notify->state == state;
    }

    // A time the server stands behind: a selection request made with it
    // can be told from the answer to an earlier, abandoned one.
    xcb_timestamp_t serverTime(const QDeadlineTimer &deadline, int wakeFd, Result *why)
    {
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, stamp, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        const Event event = waitFor(
            [this](const xcb_generic_event_t *e) { return isPropertyEvent(e, stamp, XCB_PROPERTY_NEW_VALUE); },
            deadline, wakeFd, why);
        return event ? reinterpret_cast<const xcb_property_notify_event_t *>(event.get())->time : XCB_CURRENT_TIME;
    }

    // Takes the property's whole value and deletes it. False when it is
    // larger than the bound.
    bool takeProperty(QByteArray *value, xcb_atom_t *type)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, data, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxBytes / 4 + 1), nullptr);
        if (!reply)
            return false;
        const int length = xcb_get_property_value_length(reply);
        const bool whole = reply->bytes_after == 0 && length <= kMaxBytes;
        if (whole)
            *value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
        else
            xcb_delete_property(c, window, data);
        *type = reply->type;
        std::free(reply);
        return whole;
    }

    // An owner with more to give than one request holds sends it in parts,
    // each taken (deleted) before the next comes; an empty part ends it.
    Result takeIncremental(QByteArray *value, const QDeadlineTimer &deadline, int wakeFd)
    {
        value->clear();
        for (;;) {
            Result why = Result::Failed;
            const Event event = waitFor(
                [this](const xcb_generic_event_t *e) { return isPropertyEvent(e, data, XCB_PROPERTY_NEW_VALUE); },
                deadline, wakeFd, &why);
            if (!event)
                return why;
            QByteArray part;
            xcb_atom_t type = XCB_ATOM_NONE;
            if (!takeProperty(&part, &type) || value->size() + part.size() > kMaxBytes)
                return Result::TooLarge;
            if (part.isEmpty())
                return Result::Text;
            value->append(part);
        }
    }
};

X11ClipboardReader::X11ClipboardReader()
{
    int screenNumber = 0;
    auto connection = std::make_unique<Connection>();
    const QByteArray display = qtDisplayName();
    connection->c = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (!connection->c || xcb_connection_has_error(connection->c))
        return;
    xcb_connection_t *c = connection->c;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return;
    connection->root = screens.data->root;
    connection->clipboard = internAtom(c, "CLIPBOARD");
    connection->utf8 = internAtom(c, "UTF8_STRING");
    connection->incr = internAtom(c, "INCR");
    connection->data = internAtom(c, "VELKORA_CLIPBOARD");
    connection->stamp = internAtom(c, "VELKORA_CLIPBOARD_TIME");
    if (xcb_connection_has_error(c) || connection->clipboard == XCB_ATOM_NONE || connection->utf8 == XCB_ATOM_NONE
        || connection->data == XCB_ATOM_NONE || connection->stamp == XCB_ATOM_NONE)
        return;
    m_connection = std::move(connection);
}

X11ClipboardReader::~X11ClipboardReader() = default;

bool X11ClipboardReader::isOpen() const
{
    return m_connection && !xcb_connection_has_error(m_connection->c);
}

X11ClipboardReader::Result X11ClipboardReader::read(QString *text, int timeoutMs, int wakeFd)
{
    text->clear();
    if (!isOpen())
        return Result::Failed;
    Connection &x = *m_connection;
    xcb_connection_t *c = x.c;
    const QDeadlineTimer deadline(timeoutMs);
    // Whatever an abandoned read left behind, queued or still on its way,
    // names its window: every wait below drops it.
    x.freshWindow();

    Result why = Result::Failed;
    const xcb_timestamp_t time = x.serverTime(deadline, wakeFd, &why);
    if (time == XCB_CURRENT_TIME)
        return why;

    // UTF-8 first; older programs offer only Latin-1 text.
    for (const xcb_atom_t target : {x.utf8, static_cast<xcb_atom_t>(XCB_ATOM_STRING)}) {
        xcb_delete_property(c, x.window, x.data);
        xcb_convert_selection(c, x.window, x.clipboard, target, x.data, time);
        xcb_flush(c);
        const Event event = x.waitFor(
            [&x, time](const xcb_generic_event_t *e) {
                if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                    return false;
                const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(e);
                return notify->requestor == x.window && notify->selection == x.clipboard
                       && (notify->time == time || notify->time == XCB_CURRENT_TIME);
            },
            deadline, wakeFd, &why);
        if (!event)
            return why;
        if (reinterpret_cast<const xcb_selection_notify_event_t *>(event.get())->property == XCB_NONE)
            continue;
        QByteArray value;
        xcb_atom_t type = XCB_ATOM_NONE;
        if (!x.takeProperty(&value, &type))
            return Result::TooLarge;
        if (type == x.incr) {
            const Result parts = x.takeIncremental(&value, deadline, wakeFd);
            if (parts != Result::Text)
                return parts;
        }
        *text = target == x.utf8 ? QString::fromUtf8(value) : QString::fromLatin1(value);
        return Result::Text;
    }
    return Result::NoText;
}
