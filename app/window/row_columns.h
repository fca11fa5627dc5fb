#pragma once

#include "app/window/dialog_units.h"

// How the converter's currency rows flow into columns so that the window fits
// its screen: top to bottom, then left to right, in as few columns as fit.
//   22 rows, a screen 1024 px high at scale 1: one column of 22 (720 px)
//   22 rows, the same screen at scale 2 (512 px to lay out): two of 11
//   13 rows, 800 px at scale 2 (400 px): two columns, 7 and 6

namespace tarvex {

inline constexpr int kMaxRowColumns = 3;

// The converter window's client height with `rowsPerColumn` rows in its
// tallest column, in pixels.
int ConverterHeightFor(int rowsPerColumn, const DialogBaseUnits& units);

// Rows in each column (the last may hold fewer) for the fewest columns, up
// to kMaxRowColumns, whose window with its frame (frameHeight pixels beyond
// the client area) fits availableHeight; with none fitting, as many as
// kMaxRowColumns columns need. At least 1.
int RowsPerColumn(int rowCount, int availableHeight, int frameHeight, const DialogBaseUnits& units);

}  // namespace tarvex
