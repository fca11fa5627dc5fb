#pragma once

// The four operations the recalculation needs from its window. Texts are
// single-byte Windows-1252, one byte per character.

namespace tarvex {

inline constexpr unsigned kSimpleBeep = 0xFFFFFFFFu;

class FieldAccess {
  public:
    virtual ~FieldAccess() = default;

    // Copies at most maxCount - 1 characters of the control's text and a
    // terminator into buffer; returns the number of characters copied. An
    // unknown control reads as the empty text.
    virtual int GetDlgItemText(int id, char* buffer, int maxCount) = 0;

    // Replaces the control's text. Writing into an amount field (1000..1012)
    // delivers that field's change notification synchronously: the handler
    // has run to its end when this returns. Unknown IDs are ignored.
    virtual void SetDlgItemText(int id, const char* text) = 0;

    // ID of the control whose change notification is being handled.
    virtual int GetCurrentControlId() = 0;

    // The simple beep (kSimpleBeep).
    virtual void MessageBeep(unsigned type) = 0;
};

}  // namespace tarvex
