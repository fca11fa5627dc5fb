#pragma once

#include "core/currency.h"

// Resource and control numbers of the converter window and the About box,
// and which controls belong to which row of the currency table. The
// numbers name the controls (WindowControls) and the stored field ("ID").

namespace tarvex {

// Pictures.
inline constexpr int kIdAppIcon = 128;
inline constexpr int kIdFirstFlagBitmap = 129;  // 129..141
inline constexpr int kIdLastFlagBitmap = 141;
inline constexpr int kIdLogoBitmap = 142;
// The later euro currencies' flags, SIT..BGN.
inline constexpr int kIdFirstLaterFlagBitmap = 143;  // 143..151
inline constexpr int kIdLastLaterFlagBitmap = 151;
inline constexpr int kIdHandCursor = 218;

// Converter dialog controls. Amount fields are 1000 + row, their code labels 1016 + row.
inline constexpr int kIdEuroField = 1000;
inline constexpr int kIdLastAmountField = 1012;
inline constexpr int kIdPlacesLabel = 1013;
inline constexpr int kIdValueField = 1014;
inline constexpr int kIdValueCodeLabel = 1015;
inline constexpr int kIdLogoFrame = 1031;
inline constexpr int kIdPlacesScrollBar = 1128;
inline constexpr int kIdRoundCheckBox = 1129;
// The later euro currencies' rows, shown on request: amount fields 1040..1048
// (SIT..BGN), their code labels 1056..1064 (field + 16), clear of every ID above.
inline constexpr int kIdFirstLaterAmountField = 1040;
inline constexpr int kIdLastLaterAmountField = 1048;
// The flag beside a row: EUR 140, DEM..FIM 129..139, GRD 141, SIT..BGN
// 143..151; -1 for any other row. The window, the resource table and the
// chooser take the flags' numbers from here; res/draw_pictures.py keeps a
// copy that a test holds to this one.
constexpr int FlagBitmapId(int row) {
    if (row == 0) return 140;
    if (row > 0 && row < kCurrencyCount - 1) return kIdFirstFlagBitmap + row - 1;
    if (row == kCurrencyCount - 1) return kIdLastFlagBitmap;
    if (row >= kCurrencyCount && row < kAllCurrencyCount) {
        return kIdFirstLaterFlagBitmap + (row - kCurrencyCount);
    }
    return -1;
}

// Every amount field's code label is the field's ID plus this.
inline constexpr int kCodeLabelOffset = 16;

// The amount field of a row of the currency table: EUR..GRD (rows 0..12) are
// 1000..1012, SIT..BGN (rows 13..21) 1040..1048; -1 for any other row.
constexpr int AmountFieldId(int row) {
    if (row >= 0 && row < kCurrencyCount) return kIdEuroField + row;
    if (row >= kCurrencyCount && row < kAllCurrencyCount) {
        return kIdFirstLaterAmountField + (row - kCurrencyCount);
    }
    return -1;
}

// The code label beside a row's amount field; -1 for any other row.
constexpr int CodeLabelId(int row) {
    const int field = AmountFieldId(row);
    return field < 0 ? -1 : field + kCodeLabelOffset;
}

// The row (0..21) of an amount field, or -1 when the ID is not an amount
// field. Whether that row is shown is the caller's question.
constexpr int RowOfField(int id) {
    if (id >= kIdEuroField && id <= kIdLastAmountField) return id - kIdEuroField;
    if (id >= kIdFirstLaterAmountField && id <= kIdLastLaterAmountField) {
        return kCurrencyCount + (id - kIdFirstLaterAmountField);
    }
    return -1;
}

// About box controls.
inline constexpr int kIdAboutVersionText = 1030;
inline constexpr int kIdAboutHomePageButton = 1134;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The main window's title, by which a
// second start finds the first copy's window.
inline constexpr const char* kWindowTitle = "Tarvex";

// The installed desktop entry is "<this>.desktop" and the metainfo's id; the
// application reports it (QGuiApplication::setDesktopFileName) so desktops
// match its windows to the entry and the icon.
inline constexpr const char* kDesktopFileName = TARVEX_APP_ID;

}  // namespace tarvex
