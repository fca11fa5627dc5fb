#pragma once

#include <QString>

class QLineEdit;

// Whether a line edit's whole text is in view, measured the way QLineEdit
// lays it out: the style's contents rectangle less the text margins and
// the two pixels QLineEdit keeps free on each side. A text wider than that
// scrolls, and part of it is hidden.

namespace tarvex {

bool TextFitsField(const QLineEdit& field);

// The default tooltip of a field: its whole text when part of it is hidden,
// else none (the empty text).
QString WholeTextWhenClipped(const QLineEdit& field);

}  // namespace tarvex
