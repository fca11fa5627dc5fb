#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

// How wide the texts at the window's foot need their controls, measured
// with the font they are drawn in: the places label shows one line, the
// rounding check box wraps at spaces into the lines its height holds.
//   WidestLine(metrics, {"0 Dezimalstellen", ..., "9 Dezimalstellen"})   the widest advance
//   WrappedWidth(metrics, "Runden nach (EG) 1103/97", 2 lines' height)    the narrowest width
//                                                                         that wraps into it

namespace tarvex {

int WidestLine(const QFontMetrics& metrics, const QStringList& texts);

// The narrowest width, at least `from`, at which `text` wrapped at spaces is
// at most `height` high with no word wider than the width; `from` + 1000
// when none up to that is.
int WrappedWidth(const QFontMetrics& metrics, const QString& text, int height, int from);

// Whether `text` wrapped at spaces fits a rectangle of this size.
bool WrapsInto(const QFontMetrics& metrics, const QString& text, int width, int height);

}  // namespace tarvex
