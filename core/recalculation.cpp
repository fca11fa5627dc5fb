#include "core/recalculation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <exception>

#include "core/amount_format.h"
#include "core/exact_expression.h"
#include "core/exact_fixed.h"
#include "core/expression.h"
#include "core/legal_units.h"
#include "core/number_text.h"

namespace tarvex {
namespace {

int ClampedPlaces(const RecalcSettings& settings) {
    return std::clamp(settings.places, 0, kMaxPlaces);
}

// The euro field shows n decimals, but three when the switch is on and n is
// more; under the legal units, the cent.
int EuroPlaces(const RecalcSettings& settings) {
    if (settings.legalUnits) return ConvertedPlaces(settings, kEuroRow);
    const int places = ClampedPlaces(settings);
    return settings.roundEuro && places > 3 ? 3 : places;
}

// ---- double arithmetic, step for step as the window has always computed ----

// The texts are assigned into the caller's strings, which keep their storage.
void AssignAmountText(std::string& out, double value, int places,
                      const RecalcSettings& settings) {
    char text[kMaxGroupableLength + kMaxGroupableLength / 3 + 2];
    const std::size_t length = FormatAmount(text, sizeof text, value, places,
                                            settings.WrittenPoint(), settings.WrittenSeparator());
    out.assign(text, std::min(length, sizeof text - 1));
}

std::string AmountText(double value, int places, const RecalcSettings& settings) {
    std::string text;
    AssignAmountText(text, value, places, settings);
    return text;
}

void AssignFixedText(std::string& out, double value, int decimals, char decimalPoint) {
    char text[kMaxFixedTextLength + 1];
    const std::size_t length = FormatFixed(text, sizeof text, value, decimals, decimalPoint);
    out.assign(text, std::min(length, sizeof text - 1));
}

std::string FixedText(double value, int decimals, char decimalPoint) {
    std::string text;
    AssignFixedText(text, value, decimals, decimalPoint);
    return text;
}

// Stage 2 of a double value that evaluated: the value field, and the
// working text or the number it stands for.
void TypedDoubleValue(double value, const RecalcSettings& settings, bool workText,
                      TypedAmount& typed) {
    AssignAmountText(typed.valueText, value, ClampedPlaces(settings), settings);
    typed.carried.workValueKnown = true;
    typed.carried.workValue = ReadsBackAtSixteenDecimals(value)
                                  ? value
                                  : FixedTextValue(value, 16, settings.decimalPoint);
    if (workText) AssignFixedText(typed.carried.workText, value, 16, settings.decimalPoint);
}

TypedAmount EvaluateInDoubles(const std::string& filtered, const RecalcSettings& settings,
                              bool workText = true) {
    TypedAmount typed;
    const double value = EvaluateExpression(filtered.c_str(), &typed.error, settings.decimalPoint);
    if (typed.error != 0) {
        typed.valueText.assign(1, ' ');
        typed.carried.workText = filtered;
    } else {
        TypedDoubleValue(value, settings, workText, typed);
    }
    return typed;
}

void ConvertInDoubles(const CarriedAmount& typedAmount, int editedRow,
                      const RecalcSettings& settings, FieldTexts& texts, RecalcRecord* record,
                      double* euroCarried) {
    const int places = ClampedPlaces(settings);
    const char point = settings.decimalPoint;
    const std::string& workText = typedAmount.workText;
    const double typed =
        typedAmount.workValueKnown ? typedAmount.workValue : ReadNumber(workText, point);
    // The euro amount carried on, as the number read from its text; the text
    // itself is kept for a record.
    double euro = typed;
    if (editedRow != kEuroRow) {
        const double exactEuro = ConvertToEuro(typed, editedRow);
        if (IsRowConverted(settings, kEuroRow)) {
            AssignAmountText(texts[kEuroRow], exactEuro, EuroPlaces(settings), settings);
        }
        if (record != nullptr) {
            record->typedRead = typed;
            record->euro = exactEuro;
        }
        // With the switch on, the euro amount carried on is its three-decimal
        // text (the triangulation step); without it, its 16-decimal one,
        // which for most amounts reads back as the amount itself. The text
        // is written for a record; the number it reads back is known without
        // reading it.
        if (record != nullptr) {
            WriteCarriedEuro(exactEuro, settings.roundEuro, point, record->euroWork);
        }
        if (settings.roundEuro || !ReadsBackAtSixteenDecimals(exactEuro)) {
            if (record != nullptr || euroCarried != nullptr ||
                NationalRowsOf(settings, editedRow) != 0) {
                euro = CarriedEuroValue(exactEuro, settings.roundEuro, point);
            }
        } else {
            euro = exactEuro;
        }
    } else if (record != nullptr) {
        record->euroWork = workText;
    }
    if (euroCarried != nullptr) *euroCarried = euro;
    if (record != nullptr) {
        if (editedRow == kEuroRow) record->typedRead = euro;
        record->euroCarried = euro;
    }
    for (std::uint32_t rows = NationalRowsOf(settings, editedRow); rows != 0; rows &= rows - 1) {
        const int row = std::countr_zero(rows);
        const double product = ConvertFromEuro(euro, row);
        const int rowPlaces = RowPlaces(settings, row, places);
        const double amount = RoundToPlaces(product, rowPlaces);
        AssignAmountText(texts[static_cast<std::size_t>(row)], amount, rowPlaces, settings);
        if (record != nullptr) record->rows[static_cast<std::size_t>(row)].product = product;
    }
}

// ---- exact arithmetic ----

// The amount rounded to `places` on its exact value, in FormatAmount's layout.
std::string ScaledAmountText(const mpz_class& scaled, int places, const RecalcSettings& settings) {
    const char point = settings.WrittenPoint();
    return GroupedAmountText(FixedTextOfScaled(scaled, places, point), places, point,
                             settings.WrittenSeparator());
}

std::string ExactAmountText(const mpq_class& amount, int places, const RecalcSettings& settings) {
    return ScaledAmountText(RoundToScaled(amount, places), places, settings);
}

// Stage 2 of an exact value that evaluated: the value field, and the amount
// carried on.
void TypedExactValue(ExactNumber&& value, const RecalcSettings& settings, TypedAmount& typed) {
    // A value held in 128 bits is finite, and its text is computed there
    // while it fits (core/exact_fixed.h).
    if (const Fraction128* small = value.Small();
        small != nullptr &&
        AmountText128(*small, ClampedPlaces(settings), settings, typed.valueText)) {
        typed.carried.exact = std::move(value);
        return;
    }
    const double nearest = value.ToDouble();
    if (!std::isfinite(nearest)) {
        // An infinity or NaN that a fallback left, or an exact value beyond
        // the doubles: shown and carried on as the double arithmetic does.
        typed.valueText = AmountText(nearest, ClampedPlaces(settings), settings);
        typed.carried.exact =
            ReadExactNumber(FixedText(nearest, 16, settings.decimalPoint), settings.decimalPoint);
        return;
    }
    typed.valueText = ExactAmountText(value.Value(), ClampedPlaces(settings), settings);
    typed.carried.exact = std::move(value);
}

TypedAmount EvaluateExactly(const std::string& filtered, const RecalcSettings& settings) {
    TypedAmount typed;
    ExactNumber value =
        EvaluateExpressionExact(filtered.c_str(), &typed.error, settings.decimalPoint);
    if (typed.error != 0) {
        // The conversion goes on with the leading number of the filtered text.
        typed.valueText.assign(1, ' ');
        typed.carried.exact = ReadExactNumber(filtered, settings.decimalPoint);
        return typed;
    }
    TypedExactValue(std::move(value), settings, typed);
    return typed;
}

void ConvertExactlyInGmp(const mpq_class& amount, int editedRow, const RecalcSettings& settings,
                         FieldTexts& texts, RecalcRecord* record, double* euroCarried) {
    const int places = ClampedPlaces(settings);
    mpq_class euro = amount;
    if (editedRow != kEuroRow) {
        euro /= ExactRateOf(editedRow);
        if (IsRowConverted(settings, kEuroRow)) {
            texts[kEuroRow] = ExactAmountText(euro, EuroPlaces(settings), settings);
        }
        if (record != nullptr) record->euroExact = ExactNumber(euro);
        // Triangulation: the euro amount goes on rounded to three decimals.
        if (settings.roundEuro) {
            euro = mpq_class(RoundToScaled(euro, 3), 1000);
            euro.canonicalize();
        }
    }
    if (euroCarried != nullptr) *euroCarried = NearestDouble(euro);
    if (record != nullptr) record->euroCarriedExact = ExactNumber(euro);
    // euro x rate as a plain quotient: reducing each product first would cost
    // more than it saves. With a record the products are computed in it.
    mpz_class localNum;
    mpz_class localDen;
    for (std::uint32_t rows = NationalRowsOf(settings, editedRow); rows != 0; rows &= rows - 1) {
        const int row = std::countr_zero(rows);
        mpz_class& num = record != nullptr
                             ? record->rows[static_cast<std::size_t>(row)].productNum.Gmp()
                             : localNum;
        mpz_class& den = record != nullptr
                             ? record->rows[static_cast<std::size_t>(row)].productDen.Gmp()
                             : localDen;
        const mpq_class& rate = ExactRateOf(row);
        mpz_mul(num.get_mpz_t(), euro.get_num_mpz_t(), rate.get_num_mpz_t());
        mpz_mul(den.get_mpz_t(), euro.get_den_mpz_t(), rate.get_den_mpz_t());
        const int rowPlaces = RowPlaces(settings, row, places);
        texts[static_cast<std::size_t>(row)] =
            ScaledAmountText(RoundQuotientToScaled(num, den, rowPlaces), rowPlaces, settings);
    }
}

void ConvertExactly(const ExactNumber& amount, int editedRow, const RecalcSettings& settings,
                    FieldTexts& texts, RecalcRecord* record, double* euroCarried) {
    // An amount held in 128 bits is converted there while every value on the
    // way fits (core/exact_fixed.h); the GMP steps give the same texts.
    const Fraction128* small = amount.Small();
    if (small == nullptr || !ConvertIn128(*small, editedRow, settings, ClampedPlaces(settings),
                                          EuroPlaces(settings), texts, euroCarried, record)) {
        ConvertExactlyInGmp(amount.Value(), editedRow, settings, texts, record, euroCarried);
    }
}

}  // namespace


void BeginRecord(RecalcRecord& record, int editedRow, const RecalcSettings& settings) {
    record.filtered = false;
    record.evaluated = false;
    record.converted = false;
    record.editedRow = editedRow;
    record.settings = settings;
    record.settings.places = ClampedPlaces(settings);
    record.settings.rowCount = ConvertedRowCount(settings);
    record.euroPlaces = EuroPlaces(settings);
    record.fieldText.clear();
    record.filteredText.clear();
    record.rejected.clear();
    record.error = 0;
    record.refusal = AmountRefusal::kNone;
    record.refusedPlain.clear();
    record.valueText.clear();
    record.typedWork.clear();
    record.euroWork.clear();
    for (std::string& text : record.texts) text.clear();
}

CarriedAmount ZeroCarriedAmount() {
    CarriedAmount zero;
    zero.workText = "0.0";
    return zero;
}

namespace {

// Stage 2 for a text the reader refused: not evaluated, the number it begins
// with carried on.
TypedAmount RefusedTypedAmount(const AmountReading& reading, const RecalcSettings& settings) {
    TypedAmount typed;
    typed.error = kExprSyntax;
    typed.refusal = reading.refusal;
    typed.valueText.assign(1, ' ');
    if (settings.arithmetic == Arithmetic::kExact) {
        typed.carried.exact = ReadExactNumber(reading.plain, settings.decimalPoint);
    } else {
        typed.carried.workText = reading.plain;
    }
    return typed;
}

}  // namespace

TypedAmount EvaluateTypedAmount(const std::string& filtered, const RecalcSettings& settings,
                                RecalcRecord* record, const AmountReading* reading,
                                bool workText) {
    const bool exact = settings.arithmetic == Arithmetic::kExact;
    const bool refused = reading != nullptr && reading->kind == AmountReading::Kind::kRefused;
    TypedAmount typed = refused ? RefusedTypedAmount(*reading, settings)
                        : exact ? EvaluateExactly(filtered, settings)
                                : EvaluateInDoubles(filtered, settings, workText || record != nullptr);
    if (record != nullptr) {
        // The text evaluated: the reader's plain text where the window read
        // a typed text whole ("45,00-" is "-45,00"), so that the working
        // shows and recomputes what was computed.
        if (!refused) record->filteredText = filtered;
        record->error = typed.error;
        record->refusal = typed.refusal;
        if (refused) record->refusedPlain = reading->plain;
        record->valueText = typed.valueText;
        if (exact) {
            record->typedExact = typed.carried.exact;
        } else {
            record->typedWork = typed.carried.workText;
        }
        record->evaluated = true;
    }
    return typed;
}

void CopyWrittenTexts(const FieldTexts& texts, std::uint32_t rows, FieldTexts& to) {
    for (; rows != 0; rows &= rows - 1) {
        const auto row = static_cast<std::size_t>(std::countr_zero(rows));
        to[row] = texts[row];
    }
}

bool TypedPlainAmount(const PlainNumber& number, const RecalcSettings& settings,
                      TypedAmount& typed, bool workText) {
    if (settings.decimalPoint != '.' && settings.decimalPoint != ',') return false;
    if (settings.arithmetic == Arithmetic::kExact) {
        ExactNumber value;
        if (!EvaluatePlainAmountExact(number, settings.negated, value)) return false;
        TypedExactValue(std::move(value), settings, typed);
        return true;
    }
    double value = 0.0;
    if (!EvaluatePlainAmount(number, settings.negated, value)) return false;
    TypedDoubleValue(value, settings, workText, typed);
    return true;
}

TypedAmount TypedAmountOf(const mpq_class& value, const RecalcSettings& settings) {
    if (settings.arithmetic == Arithmetic::kExact) {
        TypedAmount typed;
        typed.valueText = ExactAmountText(value, ClampedPlaces(settings), settings);
        typed.carried.exact = ExactNumber(value);
        return typed;
    }
    // A decimal is written whole; a value with a third or so, to 30 places.
    mpz_class rest = value.get_den();
    const mpz_class two = 2;
    const mpz_class five = 5;
    const auto twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), two.get_mpz_t());
    const auto fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t());
    const int decimals = rest == 1 ? static_cast<int>(std::min<mp_bitcnt_t>(std::max(twos, fives), 30)) : 30;
    return EvaluateInDoubles(FixedTextOfScaled(RoundToScaled(value, decimals), decimals,
                                               settings.decimalPoint),
                             settings);
}

void ConvertCarriedAmount(const CarriedAmount& carried, int editedRow,
                          const RecalcSettings& settings, FieldTexts& texts, RecalcRecord* record,
                          double* euroCarried) {
    const bool exact = settings.arithmetic == Arithmetic::kExact;
    if (record != nullptr && exact) record->typedExact = carried.exact;
    if (exact) {
        ConvertExactly(carried.exact, editedRow, settings, texts, record, euroCarried);
    } else {
        ConvertInDoubles(carried, editedRow, settings, texts, record, euroCarried);
    }
    if (record != nullptr) {
        CopyWrittenTexts(texts, WrittenRowsOf(settings, editedRow), record->texts);
        record->converted = true;
    }
}

ConvertedFields ConvertCarriedAmount(const CarriedAmount& carried, int editedRow,
                                     const RecalcSettings& settings, RecalcRecord* record) {
    ConvertedFields out;
    ConvertCarriedAmount(carried, editedRow, settings, out.texts, record, &out.euroCarried);
    return out;
}

}  // namespace tarvex
