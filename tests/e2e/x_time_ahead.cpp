// Sends each window named on the command line a synthetic PropertyNotify
// stamped an hour ahead of the X server's time. A Qt program takes the time
// of a PropertyNotify on its windows as its own X time, so its clipboard
// claims then carry a time the server ignores: the way to make the server
// turn a claim down on purpose.
//
//     x_time_ahead WINDOW...

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "x_time_ahead: no X display\n");
        return 1;
    }
    // The server's time now: from an empty append to a window of our own.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t own = xcb_generate_id(connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, own, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      0, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, own, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, "");
    xcb_flush(connection);
    xcb_timestamp_t now = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (property) now = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (property) break;
    }
    for (int i = 1; i < argc; ++i) {
        xcb_property_notify_event_t notify;
        std::memset(&notify, 0, sizeof notify);
        notify.response_type = XCB_PROPERTY_NOTIFY;
        notify.window = static_cast<xcb_window_t>(std::strtoul(argv[i], nullptr, 0));
        notify.atom = XCB_ATOM_WM_ICON_NAME;
        notify.time = now + 3600 * 1000;
        notify.state = XCB_PROPERTY_NEW_VALUE;
        xcb_send_event(connection, 0, notify.window, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&notify));
    }
    // A round trip: the events are out before this ends.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    std::printf("server time %u, sent %u\n", now, now + 3600 * 1000);
    return 0;
}
