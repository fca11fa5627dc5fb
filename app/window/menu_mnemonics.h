#pragma once

#include <QString>

// The converter's own menu entries with their mnemonics, in both languages.
// The letters keep clear of those of Qt's own field entries (English: Undo,
// Redo, Cut, Copy, Paste; German: Rückgängig, Wiederherstellen, Ausschneiden,
// Kopieren, Einfügen), so that every letter opens one entry:
//   "Copy the working"   -> "Copy the &working"
//   "Rechenweg kopieren" -> "Rechen&weg kopieren"
//   "Choose currencies..." -> "C&hoose currencies..."
// A text that is not one of them comes back as it is.

namespace tarvex {

QString WithMnemonic(const QString& text);

}  // namespace tarvex
