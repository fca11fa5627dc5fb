#pragma once

#include "core/currency_selection.h"

// The converter's process-wide state. The dialog's handlers read and write
// these on the one GUI thread.

extern int g_nDecimalPlaces;    // 0..9, default 2
extern int g_bRoundEuro;        // 1: triangulation rounding per (EG) 1103/97
extern int g_bExactArithmetic;  // 1: exact decimal arithmetic, 0: doubles (default)
extern int g_bLaterCurrencies;  // 1: the later euro currencies' rows are shown, 0: not (default)
extern int g_bChosenRows;       // 1: the user chose the rows ("Waehrungen"), 0: not (default)
extern int g_nLastEditId;       // amount field edited last, 0 for none
extern int g_bRecalcBusy;       // 1 while a recalculation runs
extern int g_wPrimaryLang;      // low 10 bits of the user's language (ui/language.h)

// The rows of the currency table the window shows and converts, in display
// order: the chosen ones, or else EUR..GRD (with the later currencies shown,
// all of them) in table order.
extern tarvex::CurrencySelection g_aShownRows;

// Back to the values before any set-up (for tests and the command-line converter).
void ResetConverterGlobals();
