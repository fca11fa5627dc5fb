#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// A surface flood fill on an image: every pixel of the start pixel's colour
// that is connected to it through its four neighbours takes the fill colour.
// The colour compared is the pixel's RGB; the image is 32 bits per pixel.

namespace tarvex {

// Fills the area of `surface` (an RGB colour) connected to start. Nothing
// happens when start lies outside the image or its pixel is not `surface`.
// Returns the bounding rectangle of the changed pixels (empty when none).
QRect FloodFillSurface(QImage& image, QPoint start, QRgb surface, QRgb fill);

}  // namespace tarvex
