/*
 * Opens the Wayland client library at run time, fills a table with its symbols, and sends requests
 * through that table. Get runs Load once and keeps the result. Bind asks for the registry and
 * makes a roundtrip, during which the library calls Global for each global announced; Global fills
 * seat and manager, which Bind then checks.
 */
#include "platform/desktop/WaylandLibrary.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <dlfcn.h>
#include <type_traits>

extern "C" {
const struct wl_interface tesserin_seat_interface_type = {"wl_seat", 1, 0, nullptr, 0, nullptr};
}

namespace {

const TWaylandLibrary* Load() {
    void* handle = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    // Static, so that the pointer handed out stays valid for the life of the process.
    static TWaylandLibrary library;
    bool complete = true;
    // The slot's own type gives the cast, so this serves functions and data alike. One missing
    // symbol turns complete false for good, and the whole library then counts as absent.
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
    // A failure is kept as well: after a nullptr, later calls do not try to load again.
    static const TWaylandLibrary* loaded = Load();
    return loaded;
}

wl_proxy* TWaylandLibrary::Request(wl_proxy* proxy, uint32_t opcode, const wl_interface* created,
                                   std::initializer_list<wl_argument> arguments,
                                   uint32_t flags) const {
    // Unused entries stay zeroed. The copy does not check the count, so callers must keep to four
    // arguments.
    std::array<wl_argument, 4> list{};
    std::copy(arguments.begin(), arguments.end(), list.begin());
    return proxy_marshal_array_flags(proxy, opcode, created, proxy_get_version(proxy), flags,
                                     list.data());
}

bool TWaylandGlobals::Bind(const TWaylandLibrary* library, wl_display* display,
                           const wl_interface* managerInterface) {
    lib_ = library;
    managerInterface_ = managerInterface;
    // A wl_display is itself a proxy, which is what makes the cast work. The null object holds the
    // place of the new registry's id, which the library fills in.
    registry = lib_->Request(reinterpret_cast<wl_proxy*>(display), WaylandDisplayGetRegistry,
                             lib_->registry_interface, {WaylandArguments::Object(nullptr)});
    // Static because the library keeps the pointer to the listener and does not copy it.
    static const wl_registry_listener listener = {&Global, &GlobalRemove};
    lib_->proxy_add_listener(
        registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)),
        this);
    // The compositor announces its present globals before it answers the roundtrip, so Global has
    // seen them all when this returns. The listener has to be in place by then.
    return lib_->display_roundtrip(display) >= 0 && seat && manager;
}

void TWaylandGlobals::Global(void* data, wl_registry*, uint32_t name, const char* interface,
                             uint32_t) {
    auto* self = static_cast<TWaylandGlobals*>(data);
    const wl_interface* wanted = nullptr;
    wl_proxy** slot = nullptr;
    // A filled slot fails this test, so a second seat is passed over and the first stays bound.
    if (!self->seat && std::strcmp(interface, "wl_seat") == 0) {
        wanted = self->lib_->seat_interface;
        slot = &self->seat;
    } else if (!self->manager && std::strcmp(interface, self->managerInterface_->name) == 0) {
        wanted = self->managerInterface_;
        slot = &self->manager;
    }
    // The type of a bound object is not fixed by the protocol, so its interface name and version
    // travel as arguments before the id. The version is given as 1 in both places, where Request
    // would pass the registry's own.
    if (!slot) return;
    using WaylandArguments::Object;
    using WaylandArguments::Text;
    using WaylandArguments::Uint;
    *slot = self->lib_->proxy_marshal_array_flags(
        self->registry, WaylandRegistryBind, wanted, 1, 0,
        std::array<wl_argument, 4>{Uint(name), Text(wanted->name), Uint(1), Object(nullptr)}
            .data());
}
