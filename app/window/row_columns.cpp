#include "app/window/row_columns.h"

#include <algorithm>

#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace tarvex {

int ConverterHeightFor(int rowsPerColumn, const DialogBaseUnits& units) {
    const DialogTemplate* converter = FindDialogTemplate(kIdConverterTemplate);
    const int shift = RowSlotTop(rowsPerColumn) - RowSlotTop(kFootSlot);
    return DialogUnitsToPixelsY(units, converter->cy + shift);
}

int RowsPerColumn(int rowCount, int availableHeight, int frameHeight,
                  const DialogBaseUnits& units) {
    const int rows = std::max(rowCount, 1);
    for (int columns = 1; columns <= kMaxRowColumns; ++columns) {
        const int perColumn = (rows + columns - 1) / columns;
        if (ConverterHeightFor(perColumn, units) + frameHeight <= availableHeight) {
            return perColumn;
        }
    }
    return (rows + kMaxRowColumns - 1) / kMaxRowColumns;
}

}  // namespace tarvex
