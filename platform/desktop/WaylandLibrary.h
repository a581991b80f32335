#pragma once
// The Wayland client library as the desktop services that speak Wayland use
// it (the clipboard's data control, typing through a virtual keyboard):
// looked up when it is first needed, so that the program is not linked with
// it and does not load it on X11.

// Only the types and constants of the library are used from its headers.
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include <cstdint>
#include <initializer_list>

// The Wayland client library's functions and interfaces, found at run time.
struct TWaylandLibrary {
    wl_display* (*display_connect)(const char*) = nullptr;
    void (*display_disconnect)(wl_display*) = nullptr;
    int (*display_get_fd)(wl_display*) = nullptr;
    int (*display_roundtrip)(wl_display*) = nullptr;
    int (*display_flush)(wl_display*) = nullptr;
    int (*display_prepare_read)(wl_display*) = nullptr;
    int (*display_read_events)(wl_display*) = nullptr;
    void (*display_cancel_read)(wl_display*) = nullptr;
    int (*display_dispatch_pending)(wl_display*) = nullptr;
    int (*display_get_error)(wl_display*) = nullptr;
    wl_proxy* (*proxy_marshal_array_flags)(wl_proxy*, uint32_t, const wl_interface*, uint32_t,
                                           uint32_t, wl_argument*) = nullptr;
    int (*proxy_add_listener)(wl_proxy*, void (**)(void), void*) = nullptr;
    void (*proxy_destroy)(wl_proxy*) = nullptr;
    uint32_t (*proxy_get_version)(wl_proxy*) = nullptr;
    const wl_interface* registry_interface = nullptr;
    const wl_interface* seat_interface = nullptr;

    // Loads the library once per process; nullptr when it is not there.
    static const TWaylandLibrary* Get();

    // Sends a request of the proxy's interface, at the proxy's version, with
    // up to four arguments; the object it makes (of interface created), if any.
    wl_proxy* Request(wl_proxy* proxy, uint32_t opcode, const wl_interface* created,
                      std::initializer_list<wl_argument> arguments, uint32_t flags = 0) const;
};

// The globals a desktop service binds on a connection of its own: the seat
// and the manager of the protocol it speaks, found on the display's registry
// and each bound at version 1, all the services use. The registry is
// listened to while the connection lasts (globals announced later are passed
// over), so the object stays where it is.
struct TWaylandGlobals {
    TWaylandGlobals() = default;
    TWaylandGlobals(const TWaylandGlobals&) = delete;
    TWaylandGlobals& operator=(const TWaylandGlobals&) = delete;

    // Asks the display for its registry and binds the first seat and the
    // first manager of that interface announced, in one roundtrip; false
    // when the roundtrip failed or either was missing. What was bound is
    // left for the caller to destroy with the connection.
    bool Bind(const TWaylandLibrary* library, wl_display* display,
              const wl_interface* managerInterface);

    wl_proxy* registry = nullptr;
    wl_proxy* seat = nullptr;
    wl_proxy* manager = nullptr;

private:
    static void Global(void* data, wl_registry*, uint32_t name, const char* interface,
                       uint32_t version);
    static void GlobalRemove(void*, wl_registry*, uint32_t) {}

    const TWaylandLibrary* lib_ = nullptr;
    const wl_interface* managerInterface_ = nullptr;
};

// Request arguments, as the library's array form of a request takes them.
namespace WaylandArguments {
inline wl_argument Uint(uint32_t value) {
    wl_argument argument;
    argument.u = value;
    return argument;
}
inline wl_argument Fd(int32_t value) {
    wl_argument argument;
    argument.h = value;
    return argument;
}
inline wl_argument Text(const char* value) {
    wl_argument argument;
    argument.s = value;
    return argument;
}
inline wl_argument Object(void* value) {
    wl_argument argument;
    argument.o = static_cast<wl_object*>(value);
    return argument;
}
} // namespace WaylandArguments

// The core's request opcodes used: wl_display.get_registry, wl_registry.bind.
inline constexpr uint32_t WaylandDisplayGetRegistry = 1;
inline constexpr uint32_t WaylandRegistryBind = 0;

// The generated code of a protocol refers to the library's data once, for the
// seat's interface as the type of a request's argument: only a description
// that no call reads. Each protocol's code is included with wl_seat_interface
// defined as this stand-in of the same name and version (WaylandProtocolCode.h).
extern "C" {
extern const struct wl_interface tesserin_seat_interface_type;
}
