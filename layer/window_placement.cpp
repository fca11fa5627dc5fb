#include <cstdio>
#include <string>

#include "layer/profile_store.h"

namespace tarvex {
namespace {

constexpr const char* kPlacementFormat = "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";

// Two ten-digit unsigned numbers, eight signed ones of up to eleven
// characters and nine commas, and the terminator.
constexpr int kPlacementTextSize = 118 + 1;

}  // namespace

bool LoadWindowPlacement(ProfileStore& store, WindowPlacement* placement) {
    const std::string text = store.GetProfileString(kSection, kEntryPlacement, nullptr);
    if (text.empty()) return false;

    // Read into a local record so that a short text leaves the caller's untouched.
    WindowPlacement read;
    const int count =
        std::sscanf(text.c_str(), kPlacementFormat, &read.flags, &read.showCmd,
                    &read.ptMinPosition.x, &read.ptMinPosition.y, &read.ptMaxPosition.x,
                    &read.ptMaxPosition.y, &read.rcNormalPosition.left, &read.rcNormalPosition.top,
                    &read.rcNormalPosition.right, &read.rcNormalPosition.bottom);
    if (count < 10) return false;
    read.length = kWindowPlacementLength;
    *placement = read;
    return true;
}

void SaveWindowPlacement(ProfileStore& store, const WindowPlacement* placement) {
    char text[kPlacementTextSize];
    std::snprintf(text, sizeof text, kPlacementFormat, placement->flags, placement->showCmd,
                  placement->ptMinPosition.x, placement->ptMinPosition.y,
                  placement->ptMaxPosition.x, placement->ptMaxPosition.y,
                  placement->rcNormalPosition.left, placement->rcNormalPosition.top,
                  placement->rcNormalPosition.right, placement->rcNormalPosition.bottom);
    store.WriteProfileString(kSection, kEntryPlacement, text);
}

}  // namespace tarvex
