#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

// The program's pictures by resource number (bitmaps 129..142, icon group
// 128, cursor group 218), loaded from the compiled-in resources through the
// resource table. A number without a picture gives a null image or icon, and
// the arrow for a cursor.
//
// `ratio` is the device pixel ratio of the screen the picture goes to. Above
// 1 the drawing at twice the size is loaded and marked with a device pixel
// ratio of 2, so it takes the same logical size as the normal one:
//   LoadBitmapImage(129)      -> 50 x 28 pixels, ratio 1 (the 16-colour drawing)
//   LoadBitmapImage(129, 2.0) -> 100 x 56 pixels, ratio 2, logical 50 x 28
// At ratio 1 (or below) the pictures are exactly the normal ones. Bitmaps
// and icon images are read once per scale and handed out shared, already in
// the form the screen draws (32-bit RGB, or premultiplied ARGB where the
// picture has an alpha channel).

namespace tarvex {

// 2 for screens that scale up (device pixel ratio above 1), else 1.
int PictureScale(qreal ratio);

QImage LoadBitmapImage(int bitmapId, qreal ratio = 1.0);
// Both sizes of an icon group (32 x 32 and 16 x 16) and the 32 x 32 one at
// twice the size.
QIcon LoadIconGroup(int iconId);
// One image of an icon group: the 32 x 32 one, or the 16 x 16 one when small.
QImage LoadIconImage(int iconId, bool small, qreal ratio = 1.0);
// A cursor with the hot spot of the table.
QCursor LoadCursorById(int cursorId);

}  // namespace tarvex
