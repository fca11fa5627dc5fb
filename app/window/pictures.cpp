#include "app/window/pictures.h"

#include <QPixmap>

#include "res/resource_table.h"

namespace tarvex {
namespace {

const ResourceEntry* FindOfKind(int id, ResourceKind kind) {
    const ResourceEntry* entry = FindResource(id);
    return entry != nullptr && entry->kind == kind ? entry : nullptr;
}

}  // namespace

QImage LoadBitmapImage(int bitmapId) {
    const ResourceEntry* entry = FindOfKind(bitmapId, ResourceKind::Bitmap);
    return entry != nullptr ? QImage(QString::fromLatin1(entry->path)) : QImage();
}

QImage LoadIconImage(int iconId, bool small) {
    const ResourceEntry* entry = FindOfKind(iconId, ResourceKind::Icon);
    if (entry == nullptr) {
        return QImage();
    }
    const char* path = small && entry->smallPath != nullptr ? entry->smallPath : entry->path;
    return QImage(QString::fromLatin1(path));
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
    const QPixmap pixmap(QString::fromLatin1(entry->path));
    if (pixmap.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(pixmap, entry->hotSpotX, entry->hotSpotY);
}

}  // namespace tarvex
