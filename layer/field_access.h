#pragma once

// The operations the recalculation needs from its window. Texts are
// single-byte Windows-1252, one byte per character.
//
// A change of an amount field's text by the user reaches the handlers as a
// notification that carries the field and its new text (the host's change
// handler); the handlers' own writes raise none, so a keystroke runs
// forward once and nothing is read back from the window.

namespace tarvex {

inline constexpr unsigned kSimpleBeep = 0xFFFFFFFFu;

class FieldAccess {
  public:
    virtual ~FieldAccess() = default;

    // Copies at most maxCount - 1 characters of the control's text and a
    // terminator into buffer; returns the number of characters copied. An
    // unknown control reads as the empty text.
    virtual int GetDlgItemText(int id, char* buffer, int maxCount) = 0;

    // Replaces the control's text. A write into an amount field raises no
    // change notification. Unknown IDs are ignored.
    virtual void SetDlgItemText(int id, const char* text) = 0;

    // The simple beep (kSimpleBeep).
    virtual void MessageBeep(unsigned type) = 0;
};

}  // namespace tarvex
