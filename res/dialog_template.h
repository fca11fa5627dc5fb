#pragma once

#include <cstdint>
#include <span>

// Dialog templates as data: one table per template, controls in template
// order (creation order, stacking order and, among tab stops, tab order).
// Positions and sizes are in dialog units of the template's 8-point font.

namespace tarvex {

enum class ControlKind {
    Edit,        // amount fields and the read-only value field
    Static,      // text labels
    Picture,     // SS_BITMAP or SS_ICON pictures; `image` names the resource
    Frame,       // the hidden logo frame
    ScrollBar,   // horizontal scroll bar
    CheckBox,    // automatic check box
    PushButton,  // push button; DefPushButton marks the default one
};

// Window styles the layer looks at.
inline constexpr std::uint32_t kWsVisible = 0x10000000u;
inline constexpr std::uint32_t kWsTabStop = 0x00010000u;
inline constexpr std::uint32_t kWsGroup = 0x00020000u;
inline constexpr std::uint32_t kWsBorder = 0x00800000u;
inline constexpr std::uint32_t kEsReadOnly = 0x0800u;
inline constexpr std::uint32_t kSsCenterImage = 0x0200u;
inline constexpr std::uint32_t kSsCenter = 0x0001u;
inline constexpr std::uint32_t kBsDefPushButton = 0x0001u;
inline constexpr std::uint32_t kBsMultiline = 0x2000u;
inline constexpr std::uint32_t kWsExDlgModalFrame = 0x00000001u;
inline constexpr std::uint32_t kWsMinimizeBox = 0x00020000u;

struct ControlTemplate {
    int id;  // -1 for controls without an ID (pictures)
    ControlKind kind;
    int x, y, cx, cy;  // dialog units
    std::uint32_t style;
    std::uint32_t exStyle;
    const char* text;  // Windows-1252 text, or nullptr
    int image;         // bitmap or icon resource number for pictures, else 0
};

struct DialogTemplate {
    int id;
    int x, y, cx, cy;  // dialog units
    std::uint32_t style;
    std::uint32_t exStyle;
    const char* caption;  // Windows-1252
    int pointSize;        // font size in points
    std::span<const ControlTemplate> controls;
};

// Template 102 (the converter) and 100 (the About box); nullptr for others.
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace tarvex
