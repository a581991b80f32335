// The generated code of a protocol (wayland-scanner's private code, in the
// build tree), included with wl_seat_interface defined as the stand-in of
// WaylandLibrary.h, so that the code's one reference to the library's data
// needs no link with it. No include guard: a file includes this once per
// protocol, after defining TESSERIN_WAYLAND_PROTOCOL_CODE as the code's file:
//
//   #include <wlr-data-control-unstable-v1-client-protocol.h>
//   #define TESSERIN_WAYLAND_PROTOCOL_CODE <wlr-data-control-unstable-v1-protocol.inc>
//   #include "platform/desktop/WaylandProtocolCode.h"

#include "platform/desktop/WaylandLibrary.h"

#define wl_seat_interface tesserin_seat_interface_type
// Its interfaces are already declared, without a visibility, by the header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
#include TESSERIN_WAYLAND_PROTOCOL_CODE
#pragma GCC diagnostic pop
#undef wl_seat_interface
#undef TESSERIN_WAYLAND_PROTOCOL_CODE
