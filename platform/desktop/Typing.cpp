/*
 * Picks the way to type by session; on Wayland only NoWay leads to the next way, so a refusal or
 * partly sent text is final.
 */
#include "platform/desktop/Typing.h"

#include "platform/desktop/PortalTyping.h"
#include "platform/desktop/WaylandTyping.h"
#include "platform/desktop/X11Typing.h"

TTyped TypeText(const QString& text, QString* why) {
    if (!WaylandSession()) return TypeOnX11(text, why, TX11Target::FocusedWindow);
    for (const auto way : {&TypeOnWayland, &TypeThroughPortal})
        if (const TTyped typed = way(text, why); typed != TTyped::NoWay) return typed;
    return TypeOnX11(text, why, TX11Target::FocusedXProgram);
}
