#include "app/window/flood_fill.h"

#include <vector>

namespace tarvex {

QRect FloodFillSurface(QImage& image, QPoint start, QRgb surface, QRgb fill) {
    if (!image.rect().contains(start)) {
        return {};
    }
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) {
        image.convertTo(QImage::Format_ARGB32);
    }
    const QRgb target = qRgb(qRed(surface), qGreen(surface), qBlue(surface));
    const QRgb replacement = qRgba(qRed(fill), qGreen(fill), qBlue(fill), 255);
    auto pixel = [&image](int x, int y) -> QRgb& {
        return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
    };
    auto matches = [&](int x, int y) {
        return (pixel(x, y) & 0x00FFFFFFu) == (target & 0x00FFFFFFu);
    };

    if (!matches(start.x(), start.y()) || (target & 0x00FFFFFFu) == (replacement & 0x00FFFFFFu)) {
        return {};
    }

    // Scan-line fill: each stack entry is a seed; its run is filled left and
    // right, and the rows above and below are searched for new seeds.
    QRect changed;
    std::vector<QPoint> seeds{start};
    const int width = image.width();
    const int height = image.height();
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        if (!matches(seed.x(), seed.y())) {
            continue;
        }
        int left = seed.x();
        while (left > 0 && matches(left - 1, seed.y())) {
            --left;
        }
        int right = seed.x();
        while (right + 1 < width && matches(right + 1, seed.y())) {
            ++right;
        }
        for (int x = left; x <= right; ++x) {
            pixel(x, seed.y()) = replacement;
        }
        changed |= QRect(QPoint(left, seed.y()), QPoint(right, seed.y()));
        for (const int y : {seed.y() - 1, seed.y() + 1}) {
            if (y < 0 || y >= height) {
                continue;
            }
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool match = matches(x, y);
                if (match && !inRun) {
                    seeds.emplace_back(x, y);
                }
                inRun = match;
            }
        }
    }
    return changed;
}

}  // namespace tarvex
