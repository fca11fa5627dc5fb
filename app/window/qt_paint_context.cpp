#include "app/window/qt_paint_context.h"

#include <QPainter>
#include <QWidget>

#include "app/window/flood_fill.h"
#include "app/window/pictures.h"

namespace tarvex {
namespace {

constexpr int kIconSize = 32;

}  // namespace

ColorRef ColorRefOf(QRgb rgb) {
    return static_cast<ColorRef>(qRed(rgb)) | static_cast<ColorRef>(qGreen(rgb)) << 8 |
           static_cast<ColorRef>(qBlue(rgb)) << 16;
}

QRgb RgbOf(ColorRef color) {
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QtPaintContext::QtPaintContext(QWidget& widget, QPainter& painter, QColor face)
    : m_widget(widget), m_painter(painter), m_face(face) {}

int QtPaintContext::Scale() {
    if (m_scale == 0) {
        m_scale = PictureScale(m_widget.devicePixelRatioF());
    }
    return m_scale;
}

QImage& QtPaintContext::Canvas() {
    if (m_canvas.isNull()) {
        m_canvas = QImage(m_widget.size() * Scale(), QImage::Format_RGB32);
        m_canvas.setDevicePixelRatio(Scale());
        m_canvas.fill(m_widget.palette().color(m_widget.backgroundRole()));
    }
    return m_canvas;
}

Rect QtPaintContext::GetClientRect() {
    const QRect r = m_widget.rect();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void QtPaintContext::DrawBitmap(int bitmapId, int x, int y) {
    const QImage bitmap = LoadBitmapImage(bitmapId, Scale());
    if (bitmap.isNull()) {
        return;
    }
    QPainter canvas(&Canvas());
    canvas.drawImage(x, y, bitmap);
    m_dirty |=
        QRect(QPoint(x, y), bitmap.deviceIndependentSize().toSize()).intersected(m_widget.rect());
}

ColorRef QtPaintContext::GetPixel(int x, int y) {
    QImage& canvas = Canvas();
    if (!m_widget.rect().contains(x, y)) {
        return kInvalidColor;
    }
    return ColorRefOf(canvas.pixel(x * Scale(), y * Scale()));
}

void QtPaintContext::FloodFillWithFace(int x, int y, ColorRef color) {
    const int scale = Scale();
    const QRect changed =
        FloodFillSurface(Canvas(), QPoint(x * scale, y * scale), RgbOf(color), m_face.rgb());
    if (changed.isEmpty()) {
        return;
    }
    // The changed image pixels, as the widget rectangle that covers them.
    const QPoint topLeft(changed.left() / scale, changed.top() / scale);
    const QPoint bottomRight(changed.right() / scale, changed.bottom() / scale);
    m_dirty |= QRect(topLeft, bottomRight);
}

Point QtPaintContext::GetIconSize() { return {kIconSize, kIconSize}; }

void QtPaintContext::DrawIcon(int x, int y, int iconId) {
    const QImage icon = LoadIconImage(iconId, false, Scale());
    if (icon.isNull()) {
        return;
    }
    QPainter canvas(&Canvas());
    canvas.drawImage(QRect(x, y, kIconSize, kIconSize), icon);
    m_dirty |= QRect(x, y, kIconSize, kIconSize).intersected(m_widget.rect());
}

void QtPaintContext::Finish() {
    if (!m_dirty.isEmpty()) {
        const int scale = m_canvas.isNull() ? 1 : Scale();
        const QRect source(m_dirty.topLeft() * scale, m_dirty.size() * scale);
        m_painter.drawImage(QRectF(m_dirty), m_canvas, QRectF(source));
    }
    m_dirty = QRect();
}

}  // namespace tarvex
