#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion.h"
#include "core/recalc_settings.h"

// The tape: the amounts the user has added with Enter, each as it was typed
// with its currency, converted into the tape's currency, and their running
// total. Every line's value is what the window would show for that text in
// the tape currency's field (core/conversion.h, the one conversion); the
// total is the exact sum of the values shown, so that a receipt adds up as
// printed, whatever the arithmetic:
//   German conventions, 2 places, tape in EUR:
//   Add("100", DEM)        -> line "100" DEM, 51,13 EUR
//   Add("2,5+1*3-1/2", DEM) -> line 2,56 EUR;             total 53,69
//   Add("12.99", DEM)      -> false: no amount, nothing added
//   a thousand times Add("0,10", EUR) -> total 100,00, not 99,99999999999986
// Lines are computed again whenever the settings change (places, rounding,
// arithmetic, conventions) or the tape's currency does; a text the
// conventions of a later run no longer read is shown without a value and
// left out of the total.
//
// The tape's file holds the entries only, one a line, as typed:
//   # Tarvex tape 1
//   DEM<TAB>2,5+1*3-1/2
// its currency and whether it shows are settings (kEntryTape, kEntryTapeCurrency).

namespace tarvex {

// Settings: 1 while the tape shows, 0 once it was hidden; absent until the
// tape was first shown (then neither the tape's file nor its entries exist).
inline constexpr const char* kEntryTape = "Rechenstreifen";
// The tape's currency as its code; absent: EUR.
inline constexpr const char* kEntryTapeCurrency = "RechenstreifenWaehrung";

// More entries than a receipt has lines are refused.
inline constexpr std::size_t kMaxTapeEntries = 1000;
// The longest text an entry keeps, as "Betrag" keeps it.
inline constexpr std::size_t kTapeTextLength = 99;

struct TapeEntry {
    std::string typed;  // UTF-8, as typed
    int row = kEuroRow; // the currency typed in
};

struct TapeLine {
    bool hasValue = false;
    // The value in the tape's currency as the window shows it (UTF-8, grouped).
    std::string value;
    // The same value exactly (0 without a value).
    mpq_class exact;
};

class Tape {
  public:
    // Adds the text as typed into the field of `row`, when it is an amount
    // under `settings`; false (nothing added) for a text that gives no
    // value, an empty one, or a full tape.
    bool Add(std::string_view typed, int row, const RecalcSettings& settings);
    void Remove(std::size_t index);
    void Clear();
    // Replaces the entries (a tape read from its file), at most kMaxTapeEntries.
    void SetEntries(std::vector<TapeEntry> entries);

    // The currency the lines are shown in (a table row).
    int Currency() const { return m_currency; }
    void SetCurrency(int row);

    const std::vector<TapeEntry>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }

    // Brings the lines and the total up to date with these settings; does
    // nothing when neither they nor the entries have changed since.
    void Compute(const RecalcSettings& settings);
    const std::vector<TapeLine>& Lines() const { return m_lines; }
    // The total as the window shows an amount (grouped, the places in force).
    const std::string& TotalText() const { return m_totalText; }
    const mpq_class& Total() const;
    // Entries without a value under the settings, left out of the total.
    int LeftOut() const { return m_leftOut; }
    // The settings the lines were computed with.
    const RecalcSettings& Settings() const { return m_settings; }
    // Counts the times every line was computed anew; an entry added under
    // the same settings only joins the lines computed before.
    unsigned Generation() const { return m_generation; }
    // A value with the places in force, ungrouped, in Windows-1252 as the
    // conventions write it: "2062,55".
    std::string PlainText(const mpq_class& value) const;

  private:
    void Invalidate() { m_computed = false; }
    int Places() const;
    void ShowTotal();

    std::vector<TapeEntry> m_entries;
    int m_currency = kEuroRow;
    std::vector<TapeLine> m_lines;
    // Made when the first line is added: a window whose tape holds no line
    // touches no GMP number.
    mpq_class& Sum();
    std::optional<mpq_class> m_total;
    std::string m_totalText;
    int m_leftOut = 0;
    RecalcSettings m_settings;
    bool m_computed = false;
    unsigned m_generation = 0;
    Outcome m_outcome;
};

// The tape's file: a first line that names it, then one line per entry,
// "CODE<TAB>text". An entry's text holds no control character (a text with a
// tab or a line break is no amount, and never an entry).
std::string TapeFileText(const std::vector<TapeEntry>& entries);
// The entries of a tape's file; lines that name no currency, whose text is
// no UTF-8 or holds a control character, or anything after kMaxTapeEntries,
// are skipped. A file without the first line is no tape: no entries.
std::vector<TapeEntry> ReadTapeFile(std::string_view text);

// The tape as a table for a spreadsheet, as computed last: a header (the
// given words, then the tape's code), one record per entry (the text as
// typed, its code, the value without grouping) and the total's record last,
// quoted where a field holds the delimiter, a quote or a line break. The
// delimiter is ';' where the decimal mark is a comma, as spreadsheets there
// read it, else ','; lines end in CRLF.
//   Eingabe;Währung;EUR
//   100;DEM;51,13
//   Summe;;51,13
struct TapeCsvWords {
    std::string typed, currency, total;
};
std::string TapeCsvText(const Tape& tape, const TapeCsvWords& words);

}  // namespace tarvex
