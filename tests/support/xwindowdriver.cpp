/*
 * Speaks to the X server over one xcb connection, opened by the constructor and closed by the
 * destructor. findWindow turns a process id into the window id that requestClose and pressKey
 * take. Queries wait for the server's answer, while events sit in xcb's buffer until a flush.
 * Sending anything needs a connection, so isConnected comes first.
 */
#include "xwindowdriver.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb hands out replies allocated with malloc, and the caller has to free them.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *pointer)
{
    return Reply<T>(pointer, &std::free);
}

} // namespace

XWindowDriver::XWindowDriver()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, and it has to be released too; m_connection
    // then stays null.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

XWindowDriver::~XWindowDriver()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

quint32 XWindowDriver::atom(const char *name) const
{
    // The 0 asks the server to create the name if nobody has used it yet.
    auto answer = reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name), nullptr));
    return answer ? answer->atom : XCB_ATOM_NONE;
}

quint32 XWindowDriver::findWindow(qint64 pid) const
{
    if (!m_connection)
        return 0;
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    // Only direct children of the root are looked at; a window manager's frames would put the
    // windows a level deeper.
    auto tree = reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        // One 32-bit item is requested, so a match is 4 bytes long; a window without the property
        // answers with length 0 and is skipped.
        auto property = reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4
            || *static_cast<const quint32 *>(xcb_get_property_value(property.get())) != quint32(pid))
            continue;
        auto attributes = reply(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            return children[i];
    }
    return 0;
}

void XWindowDriver::requestClose(quint32 window)
{
    xcb_client_message_event_t event;
    // The whole 32-byte event goes over the wire, so unset fields must be zero.
    std::memset(&event, 0, sizeof(event));
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events that client selected.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

bool XWindowDriver::pressKey(quint32 window, quint32 keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = reply(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, quint8(count)), nullptr));
    if (!mapping)
        return false;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    xcb_keycode_t keycode = 0;
    // The table has one row of keysyms per keycode. With a lowest keycode of 8 and 7 keysyms per
    // row, index 200 is in row 28, which is keycode 36. Zero is no valid keycode, so it can mean
    // "not found yet".
    for (int i = 0; i < count * mapping->keysyms_per_keycode && !keycode; ++i) {
        if (keysyms[i] == keysym)
            keycode = xcb_keycode_t(setup->min_keycode + i / mapping->keysyms_per_keycode);
    }
    if (!keycode)
        return false;

    // The server refuses focus to a window that is not viewable, which is why findWindow checks
    // the map state.
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    for (const quint8 type : {quint8(XCB_KEY_PRESS), quint8(XCB_KEY_RELEASE)}) {
        // Press and release events share one layout, so this struct serves both.
        xcb_key_press_event_t event;
        std::memset(&event, 0, sizeof(event));
        event.response_type = type;
        event.detail = keycode;
        event.root = m_root;
        event.event = window;
        event.child = XCB_WINDOW_NONE;
        event.same_screen = 1;
        event.time = XCB_CURRENT_TIME;
        const quint32 mask = type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE;
        xcb_send_event(m_connection, 1, window, mask, reinterpret_cast<const char *>(&event));
    }
    xcb_flush(m_connection);
    return true;
}
