#pragma once

// Pictures addressed by number, as the handlers know them: bitmaps 129..142,
// icon group 128 and cursor group 218. Each maps to a path in the program's
// compiled-in Qt resources (":/..."), and the flags, the logo and the icon to
// a second drawing at twice the size for screens that scale by two. Qt-free
// so the data can be checked alone.

namespace tarvex {

enum class ResourceKind { Bitmap, Icon, Cursor };

struct ResourceEntry {
    int id;
    ResourceKind kind;
    const char* path;  // ":/res/..." inside the Qt resource system
    int hotSpotX;      // cursors only
    int hotSpotY;
    const char* smallPath;  // icons only: the 16 x 16 image beside the 32 x 32 one at `path`
    const char* path2x;     // the picture at twice the size; the 64 x 64 image for the icon
};

// nullptr when the number is not a resource of the program.
const ResourceEntry* FindResource(int id);

}  // namespace tarvex
