#include "platform/desktop/WaylandLibrary.h"

#include <dlfcn.h>
#include <type_traits>

extern "C" {
const struct wl_interface tesserin_seat_interface_type = {"wl_seat", 1, 0, nullptr, 0, nullptr};
}

namespace {

const TWaylandLibrary* Load() {
    void* handle = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static TWaylandLibrary library;
    bool complete = true;
    auto find = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, name));
        complete = complete && slot;
    };
    find(library.display_connect, "wl_display_connect");
    find(library.display_disconnect, "wl_display_disconnect");
    find(library.display_get_fd, "wl_display_get_fd");
    find(library.display_roundtrip, "wl_display_roundtrip");
    find(library.display_flush, "wl_display_flush");
    find(library.display_prepare_read, "wl_display_prepare_read");
    find(library.display_read_events, "wl_display_read_events");
    find(library.display_cancel_read, "wl_display_cancel_read");
    find(library.display_dispatch_pending, "wl_display_dispatch_pending");
    find(library.display_get_error, "wl_display_get_error");
    find(library.proxy_marshal_array_flags, "wl_proxy_marshal_array_flags");
    find(library.proxy_add_listener, "wl_proxy_add_listener");
    find(library.proxy_destroy, "wl_proxy_destroy");
    find(library.proxy_get_version, "wl_proxy_get_version");
    find(library.registry_interface, "wl_registry_interface");
    find(library.seat_interface, "wl_seat_interface");
    // The library stays loaded: Qt's Wayland platform may use it too.
    return complete ? &library : nullptr;
}

} // namespace

const TWaylandLibrary* TWaylandLibrary::Get() {
    static const TWaylandLibrary* loaded = Load();
    return loaded;
}
