#include "converter/tape.h"

#include <algorithm>
#include <utility>

#include "core/amount_format.h"
#include "core/amount_reader.h"
#include "core/cp1252.h"
#include "core/currency.h"
#include "core/decimal_places.h"
#include "core/exact_number.h"
#include "core/utf8.h"

namespace tarvex {
namespace {

constexpr std::string_view kFileHeading = "# Tarvex tape 1";

// The settings that change what a line shows; the rows the converter shows
// do not, since the tape converts into its own currency.
bool SameShowing(const RecalcSettings& a, const RecalcSettings& b) {
    return a.places == b.places && a.roundEuro == b.roundEuro &&
           a.decimalPoint == b.decimalPoint && a.separator == b.separator &&
           a.arithmetic == b.arithmetic && a.ledgerCell == b.ledgerCell;
}

// The converter's settings with only the tape's currency written.
RecalcSettings ForRow(RecalcSettings settings, int row) {
    settings.rowCount = kAllCurrencyCount;
    settings.rowMask = std::uint32_t{1} << row;
    return settings;
}

// What the window would show for `typed` in the field of `target`: the value
// field's text when the amount was typed in that currency, else that field's
// converted amount. Empty when the text gives no value.
std::string ShownValue(std::string_view typed, int sourceRow, int target,
                       const RecalcSettings& settings, Outcome& outcome) {
    Convert(typed, sourceRow, ForRow(settings, target), outcome);
    if (!outcome.HasValue() || outcome.emptyText) return {};
    return sourceRow == target ? outcome.valueText
                               : outcome.fields[static_cast<std::size_t>(target)];
}

// A shown amount's exact value, read back by the one reader under the
// conventions it was written with ("2.062,55" -> 206255/100).
mpq_class ExactValueOf(const std::string& shown, const RecalcSettings& settings) {
    const NumberMarks marks = MarksOf(settings);
    const AmountReading reading = ReadAmountText(shown, marks, {});
    return ReadExactNumber(reading.plain, PlainDecimalMark(marks)).Value();
}

void AppendCsvField(std::string& out, std::string_view field, char delimiter) {
    const bool quoted = field.find_first_of(std::string{delimiter, '"', '\n', '\r'}) !=
                            std::string_view::npos ||
                        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quoted) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

bool Tape::Add(std::string_view typed, int row, const RecalcSettings& settings) {
    if (row < 0 || row >= kAllCurrencyCount || m_entries.size() >= kMaxTapeEntries) return false;
    const std::string_view kept = FirstCharacters(typed, kTapeTextLength);
    std::string value = ShownValue(kept, row, m_currency, settings, m_outcome);
    if (value.empty()) return false;
    m_entries.push_back({std::string(kept), row});
    if (!m_computed || !SameShowing(settings, m_settings)) {
        Invalidate();
        return true;
    }
    // The lines before stand as they are: the new one joins them and the total.
    TapeLine& line = m_lines.emplace_back();
    line.exact = ExactValueOf(value, settings);
    line.value = std::move(value);
    line.hasValue = true;
    Sum() += line.exact;
    ShowTotal();
    return true;
}

void Tape::Remove(std::size_t index) {
    if (index >= m_entries.size()) return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    Invalidate();
}

void Tape::Clear() {
    m_entries.clear();
    Invalidate();
}

void Tape::SetEntries(std::vector<TapeEntry> entries) {
    if (entries.size() > kMaxTapeEntries) entries.resize(kMaxTapeEntries);
    m_entries = std::move(entries);
    Invalidate();
}

void Tape::SetCurrency(int row) {
    if (row < 0 || row >= kAllCurrencyCount || row == m_currency) return;
    m_currency = row;
    Invalidate();
}

void Tape::Compute(const RecalcSettings& settings) {
    if (m_computed && SameShowing(settings, m_settings)) return;
    m_settings = settings;
    m_computed = true;
    m_lines.resize(m_entries.size());
    if (m_total) *m_total = 0;
    m_leftOut = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        TapeLine& line = m_lines[i];
        line.value = ShownValue(m_entries[i].typed, m_entries[i].row, m_currency, settings,
                                m_outcome);
        line.hasValue = !line.value.empty();
        if (line.hasValue) {
            line.exact = ExactValueOf(line.value, settings);
            Sum() += line.exact;
        } else {
            line.exact = 0;
            ++m_leftOut;
        }
    }
    ++m_generation;
    ShowTotal();
}

const mpq_class& Tape::Total() const {
    static const mpq_class zero;
    return m_total ? *m_total : zero;
}

mpq_class& Tape::Sum() {
    if (!m_total) m_total.emplace();
    return *m_total;
}

void Tape::ShowTotal() {
    // Every value has the places in force, so their sum has them exactly.
    m_totalText = Cp1252ToUtf8(GroupedAmountText(PlainText(Total()), Places(),
                                                 m_settings.decimalPoint, m_settings.separator));
}

int Tape::Places() const { return std::clamp(m_settings.places, kMinPlaces, kMaxPlaces); }

std::string Tape::PlainText(const mpq_class& value) const {
    const int places = Places();
    return FixedTextOfScaled(RoundToScaled(value, places), places, m_settings.decimalPoint);
}

std::string TapeFileText(const std::vector<TapeEntry>& entries) {
    std::string text(kFileHeading);
    text += '\n';
    for (const TapeEntry& entry : entries) {
        text += kCurrencyTable[static_cast<std::size_t>(entry.row)].code;
        text += '\t';
        text += entry.typed;
        text += '\n';
    }
    return text;
}

std::vector<TapeEntry> ReadTapeFile(std::string_view text) {
    std::vector<TapeEntry> entries;
    std::size_t start = 0;
    bool first = true;
    while (start < text.size() && entries.size() < kMaxTapeEntries) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            // Anything else is not a tape this program wrote.
            if (line != kFileHeading) return {};
            first = false;
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const int row = RowOfCode(line.substr(0, tab));
        if (row < 0) continue;
        const std::string_view typed = line.substr(tab + 1);
        bool valid = true;
        ForEachCharacter(typed, [&valid](std::string_view, char32_t c) {
            if (c == kInvalidCodePoint || c < 0x20) valid = false;
        });
        if (!valid) continue;
        entries.push_back({std::string(FirstCharacters(typed, kTapeTextLength)), row});
    }
    return entries;
}

std::string TapeCsvText(const Tape& tape, const TapeCsvWords& words) {
    const char delimiter = tape.Settings().decimalPoint == ',' ? ';' : ',';
    std::string csv;
    const auto record = [&](std::initializer_list<std::string_view> fields) {
        bool firstField = true;
        for (const std::string_view field : fields) {
            if (!firstField) csv += delimiter;
            firstField = false;
            AppendCsvField(csv, field, delimiter);
        }
        csv += "\r\n";
    };
    // The values without grouping, which spreadsheets read as numbers.
    record({words.typed, words.currency,
            kCurrencyTable[static_cast<std::size_t>(tape.Currency())].code});
    for (std::size_t i = 0; i < tape.Entries().size() && i < tape.Lines().size(); ++i) {
        const TapeEntry& entry = tape.Entries()[i];
        const TapeLine& line = tape.Lines()[i];
        record({entry.typed, kCurrencyTable[static_cast<std::size_t>(entry.row)].code,
                line.hasValue ? Cp1252ToUtf8(tape.PlainText(line.exact)) : std::string()});
    }
    record({words.total, {}, Cp1252ToUtf8(tape.PlainText(tape.Total()))});
    return csv;
}

}  // namespace tarvex
