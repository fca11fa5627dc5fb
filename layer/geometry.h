#pragma once

// Plain geometry records shared by the handlers and the layer, in pixels.

namespace tarvex {

struct Point {
    int x = 0;
    int y = 0;
};

// Right and bottom are exclusive: a point is inside when
// left <= x < right and top <= y < bottom.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(Point p) const {
        return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
    }
};

// Show states and flags of a stored window placement.
inline constexpr unsigned kShowNormal = 1;
inline constexpr unsigned kShowMinimized = 2;
inline constexpr unsigned kShowMaximized = 3;
inline constexpr unsigned kRestoreToMaximized = 2;  // flags value when maximised at close
inline constexpr unsigned kWindowPlacementLength = 44;

// The window placement record as it is stored: flags, show state, the
// minimised and maximised positions and the normal (restored) rectangle.
struct WindowPlacement {
    unsigned length = kWindowPlacementLength;
    unsigned flags = 0;
    unsigned showCmd = kShowNormal;
    Point ptMinPosition;
    Point ptMaxPosition;
    Rect rcNormalPosition;
};

}  // namespace tarvex
