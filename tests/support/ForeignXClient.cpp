/*
 * Talks to the display over an xcb connection of its own, so that to the server it is a separate
 * program. Each operation starts with isOpen(), which turns a connection that never came up, or
 * has broken since, into false or an empty result. For the clipboard, takeClipboard() comes first;
 * requests then wait on the connection until clipboardRequests() collects them, and answer()
 * replies to one of them. Operations that change something end in a round trip, so the server has
 * dealt with the change before they return.
 */
#include "tests/support/ForeignXClient.h"

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

struct ForeignXClient::Connection
{
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_NONE;
    // Set by the first showFocusedWindow() and reused by later calls. The window that owns the
    // clipboard is a different one and is not kept here.
    xcb_window_t window = XCB_NONE;

    ~Connection()
    {
        // A connection that failed to open is an object too and has to be released the same way.
        // Disconnecting also makes the server destroy this client's windows, which ends its hold
        // on the selection and the focus.
        if (c)
            xcb_disconnect(c);
    }

    xcb_atom_t atom(const QByteArray &name)
    {
        // The 0 asks the server to create the atom if no client has named it yet, so XCB_ATOM_NONE
        // here means a failed request, not an unknown name.
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return atom;
    }

    // A round trip: everything sent before has been carried out.
    bool sync()
    {
        // What the reply says does not matter, only that it came: the server handles one client's
        // requests in order. The result speaks for the connection alone; a request refused for a
        // bad window leaves it working and still gives true.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        return !xcb_connection_has_error(c);
    }
};

ForeignXClient::ForeignXClient()
{
    int screenNumber = 0;
    auto connection = std::make_unique<Connection>();
    connection->c = xcb_connect(nullptr, &screenNumber);
    // xcb_connect reports failure through an object in an error state, so the error check is the
    // one that counts. Returning here leaves m_connection null, and the local pointer closes what
    // was opened.
    if (!connection->c || xcb_connection_has_error(connection->c))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection->c));
    // The screen number comes from the display name: ":0.1" gives 1, so the iterator moves on
    // once. If the display has fewer screens, rem reaches 0 and the client stays closed.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return;
    connection->root = screens.data->root;
    m_connection = std::move(connection);
}

ForeignXClient::~ForeignXClient() = default;

bool ForeignXClient::isOpen() const
{
    return m_connection && !xcb_connection_has_error(m_connection->c);
}

bool ForeignXClient::takeClipboard()
{
    if (!isOpen())
        return false;
    xcb_connection_t *c = m_connection->c;
    const xcb_atom_t clipboard = m_connection->atom(QByteArrayLiteral("CLIPBOARD"));
    if (clipboard == XCB_ATOM_NONE)
        return false;
    const xcb_window_t owner = xcb_generate_id(c);
    // A selection must be owned by a window, but that window need not be seen: this one is never
    // mapped. Input-only windows must have depth and border 0, and XCB_COPY_FROM_PARENT is 0.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, m_connection->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, owner, clipboard, XCB_CURRENT_TIME);
    // Setting the owner brings no reply, and the server may ignore it, so success is read back by
    // asking who owns the selection now.
    xcb_get_selection_owner_reply_t *reply
        = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool owned = reply && reply->owner == owner;
    std::free(reply);
    return owned;
}

QList<ForeignXClient::ClipboardRequest> ForeignXClient::clipboardRequests()
{
    QList<ClipboardRequest> requests;
    if (!isOpen())
        return requests;
    // Other events, and the errors of answers to windows gone by now, are
    // dropped.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection->c)) {
        // The top bit marks an event sent by another client and is masked off: 0x9e and 0x1e both
        // count as a selection request. Errors come through the same queue with type 0 and so fall
        // through to the free.
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
            requests.append({request->requestor, request->selection, request->target, request->property,
                             request->time});
        }
        std::free(event);
    }
    return requests;
}

bool ForeignXClient::answer(const ClipboardRequest &request, const QByteArray &text, AnswerTime time)
{
    if (!isOpen())
        return false;
    xcb_connection_t *c = m_connection->c;
    // The property must be written before the notice goes out, since the requestor reads it as
    // soon as the notice arrives. The requested target doubles as the property's type, and with
    // format 8 the length is in bytes.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, request.target, 8,
                        static_cast<uint32_t>(text.size()), text.constData());
    xcb_selection_notify_event_t notify = {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = time == AnswerTime::Request ? request.time : XCB_CURRENT_TIME;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = request.property;
    // Events are sent as 32 bytes.
    char event[32] = {};
    static_assert(sizeof notify <= sizeof event, "an event is 32 bytes");
    std::memcpy(event, &notify, sizeof notify);
    // With an empty event mask the server delivers to the client that created the requestor
    // window, whatever events that client has selected.
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
    return m_connection->sync();
}

bool ForeignXClient::showFocusedWindow(const QRect &geometry)
{
    if (!isOpen())
        return false;
    xcb_connection_t *c = m_connection->c;
    if (m_connection->window == XCB_NONE) {
        // The geometry is used only here, at creation; later calls show and raise the same window
        // where it is.
        m_connection->window = xcb_generate_id(c);
        // Placed where asked, with or without a window manager.
        const uint32_t values[] = {0x00808080, 1};
        // The values must follow the order of the mask's bits, lowest first: background pixel,
        // then override-redirect.
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_connection->window, m_connection->root,
                          static_cast<int16_t>(geometry.x()), static_cast<int16_t>(geometry.y()),
                          static_cast<uint16_t>(geometry.width()), static_cast<uint16_t>(geometry.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    }
    xcb_map_window(c, m_connection->window);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c, m_connection->window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // Only a viewable window can take the focus, so the mapping has to be done before the focus
    // request.
    if (!m_connection->sync())
        return false;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, m_connection->window, XCB_CURRENT_TIME);
    xcb_get_input_focus_reply_t *focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool focused = focus && focus->focus == m_connection->window;
    std::free(focus);
    return focused;
}

bool ForeignXClient::resizeWindow(unsigned long window, const QSize &size)
{
    if (!isOpen())
        return false;
    // Width before height, as the mask bits are ordered.
    const uint32_t values[] = {static_cast<uint32_t>(size.width()), static_cast<uint32_t>(size.height())};
    xcb_configure_window(m_connection->c, static_cast<xcb_window_t>(window),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    // Window ids hold for the whole display, so another client's can be used above. True means the
    // request was processed, not that the window still existed.
    return m_connection->sync();
}

bool ForeignXClient::setRootText(const QByteArray &name, const QByteArray &text)
{
    if (!isOpen())
        return false;
    const xcb_atom_t property = m_connection->atom(name);
    if (property == XCB_ATOM_NONE)
        return false;
    xcb_change_property(m_connection->c, XCB_PROP_MODE_REPLACE, m_connection->root, property, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(text.size()), text.constData());
    return m_connection->sync();
}

QByteArray ForeignXClient::rootText(const QByteArray &name)
{
    if (!isOpen())
        return {};
    const xcb_atom_t property = m_connection->atom(name);
    if (property == XCB_ATOM_NONE)
        return {};
    // The length is counted in units of four bytes, so 1024 reads up to 4096 bytes. A property
    // that is missing or not of type STRING comes back with an empty value, which gives an empty
    // text.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection->c, xcb_get_property(m_connection->c, 0, m_connection->root, property, XCB_ATOM_STRING, 0, 1024),
        nullptr);
    QByteArray text;
    if (reply)
        text = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}
