#include "converter/working_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string_view>

#include "converter/window_texts.h"
#include "converter/working_numbers.h"
#include "converter/working_words.h"
#include "core/amount_format.h"
#include "core/conversion.h"
#include "core/exact_number.h"
#include "core/exact_rates.h"
#include "core/fraction128.h"
#include "core/number_text.h"
#include "core/recalculation.h"

// The working of a recalculation, field by field, from its record: the
// steps of the value field, the typed field, the euro field and each
// national field, and the doubles' note where the exact result differs.

namespace tarvex {
namespace {

// An exact product shows at least three decimals beyond those shown, so that
// the rounding can be followed.
int ProductDecimals(const RecalcRecord& r) {
    return std::max(kWorkingDecimals, r.settings.places + 3);
}

// The decimal digits of a number, 10^(n-1) <= x < 10^n; 1 for 0.
int DecimalDigits128(Uint128 x) {
    int digits = 1;
    while (digits <= kMaxPowerOfTen128 && x >= PowerOfTen128(digits)) ++digits;
    return digits;
}

// What a row's rate tells of the quotients through it: its numerator, and
// the significant digits its denominator adds to a product, its factors of
// ten aside (none for a denominator that is a power of ten).
struct RateDigits {
    Uint128 num = 0;  // 0: the rate does not fit 128 bits
    int denominatorDigits = 0;
};

const RateDigits& RateDigitsOf(int row) {
    static const std::array<RateDigits, kAllCurrencyCount> table = [] {
        std::array<RateDigits, kAllCurrencyCount> rates{};
        for (int i = 1; i < kAllCurrencyCount; ++i) {
            Fraction128 rate;
            if (!Fraction128Of(ExactRateOf(i), rate) || rate.num == 0) continue;
            Uint128 den = rate.den;
            while (den % 10 == 0) den /= 10;
            rates[static_cast<std::size_t>(i)] = {rate.num, den == 1 ? 0 : DecimalDigits128(den)};
        }
        return rates;
    }();
    return table[static_cast<std::size_t>(row)];
}

// False when amount ÷ rate cannot be the 16-decimal text `shown` exactly,
// told without the exact division: the amount, a double, is taken as the
// shortest decimal that reads back as it, of 17 significant digits at most.
// Were the quotient S / 10^16 (S the text's digits), S x the rate's
// numerator would be that decimal times the rate's denominator and a power
// of ten: of at most 17 significant digits beside those the denominator
// adds. A product of more is no such quotient. True when it may be one (or
// the text is not a plain fixed text), which the exact division then tells.
bool MayBeQuotientOfRate(std::string_view shown, char point, int row) {
    const RateDigits& rate = RateDigitsOf(row);
    if (rate.num == 0) return true;
    std::string_view digits = shown;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    Uint128 scaled = 0;
    int count = 0;
    for (const char c : digits) {
        if (c == point) continue;
        if (c < '0' || c > '9' || ++count > kMaxPowerOfTen128) return true;
        scaled = scaled * 10 + static_cast<unsigned>(c - '0');
    }
    Uint128 product = 0;
    if (__builtin_mul_overflow(scaled, rate.num, &product)) return true;
    const int most = 17 + rate.denominatorDigits;
    const int length = DecimalDigits128(product);
    if (length <= most || length - most > kMaxPowerOfTen128) return true;
    // Its significant digits are more than `most` unless the ones past them are zeros.
    return product % PowerOfTen128(length - most) == 0;
}

}  // namespace

RecalcWorking::RecalcWorking(const RecalcRecord& record, const TextCatalog& catalog)
    : m_record(record), m_texts(catalog) {}

std::vector<std::string> RecalcWorking::Lines(int row) const {
    const FieldWorking steps = Steps(row);
    std::vector<std::string> lines;
    for (const std::string* step :
         {&steps.ignored, &steps.evaluated, &steps.euro, &steps.triangulation, &steps.product,
          &steps.rounded, &steps.exact}) {
        if (!step->empty()) lines.push_back(*step);
    }
    return lines;
}

FieldWorking RecalcWorking::Steps(int row) const {
    FieldWorking steps;
    Steps(row, steps);
    return steps;
}

namespace {

// The pieces one after the other into text, which keeps its storage.
template <typename... Pieces>
void Compose(std::string& text, const Pieces&... pieces) {
    text.clear();
    (text.append(std::string_view(pieces)), ...);
}

}  // namespace

void RecalcWorking::Steps(int row, FieldWorking& steps) const {
    for (std::string* step : {&steps.ignored, &steps.evaluated, &steps.euro, &steps.triangulation,
                              &steps.product, &steps.rounded, &steps.exact}) {
        step->clear();
    }
    if (row == kValueFieldRow) {
        ValueSteps(steps);
        return;
    }
    // An empty field has nothing to explain, nor have the fields filled from it.
    if (row < 0 || row >= kAllCurrencyCount || !m_record.filtered || m_record.fieldText.empty())
        return;
    if (row == m_record.editedRow) {
        TypedSteps(steps);
        return;
    }
    if (!m_record.converted) return;
    if (row == kEuroRow) {
        EuroSteps(steps);
    } else {
        NationalSteps(row, steps);
    }
}

void RecalcWorking::RecordChanged() {
    m_carriedTypedMade = false;
    m_carriedEuroMade = false;
    m_euroQuotientMade = false;
    m_exactTried = false;
}

const std::string& RecalcWorking::Phrase(const WindowText& text, int count) const {
    for (const Remembered& phrase : m_phrases) {
        if (phrase.text == &text && phrase.count == count) return phrase.words;
    }
    m_phrases.push_back({&text, count, Tr(m_texts, text, count)});
    return m_phrases.back().words;
}

// The typed amount as carried on: the evaluated value's working text, or
// after a failed evaluation the number the conversion read from the text.
// Worked out once for the record: every chain begins with it.
const std::string& RecalcWorking::CarriedTypedAmount() const {
    if (!m_carriedTypedMade) {
        m_carriedTypedMade = true;
        const RecalcRecord& r = m_record;
        const WorkingNumbers numbers(r);
        std::string& text = m_carriedTyped;
        text.clear();
        if (r.settings.IsExact()) {
            numbers.AppendExact(text, r.typedExact);
        } else if (r.evaluated && r.error == 0) {
            numbers.AppendFixed(text, r.typedWork);
        } else {
            text = numbers.Double(r.typedRead);
        }
    }
    return m_carriedTyped;
}

void RecalcWorking::EvaluationStep(std::string& step) const {
    const RecalcRecord& r = m_record;
    step.clear();
    if (!r.filtered || r.fieldText.empty()) return;
    if (!r.evaluated) {
        step = Phrase(working_words::kNotEvaluated);
    } else if (r.error != 0) {
        step = working_words::NotEvaluatedLine(m_texts, r);
    } else {
        Compose(step, Phrase(working_words::kEvaluated), r.filteredText, " = ",
                CarriedTypedAmount(), " ", kCurrencyTable[r.editedRow].code);
    }
}

void RecalcWorking::ValueSteps(FieldWorking& steps) const {
    const RecalcRecord& r = m_record;
    EvaluationStep(steps.evaluated);
    if (!r.filtered || r.fieldText.empty() || !r.evaluated || r.error != 0) return;
    const char* code = kCurrencyTable[r.editedRow].code;
    Compose(steps.rounded, Phrase(working_words::kRoundedTo, r.settings.places), r.valueText, " ",
            code);
    ExactNote(kValueFieldRow, steps.exact);
}

void RecalcWorking::TypedSteps(FieldWorking& steps) const {
    const RecalcRecord& r = m_record;
    const TextCatalog& t = m_texts;
    if (!r.rejected.empty())
        steps.ignored =
            Tr(t, working_words::kIgnored) + working_words::QuotedCharacters(t, r.rejected);
    if (!r.evaluated) {
        steps.evaluated =
            Tr(t, working_words::kNotEvaluated) + Tr(t, working_words::kCarriedOn) + "0";
    } else if (r.error != 0) {
        // The conversion goes on with the leading number of the filtered text;
        // only once stage 3 has read it does the record know it.
        std::string line = working_words::NotEvaluatedLine(t, r);
        if (!r.filteredText.empty()) line += Tr(t, working_words::kColon) + r.filteredText;
        if (r.converted) line += Tr(t, working_words::kCarriedOn) + CarriedTypedAmount();
        steps.evaluated = line;
    } else {
        Compose(steps.evaluated, Phrase(working_words::kEvaluated), r.filteredText, " = ",
                CarriedTypedAmount());
    }
}

const std::string& RecalcWorking::RateText(int row) const {
    const RecalcSettings& settings = m_record.settings;
    const std::array<char, 3> marks = {settings.decimalPoint, settings.WrittenPoint(),
                                       settings.WrittenSeparator()};
    if (marks != m_rateMarks) {
        for (std::string& rate : m_rates) rate.clear();
        m_rateMarks = marks;
    }
    std::string& rate = m_rates[static_cast<std::size_t>(row)];
    if (rate.empty()) WorkingNumbers(m_record).AppendRate(rate, row);
    return rate;
}

const std::string& RecalcWorking::CarriedEuroAmount() const {
    if (m_carriedEuroMade) return m_carriedEuro;
    m_carriedEuroMade = true;
    const RecalcRecord& r = m_record;
    const WorkingNumbers numbers(r);
    const bool exact = r.settings.IsExact();
    // Typed into the euro field, the euro amount is the typed amount as
    // carried on (after a failed evaluation, the number read from the text).
    // The triangulation carries three decimals, and shows all three.
    std::string& text = m_carriedEuro;
    text.clear();
    if (r.editedRow == kEuroRow) {
        if (exact) {
            numbers.AppendExact(text, r.euroCarriedExact);
        } else {
            text = CarriedTypedAmount();
        }
    } else if (r.settings.roundEuro) {
        text = numbers.Kept(exact ? FixedTextOfScaled(RoundToScaled(r.euroCarriedExact.Value(), 3),
                                                      3, r.settings.decimalPoint)
                                  : r.euroWork);
    } else if (exact) {
        numbers.AppendExact(text, r.euroCarriedExact);
    } else {
        numbers.AppendFixed(text, r.euroWork);
    }
    return text;
}

const std::string& RecalcWorking::EuroQuotientLine() const {
    if (m_euroQuotientMade) return m_euroQuotient;
    m_euroQuotientMade = true;
    const RecalcRecord& r = m_record;
    const WorkingNumbers numbers(r);
    const int edited = r.editedRow;
    std::string& line = m_euroQuotient;
    Compose(line, CarriedTypedAmount(), " ", kCurrencyTable[edited].code, " ÷ ", RateText(edited),
            " = ");
    if (r.settings.IsExact()) {
        numbers.AppendExact(line, r.euroExact);
    } else {
        // The quotient's 16-decimal working text (without the switch, the
        // text carried on); "…" when it is not the exact quotient of the
        // amount and the rate.
        char text[kMaxFixedTextLength + 1];
        std::string_view sixteen = r.euroWork;
        if (r.settings.roundEuro) {
            const std::size_t length =
                FormatFixed(text, sizeof text, r.euro, 16, r.settings.decimalPoint);
            sixteen = std::string_view(text, std::min(length, sizeof text - 1));
        }
        numbers.AppendFixed(line, sixteen);
        if (std::isfinite(r.typedRead) && std::isfinite(r.euro) &&
            !MayBeQuotientOfRate(sixteen, r.settings.decimalPoint, edited)) {
            line += kEllipsis;
        } else if (std::isfinite(r.typedRead) && std::isfinite(r.euro)) {
            const ExactNumber amount = ExactNumber::FromDouble(r.typedRead);
            const ExactNumber shown = ReadExactNumber(sixteen, r.settings.decimalPoint);
            // In lowest terms in 128 bits while they fit, else in GMP.
            Fraction128 rate;
            Fraction128 quotient;
            const bool small = amount.Small() != nullptr && shown.Small() != nullptr &&
                               Fraction128Of(ExactRateOf(edited), rate) &&
                               Divide128(*amount.Small(), rate, quotient);
            const bool equal = small ? quotient == *shown.Small()
                                     : amount.Value() / ExactRateOf(edited) == shown.Value();
            if (!equal) line += kEllipsis;
        }
    }
    line += " EUR";
    return line;
}

void RecalcWorking::EuroSteps(FieldWorking& steps) const {
    const RecalcRecord& r = m_record;
    steps.euro = EuroQuotientLine();
    const std::string& shown = r.texts[kEuroRow];
    if (r.settings.roundEuro && r.settings.places > 3 && !r.settings.legalUnits) {
        Compose(steps.triangulation, Phrase(working_words::kTriangulation), shown, " EUR");
    } else {
        Compose(steps.rounded, Phrase(working_words::kRoundedTo, r.euroPlaces), shown, " EUR");
    }
    ExactNote(kEuroRow, steps.exact);
}

void RecalcWorking::NationalSteps(int row, FieldWorking& steps) const {
    const RecalcRecord& r = m_record;
    const WorkingNumbers numbers(r);
    const char* code = kCurrencyTable[row].code;
    const RecalcRecord::Row& rec = r.rows[static_cast<std::size_t>(row)];
    const bool exact = r.settings.IsExact();
    const bool triangulated = r.editedRow != kEuroRow && r.settings.roundEuro;
    std::string& product = steps.product;
    product = CarriedEuroAmount();
    if (r.editedRow != kEuroRow) {
        steps.euro = EuroQuotientLine();
        if (triangulated) {
            Compose(steps.triangulation, Phrase(working_words::kTriangulation), product, " EUR");
        }
    }
    product += " EUR × ";
    product += RateText(row);
    product += " = ";
    if (exact) {
        numbers.AppendExact(product, rec.productNum, rec.productDen, ProductDecimals(r));
    } else {
        numbers.AppendDouble(product, rec.product);
    }
    product += " ";
    product += code;
    Compose(steps.rounded, Phrase(working_words::kRoundedTo, ConvertedPlaces(r.settings, row)),
            r.texts[static_cast<std::size_t>(row)], " ", code);
    ExactNote(row, steps.exact);
}

const Outcome* RecalcWorking::ExactOutcome() const {
    if (!m_exactTried) {
        m_exactTried = true;
        m_exactMade = false;
        m_exactStepsMade = false;
        // The one conversion of the same text, whose fields read as this
        // record's, into an outcome kept for the next record.
        if (m_record.refusal != AmountRefusal::kTooLong) {
            if (!m_exact) m_exact = std::make_unique<Outcome>();
            Convert(m_record.fieldText, m_record.editedRow, ExactSettings(), *m_exact, false);
            m_exactMade = true;
        }
    }
    return m_exactMade ? m_exact.get() : nullptr;
}

const RecalcRecord* RecalcWorking::ExactRecord() const {
    if (ExactOutcome() == nullptr) return nullptr;
    if (!m_exactStepsMade) {
        m_exactStepsMade = true;
        Convert(m_record.fieldText, m_record.editedRow, ExactSettings(), *m_exact, true);
    }
    return &m_exact->steps;
}

RecalcSettings RecalcWorking::ExactSettings() const {
    // The exact arithmetic's own stages on the same filtered text, row and
    // settings: what the window shows without the doubles' switch.
    RecalcSettings settings = m_record.settings;
    settings.arithmetic = Arithmetic::kExact;
    return settings;
}

void RecalcWorking::ExactNote(int row, std::string& note) const {
    note.clear();
    // Only the doubles have something to say, and only where they computed
    // what they show.
    if (m_record.settings.IsExact() || !m_record.evaluated) return;
    if (row == kValueFieldRow && m_record.error != 0) return;
    // The note tells a field that reads otherwise in the exact arithmetic;
    // the exact outcome's fields read as its record's texts.
    const Outcome* outcome = ExactOutcome();
    if (outcome == nullptr) return;
    if (row == kValueFieldRow ? outcome->valueText == m_record.valueText
                              : outcome->fields[static_cast<std::size_t>(row)] ==
                                    m_record.texts[static_cast<std::size_t>(row)]) {
        return;
    }
    const RecalcRecord* exact = ExactRecord();
    if (exact == nullptr || !exact->evaluated || !exact->converted) return;
    const WorkingNumbers numbers(*exact);
    const std::string* after = nullptr;
    if (row == kValueFieldRow) {
        if (exact->valueText == m_record.valueText || exact->error != 0) return;
        note = Phrase(working_words::kExactNote);
        numbers.AppendExact(note, exact->typedExact);
        after = &exact->valueText;
    } else {
        const auto i = static_cast<std::size_t>(row);
        if (exact->texts[i] == m_record.texts[i]) return;
        note = Phrase(working_words::kExactNote);
        if (row == kEuroRow) {
            numbers.AppendExact(note, exact->euroExact);
        } else {
            numbers.AppendExact(note, exact->rows[i].productNum, exact->rows[i].productDen,
                                ProductDecimals(*exact));
        }
        after = &exact->texts[i];
    }
    note += " → ";
    note += *after;
    note += Phrase(working_words::kExactChoice);
}

std::string RecalcWorking::Report(std::span<const int> rowOrder) const {
    const RecalcRecord& r = m_record;
    if (!r.filtered) return {};
    const TextCatalog& t = m_texts;
    std::string out = Tr(t, text::kValueOfInput) + " (" + kCurrencyTable[r.editedRow].code + ")" +
                      Tr(t, working_words::kColon) + r.valueText + "\n";
    const auto addLines = [&out](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) out += "    " + line + "\n";
    };
    addLines(Lines(kValueFieldRow));
    std::array<int, kAllCurrencyCount> tableOrder{};
    for (int row = 0; row < kAllCurrencyCount; ++row)
        tableOrder[static_cast<std::size_t>(row)] = row;
    for (const int row : rowOrder.empty() ? std::span<const int>(tableOrder) : rowOrder) {
        // The rows the recalculation converted, and the typed one.
        if (row < 0 || row >= kAllCurrencyCount ||
            (!IsRowConverted(r.settings, row) && row != r.editedRow)) {
            continue;
        }
        const std::string& text =
            row == r.editedRow ? r.fieldText : r.texts[static_cast<std::size_t>(row)];
        out += std::string(kCurrencyTable[row].code) + "  " + text + "\n";
        addLines(Lines(row));
    }
    return out;
}

}  // namespace tarvex
