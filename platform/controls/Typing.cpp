#include "platform/controls/Typing.h"

#include "platform/controls/X11Typing.h"

TTyped TypeText(const QString& text, QString* why) {
    return TypeOnX11(text, why);
}
