/* A pointer for end-to-end checks on a headless wlroots compositor (sway),
 * whose seat has no pointer of its own: it makes one through the
 * virtual-pointer protocol and moves and clicks it as told, one command a
 * line on standard input:
 *
 *   move X Y              the pointer to the point of the layout
 *   click X Y BUTTON      move there, press and release (left, middle, right)
 *   double X Y            move there and click the left button twice
 *
 * It answers each command with "ok" once the compositor has taken it (a
 * round trip), or "error: ..." on standard output. It keeps running (and so
 * the seat keeps its pointer) until standard input ends. The size of the
 * layout is given as arguments: virtual_pointer WIDTH HEIGHT.
 */
#define _POSIX_C_SOURCE 200809L

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* manager;

static void on_global(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static uint32_t now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

static void pause_ms(long ms) {
    struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&ts, NULL);
}

struct pointer {
    struct wl_display* display;
    struct zwlr_virtual_pointer_v1* device;
    uint32_t width, height;
};

static int move_to(struct pointer* p, uint32_t x, uint32_t y) {
    if (x > p->width || y > p->height) return -1;
    zwlr_virtual_pointer_v1_motion_absolute(p->device, now_ms(), x, y, p->width, p->height);
    zwlr_virtual_pointer_v1_frame(p->device);
    return wl_display_roundtrip(p->display) < 0 ? -1 : 0;
}

static int button(struct pointer* p, uint32_t code, uint32_t state) {
    zwlr_virtual_pointer_v1_button(p->device, now_ms(), code, state);
    zwlr_virtual_pointer_v1_frame(p->device);
    return wl_display_roundtrip(p->display) < 0 ? -1 : 0;
}

static int click(struct pointer* p, uint32_t code) {
    if (button(p, code, WL_POINTER_BUTTON_STATE_PRESSED) < 0) return -1;
    pause_ms(30);
    return button(p, code, WL_POINTER_BUTTON_STATE_RELEASED);
}

static int run(struct pointer* p, const char* line) {
    char verb[16] = "", which[16] = "left";
    unsigned x = 0, y = 0;
    int fields = sscanf(line, "%15s %u %u %15s", verb, &x, &y, which);
    if (fields < 3) return -1;
    /* Arrive with a small motion, as a hand does: a press without motion
     * onto a surface the pointer already rests on may go to the one that
     * was there before. */
    if (move_to(p, x > 0 ? x - 1 : x + 1, y) < 0 || move_to(p, x, y) < 0) return -1;
    pause_ms(20);
    if (strcmp(verb, "move") == 0) return 0;
    if (strcmp(verb, "double") == 0) {
        if (click(p, BTN_LEFT) < 0) return -1;
        pause_ms(60);
        return click(p, BTN_LEFT);
    }
    if (strcmp(verb, "click") != 0) return -1;
    if (strcmp(which, "left") == 0) return click(p, BTN_LEFT);
    if (strcmp(which, "middle") == 0) return click(p, BTN_MIDDLE);
    if (strcmp(which, "right") == 0) return click(p, BTN_RIGHT);
    return -1;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT (commands on standard input)\n", argv[0]);
        return 2;
    }
    struct pointer p = {0};
    p.width = (uint32_t)strtoul(argv[1], NULL, 10);
    p.height = (uint32_t)strtoul(argv[2], NULL, 10);
    p.display = wl_display_connect(NULL);
    if (!p.display) {
        fprintf(stderr, "no Wayland display to connect to\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(p.display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(p.display);
    if (!manager) {
        fprintf(stderr, "the compositor offers no virtual pointers\n");
        return 1;
    }
    p.device = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(p.display);
    printf("ready\n");
    fflush(stdout);

    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        if (run(&p, line) < 0)
            printf("error: %s", line);
        else
            printf("ok\n");
        fflush(stdout);
    }
    zwlr_virtual_pointer_v1_destroy(p.device);
    wl_display_roundtrip(p.display);
    wl_display_disconnect(p.display);
    return 0;
}
