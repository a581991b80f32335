#pragma once
// Event types of the components: an event is an optional handler, called only
// when assigned. Sender is the component that fires the event.

#include <functional>

class TComponent;
struct TRect; // platform/controls/Graphics.h

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using TShiftState = unsigned;

// How a grid cell is drawn: gdSelected, gdFocused, gdFixed (platform/controls/Grid.h).
using TGridDrawState = unsigned;

using TNotifyEvent = std::function<void(TComponent* Sender)>;
using TMouseEvent =
    std::function<void(TComponent* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// A grid cell to be drawn by its owner, in Rect (client coordinates).
using TDrawCellEvent = std::function<void(TComponent* Sender, int Col, int Row, const TRect& Rect,
                                          TGridDrawState State)>;
using TMouseMoveEvent = std::function<void(TComponent* Sender, TShiftState Shift, int X, int Y)>;
