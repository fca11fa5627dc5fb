#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

// The program's pictures by resource number (bitmaps 129..142, icon group
// 128, cursor group 218), loaded from the compiled-in resources through the
// resource table. A number without a picture gives a null image or icon, and
// the arrow for a cursor.

namespace tarvex {

QImage LoadBitmapImage(int bitmapId);
// Both sizes of an icon group (32 x 32 and 16 x 16).
QIcon LoadIconGroup(int iconId);
// One image of an icon group: the 32 x 32 one, or the 16 x 16 one when small.
QImage LoadIconImage(int iconId, bool small);
// A cursor with the hot spot of the table.
QCursor LoadCursorById(int cursorId);

}  // namespace tarvex
