#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "layer/dialog_host.h"

class QPainter;
class QWidget;

// The paint handler's drawing surface for one paint of a dialog. Drawing
// goes to an off-screen image of the whole client area that starts as the
// dialog's background, so reading a pixel and flood-filling work on what was
// drawn even where the paint's update region does not reach; Finish() puts
// the drawn part on the screen, clipped to the update region.
//
// On a screen that scales by two the image has twice the widget's pixels
// each way and gets the pictures drawn at twice the size; the handlers still
// speak in the widget's own coordinates: a pixel (x, y) they read or fill
// from is the image's pixel (2x, 2y), which the double picture gives the same
// colour as the normal picture's (x, y).

namespace tarvex {

class QtPaintContext : public PaintContext {
  public:
    // `face` is the window's face colour that the flood fill paints with.
    QtPaintContext(QWidget& widget, QPainter& painter, QColor face);

    Rect GetClientRect() override;
    void DrawBitmap(int bitmapId, int x, int y) override;
    ColorRef GetPixel(int x, int y) override;
    void FloodFillWithFace(int x, int y, ColorRef color) override;
    Point GetIconSize() override;
    void DrawIcon(int x, int y, int iconId) override;

    void Finish();

  private:
    QImage& Canvas();
    int Scale();

    QWidget& m_widget;
    QPainter& m_painter;
    QColor m_face;
    QImage m_canvas;
    QRect m_dirty;  // in the widget's coordinates
    int m_scale = 0;
};

// COLORREF (0x00BBGGRR) of an RGB colour and back.
ColorRef ColorRefOf(QRgb rgb);
QRgb RgbOf(ColorRef color);

}  // namespace tarvex
