#pragma once
// Event types of the component model. An event is an optional callable; the
// component calls it only when it is set, passing itself as the sender.

#include "platform/Component.h"

#include <functional>

using TNotifyEvent = std::function<void(TComponent* Sender)>;
