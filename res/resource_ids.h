#pragma once

// Resource and control numbers of the converter dialog and the About box.

namespace tarvex {

// Dialog templates.
inline constexpr int kIdAboutTemplate = 100;
inline constexpr int kIdConverterTemplate = 102;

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

// About box controls.
inline constexpr int kIdAboutVersionText = 1030;
inline constexpr int kIdAboutHomePageButton = 1134;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// The window-menu command that opens the About box.
inline constexpr unsigned kIdmAboutBox = 16;

// The installed desktop entry is "<this>.desktop" and the metainfo's id; the
// application reports it (QGuiApplication::setDesktopFileName) so desktops
// match its windows to the entry and the icon.
inline constexpr const char* kDesktopFileName = TARVEX_APP_ID;

}  // namespace tarvex
