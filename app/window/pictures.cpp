#include "app/window/pictures.h"

#include <QByteArray>
#include <QImageReader>
#include <QPixmap>

#include <cstring>
#include <map>
#include <utility>

#include "res/resource_table.h"

namespace tarvex {
namespace {

const ResourceEntry* FindOfKind(int id, ResourceKind kind) {
    const ResourceEntry* entry = FindResource(id);
    return entry != nullptr && entry->kind == kind ? entry : nullptr;
}

// Reads a picture compiled into the program in the format its suffix names
// (BMP and PNG, both built into Qt). Qt's guessing from the content is off:
// it would load every image plugin on the system to ask whether it knows the
// data, the start-up time and memory of libraries the window never uses.
QImage ReadPicture(const char* path) {
    const char* dot = std::strrchr(path, '.');
    QImageReader reader(QString::fromLatin1(path),
                        dot != nullptr ? QByteArray(dot + 1) : QByteArray());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Each picture is read once for each scale it is shown at and kept in the
// form the screen draws (premultiplied where it has an alpha channel, else
// 32-bit RGB): the logo is painted with every paint of the window and the
// flags with every showing of the chooser, and a pixmap made from the kept
// image shares its pixels instead of converting them again.
QImage Picture(const char* path, int scale) {
    static std::map<std::pair<const char*, int>, QImage> kept;
    const auto [it, isNew] = kept.try_emplace({path, scale});
    if (isNew) {
        QImage image = ReadPicture(path);
        if (!image.isNull()) {
            image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                    : QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
        }
        it->second = image;
    }
    return it->second;
}

}  // namespace

int PictureScale(qreal ratio) { return ratio > 1.0 ? 2 : 1; }

QImage LoadBitmapImage(int bitmapId, qreal ratio) {
    const ResourceEntry* entry = FindOfKind(bitmapId, ResourceKind::Bitmap);
    if (entry == nullptr) {
        return QImage();
    }
    if (PictureScale(ratio) == 2 && entry->path2x != nullptr) {
        return Picture(entry->path2x, 2);
    }
    return Picture(entry->path, 1);
}

QImage LoadIconImage(int iconId, bool small, qreal ratio) {
    const ResourceEntry* entry = FindOfKind(iconId, ResourceKind::Icon);
    if (entry == nullptr) {
        return QImage();
    }
    if (PictureScale(ratio) == 2) {
        // The small icon at twice the size is the 32 x 32 drawing itself.
        const char* twice = small ? entry->path : entry->path2x;
        if (twice != nullptr) {
            return Picture(twice, 2);
        }
    }
    const char* path = small && entry->smallPath != nullptr ? entry->smallPath : entry->path;
    return Picture(path, 1);
}

QIcon LoadIconGroup(int iconId) {
    QIcon icon;
    const ResourceEntry* entry = FindOfKind(iconId, ResourceKind::Icon);
    if (entry == nullptr) {
        return icon;
    }
    for (const char* path : {entry->path, entry->smallPath, entry->path2x}) {
        if (path == nullptr) {
            continue;
        }
        const QImage image = ReadPicture(path);
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

QCursor LoadCursorById(int cursorId) {
    const ResourceEntry* entry = FindOfKind(cursorId, ResourceKind::Cursor);
    if (entry == nullptr) {
        return QCursor(Qt::ArrowCursor);
    }
    const QPixmap pixmap = QPixmap::fromImage(ReadPicture(entry->path));
    if (pixmap.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(pixmap, entry->hotSpotX, entry->hotSpotY);
}

}  // namespace tarvex
