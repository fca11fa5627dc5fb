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

}  // namespace tarvex
