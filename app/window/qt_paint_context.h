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

namespace tarvex {

class QtPaintContext : public PaintContext {
  public:
    // `face` is the window's face colour that the flood fill paints with.
    QtPaintContext(QWidget& widget, QPainter& painter, QColor face);

    Rect GetClientRect() override;
    void BitBlt(int bitmapId, int x, int y) override;
    ColorRef GetPixel(int x, int y) override;
    void ExtFloodFillWithFace(int x, int y, ColorRef color) override;
    Point GetIconSize() override;
    void DrawIcon(int x, int y, int iconId) override;

    void Finish();

  private:
    QImage& Canvas();

    QWidget& m_widget;
    QPainter& m_painter;
    QColor m_face;
    QImage m_canvas;
    QRect m_dirty;
};

// COLORREF (0x00BBGGRR) of an RGB colour and back.
ColorRef ColorRefOf(QRgb rgb);
QRgb RgbOf(ColorRef color);

}  // namespace tarvex
