#include "app/window/foot_fit.h"

#include <algorithm>
#include <climits>

namespace tarvex {
namespace {

constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// Enough for any of the window's texts; a text that needs more is cut.
constexpr int kMostGrowth = 1000;

}  // namespace

bool WrapsInto(const QFontMetrics& metrics, const QString& text, int width, int height) {
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2), kWrapFlags, text);
    return needed.width() <= width && needed.height() <= height;
}

int WrappedWidth(const QFontMetrics& metrics, const QString& text, int height, int from) {
    for (int width = std::max(from, 1); width < from + kMostGrowth; ++width) {
        if (WrapsInto(metrics, text, width, height)) return width;
    }
    return from + kMostGrowth;
}

}  // namespace tarvex
