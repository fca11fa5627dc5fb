#include "app/window/pictures.h"

#include <QByteArray>
#include <QImageReader>
#include <QPixmap>

#include <cstring>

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

QImage LoadAtScale(const char* path, int scale) {
    QImage image = ReadPicture(path);
    if (!image.isNull()) {
        image.setDevicePixelRatio(scale);
    }
    return image;
}

}  // namespace

int PictureScale(qreal ratio) { return ratio > 1.0 ? 2 : 1; }

QImage LoadBitmapImage(int bitmapId, qreal ratio) {
    const ResourceEntry* entry = FindOfKind(bitmapId, ResourceKind::Bitmap);
    if (entry == nullptr) {
        return QImage();
    }
    if (PictureScale(ratio) == 2 && entry->path2x != nullptr) {
        return LoadAtScale(entry->path2x, 2);
    }
    return ReadPicture(entry->path);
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
            return LoadAtScale(twice, 2);
        }
    }
    const char* path = small && entry->smallPath != nullptr ? entry->smallPath : entry->path;
    return ReadPicture(path);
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
