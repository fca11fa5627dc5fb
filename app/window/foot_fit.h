#pragma once

#include <QFontMetrics>
#include <QString>

// How wide the texts at the window's foot need their controls, measured
// with the font they are drawn in and wrapped at spaces as they are drawn:
// the places label into one line, the rounding check box into the lines its
// height holds.
//   WrappedWidth(metrics, "9 Dezimalstellen", one line's height, 0)        one line's width
//   WrappedWidth(metrics, "Runden nach (EG) 1103/97", 2 lines' height, 0)  the narrowest width
//                                                                         that wraps into two

namespace tarvex {

// The narrowest width, at least `from`, at which `text` wrapped at spaces is
// at most `height` high with no word wider than the width; `from` + 1000
// when none up to that is.
int WrappedWidth(const QFontMetrics& metrics, const QString& text, int height, int from);

// Whether `text` wrapped at spaces fits a rectangle of this size.
bool WrapsInto(const QFontMetrics& metrics, const QString& text, int width, int height);

}  // namespace tarvex
