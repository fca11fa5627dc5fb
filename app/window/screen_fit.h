#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

// Where a restored window goes. A window rectangle that meets the available
// area of some screen stays where it is; one that meets none is moved onto
// the nearest screen's available area, as far as its size allows, so a
// position stored on a screen that is gone never hides the window.

namespace tarvex {

QPoint FitOntoScreens(const QRect& window, const std::vector<QRect>& availableAreas);

// Where a window that has grown goes: wholly into the available area of the
// screen it covers most (the nearest when it covers none), as far as its
// size allows; a window taller or wider than that area keeps its top-left
// corner on it. A window wholly inside its screen stays where it is.
QPoint KeepWithinScreen(const QRect& window, const std::vector<QRect>& availableAreas);

}  // namespace tarvex
