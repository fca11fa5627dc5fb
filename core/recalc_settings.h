#pragma once

#include <cstdint>

#include "core/currency.h"

// What a recalculation is computed with, apart from the typed text and the
// edited row. One struct travels whole from the window's state (or the
// command line) into the recalculation and on into its record, so that a
// setting added later reaches every place that recomputes from a record.

namespace tarvex {

// The arithmetic of the whole recalculation.
//  kDouble: as Tarvex 2.5 computed, bit for bit: IEEE doubles, the 16-decimal
//           working text between the steps, RoundToPlaces' cut on the double
//           product. One switch away (the window's menu, --doubles).
//  kExact:  every amount as its exact rational value, rounded only where an
//           amount is shown or the switch asks for it, on the exact value, half
//           away from zero (regulation (EC) 1103/97, art. 5). The default: a
//           new user gets the regulation's amounts (0,42 EUR -> GRD 143,12,
//           where the doubles give 143,11).
enum class Arithmetic { kDouble, kExact };

// What the window, tarvex-convert and its CSV mode compute with until told
// otherwise.
inline constexpr Arithmetic kDefaultArithmetic = Arithmetic::kExact;

struct RecalcSettings {
    int places = 2;           // 0..9; outside is clamped
    bool roundEuro = false;   // triangulation: euro from a national amount to 3 decimals
    char decimalPoint = '.';  // first character of the conventions' decimal point
    char separator = '\0';    // thousands separator; '\0' for none
    Arithmetic arithmetic = kDefaultArithmetic;
    // How many table rows are converted: kCurrencyCount (EUR..GRD, as the
    // window has always done) or kAllCurrencyCount (with the later currencies
    // after GRD); clamped to that range. Rows beyond it stay empty. An edited
    // row beyond it is still converted from; only its own field is not written.
    int rowCount = kCurrencyCount;
    // Which of those rows stage 3 writes: bit i for row i. Every row by
    // default; tarvex-convert --csv asks for the few it prints and saves the
    // formatting of the others. The euro amount is carried on either way.
    std::uint32_t rowMask = kEveryRow;
    static constexpr std::uint32_t kEveryRow = ~std::uint32_t{0};
    // The text is a ledger's cell, written by a spreadsheet or an accounting
    // program: read with the ledger's own habits (core/amount_reader.h).
    bool ledgerCell = false;
    // The value and the fields (and the working's numbers) written in C
    // conventions, "1234.56": the point and no grouping, whatever marks the
    // text is read with. What a library or a database returns, for programs
    // to read back; the window and tarvex-convert write with the marks above.
    bool plainOutput = false;
    // The value and the fields written without grouping, with the decimal
    // mark above: the new fields of a ledger, which spreadsheets read back.
    bool ungroupedOutput = false;
    // Each converted amount rounded to its currency's legal unit
    // (core/legal_units.h) and shown with the unit's decimals, instead of the
    // places: whole lire, cents. Rows without a recorded unit, and the value
    // field, keep the places.
    bool legalUnits = false;
    // The amount read is negated, whatever the text says: a debit in a
    // ledger whose debit/credit column says so. The evaluator reads
    // -(the text's expression), exactly, percent and brackets included.
    bool negated = false;

    bool IsExact() const { return arithmetic == Arithmetic::kExact; }
    // The marks the shown amounts are written with.
    char WrittenPoint() const { return plainOutput ? '.' : decimalPoint; }
    char WrittenSeparator() const { return plainOutput || ungroupedOutput ? '\0' : separator; }
};

// rowCount held to kCurrencyCount..kAllCurrencyCount.
// The decimals stage 3 rounds row's converted amount to and shows it with:
// `places`, or under the legal units (settings.legalUnits) the currency's
// own unit's where one is recorded (core/legal_units.h).
//   RowPlaces({2, legal units}, 6 /* ITL */, 2) -> 0; (..., 1 /* DEM */, 4) -> 2
int RowPlaces(const RecalcSettings& settings, int row, int places);
// The same with the settings' places, clamped to 0..9.
int ConvertedPlaces(const RecalcSettings& settings, int row);

int ConvertedRowCount(const RecalcSettings& settings);
// Whether stage 3 writes row under these settings (within the row count and the mask).
bool IsRowConverted(const RecalcSettings& settings, int row);
// The national rows stage 3 writes from the euro amount, bit i for row i:
// the converted rows but the euro row and the edited one. Its loops visit
// them in table order, lowest bit first.
std::uint32_t NationalRowsOf(const RecalcSettings& settings, int editedRow);
// Every row stage 3 writes: the national rows, and the euro row when it is
// converted and a national field was edited.
std::uint32_t WrittenRowsOf(const RecalcSettings& settings, int editedRow);

}  // namespace tarvex
