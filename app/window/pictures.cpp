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

}  // namespace

QImage LoadBitmapImage(int bitmapId) {
    const ResourceEntry* entry = FindOfKind(bitmapId, ResourceKind::Bitmap);
    return entry != nullptr ? ReadPicture(entry->path) : QImage();
}

QImage LoadIconImage(int iconId, bool small) {
    const ResourceEntry* entry = FindOfKind(iconId, ResourceKind::Icon);
    if (entry == nullptr) {
        return QImage();
    }
    const char* path = small && entry->smallPath != nullptr ? entry->smallPath : entry->path;
    return ReadPicture(path);
}

QIcon LoadIconGroup(int iconId) {
    QIcon icon;
    for (const bool small : {false, true}) {
        const QImage image = LoadIconImage(iconId, small);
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
