#include "app/window/screen_fit.h"

#include <algorithm>
#include <limits>

namespace tarvex {
namespace {

// Distance between two rectangles along one axis, 0 when they overlap.
long long Gap(long long aLow, long long aHigh, long long bLow, long long bHigh) {
    if (aHigh < bLow) {
        return bLow - aHigh;
    }
    if (bHigh < aLow) {
        return aLow - bHigh;
    }
    return 0;
}

long long DistanceSquared(const QRect& a, const QRect& b) {
    const long long dx = Gap(a.left(), a.right(), b.left(), b.right());
    const long long dy = Gap(a.top(), a.bottom(), b.top(), b.bottom());
    return dx * dx + dy * dy;
}

int ClampInto(int position, int extent, int low, int high) {
    // When the window is larger than the area, its top-left corner stays visible.
    return std::max(low, std::min(position, high - extent + 1));
}

}  // namespace

QPoint FitOntoScreens(const QRect& window, const std::vector<QRect>& availableAreas) {
    if (availableAreas.empty()) {
        return window.topLeft();
    }
    const QRect* nearest = nullptr;
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& area : availableAreas) {
        if (area.intersects(window)) {
            return window.topLeft();
        }
        const long long distance = DistanceSquared(window, area);
        if (distance < best) {
            best = distance;
            nearest = &area;
        }
    }
    return {ClampInto(window.left(), window.width(), nearest->left(), nearest->right()),
            ClampInto(window.top(), window.height(), nearest->top(), nearest->bottom())};
}

QPoint KeepWithinScreen(const QRect& window, const std::vector<QRect>& availableAreas) {
    const QRect* best = nullptr;
    long long bestOverlap = 0;
    for (const QRect& area : availableAreas) {
        const QRect overlap = area.intersected(window);
        const long long size = static_cast<long long>(overlap.width()) * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = &area;
        }
    }
    if (best == nullptr) {
        return FitOntoScreens(window, availableAreas);
    }
    return {ClampInto(window.left(), window.width(), best->left(), best->right()),
            ClampInto(window.top(), window.height(), best->top(), best->bottom())};
}

}  // namespace tarvex
