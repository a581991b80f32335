#include "platform/controls/Typing.h"

#include "platform/controls/WaylandTyping.h"
#include "platform/controls/X11Typing.h"

TTyped TypeText(const QString& text, QString* why) {
    // On a Wayland session the compositor's own way comes first: through
    // XWayland, XTEST reaches X programs only.
    if (WaylandSession())
        if (const TTyped typed = TypeOnWayland(text, why); typed != TTyped::NoWay) return typed;
    return TypeOnX11(text, why);
}
