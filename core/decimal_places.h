#pragma once

// The range of decimal places an amount is shown with: the window's places
// control, the stored "Kommastellen", FormatAmount and RoundToPlaces all
// clamp into it.

namespace tarvex {

inline constexpr int kMinPlaces = 0;
inline constexpr int kMaxPlaces = 9;

}  // namespace tarvex
