#include "core/exact_fixed.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/amount_format.h"
#include "core/converted_fields.h"
#include "core/currency.h"
#include "core/exact_rates.h"
#include "core/recalc_record.h"
#include "core/recalc_settings.h"

namespace tarvex {
namespace {

// Every rate in 128 bits, read once from the rate's text as the exact rates
// are, without a GMP number on the way.
const Fraction128& RateIn128(int row) {
    static const std::array<Fraction128, kAllCurrencyCount> rates = [] {
        std::array<Fraction128, kAllCurrencyCount> table{};
        for (int i = 1; i < kAllCurrencyCount; ++i) {
            const ExactNumber rate = ReadExactNumber(kCurrencyTable[i].rateText, '.');
            if (const Fraction128* small = rate.Small()) {
                table[static_cast<std::size_t>(i)] = *small;
            } else {
                Fraction128Of(ExactRateOf(i), table[static_cast<std::size_t>(i)]);
            }
        }
        return table;
    }();
    return rates[static_cast<std::size_t>(row)];
}

// A rounded amount in FormatAmount's layout, assigned into text.
void AssignScaledText128(std::string& text, Uint128 scaled, bool negative, int places,
                         const RecalcSettings& settings) {
    char fixed[kMaxFixedText128Length];
    const char point = settings.WrittenPoint();
    const std::size_t length = FixedText128(fixed, scaled, negative, places, point);
    const char separator = settings.WrittenSeparator();
    // Without grouping the fixed text is the amount's, once a zero has lost its sign.
    if (separator == '\0' && !(negative && scaled == 0)) {
        text.assign(fixed, length);
        return;
    }
    char grouped[kMaxFixedText128Length + kMaxFixedText128Length / 3 + 1];
    const std::size_t groupedLength =
        GroupFixedText(grouped, sizeof grouped, fixed, length, places, point, separator);
    text.assign(grouped, groupedLength);
}

// A quotient of magnitudes, not reduced, with its sign: the euro amount on
// its way, which the texts need in no lower terms.
struct Quotient128 {
    Uint128 num = 0;
    Uint128 den = 1;
};

Fraction128 InLowestTerms(const Quotient128& q, bool negative) {
    return LowestTerms128(q.num, q.den, negative);
}

}  // namespace

bool AmountText128(const Fraction128& amount, int places, const RecalcSettings& settings,
                   std::string& text) {
    Uint128 scaled = 0;
    if (!RoundQuotient128(amount.num, amount.den, places, scaled)) return false;
    AssignScaledText128(text, scaled, amount.negative, places, settings);
    return true;
}

bool ConvertIn128(const Fraction128& amount, int editedRow, const RecalcSettings& settings,
                  int places, int euroPlaces, FieldTexts& texts, double* euroCarried,
                  RecalcRecord* record) {
    const bool negative = amount.negative;
    // First every rounding, so that nothing is written when a value does not fit.
    Quotient128 euro{amount.num, amount.den};
    Quotient128 exactEuro;  // amount / rate before the switch's rounding
    Uint128 euroScaled = 0;
    const bool euroShown = editedRow != kEuroRow && IsRowConverted(settings, kEuroRow);
    if (editedRow != kEuroRow) {
        const Fraction128& rate = RateIn128(editedRow);
        if (__builtin_mul_overflow(amount.num, rate.den, &euro.num) ||
            __builtin_mul_overflow(amount.den, rate.num, &euro.den)) {
            return false;
        }
        exactEuro = euro;
        if (euroShown && !RoundQuotient128(euro.num, euro.den, euroPlaces, euroScaled)) {
            return false;
        }
        // Triangulation: the euro amount goes on rounded to three decimals.
        if (settings.roundEuro) {
            Uint128 thousandths = 0;
            if (!RoundQuotient128(euro.num, euro.den, 3, thousandths)) return false;
            euro = Quotient128{thousandths, 1000};
        }
    }
    std::array<Uint128, kAllCurrencyCount> scaled;  // of the converted rows
    const std::uint32_t nationalRows = NationalRowsOf(settings, editedRow);
    for (std::uint32_t rows = nationalRows; rows != 0; rows &= rows - 1) {
        const int row = std::countr_zero(rows);
        const Fraction128& rate = RateIn128(row);
        Uint128 num = 0;
        Uint128 den = 0;
        if (__builtin_mul_overflow(euro.num, rate.num, &num) ||
            __builtin_mul_overflow(euro.den, rate.den, &den) ||
            !RoundQuotient128(num, den, RowPlaces(settings, row, places),
                              scaled[static_cast<std::size_t>(row)])) {
            return false;
        }
    }
    const Fraction128 carried = record != nullptr || euro.den >> 65 != 0
                                    ? InLowestTerms(euro, negative)
                                    : Fraction128{euro.num, euro.den, negative && euro.num != 0};
    double nearest = 0.0;
    if (euroCarried != nullptr && !NearestDouble128(carried, nearest)) return false;
    if (euroCarried != nullptr) *euroCarried = nearest;

    if (euroShown) AssignScaledText128(texts[kEuroRow], euroScaled, negative, euroPlaces, settings);
    for (std::uint32_t rows = nationalRows; rows != 0; rows &= rows - 1) {
        const int row = std::countr_zero(rows);
        AssignScaledText128(texts[static_cast<std::size_t>(row)],
                            scaled[static_cast<std::size_t>(row)], negative,
                            RowPlaces(settings, row, places), settings);
    }
    if (record == nullptr) return true;
    // Into the record in 128 bits, as computed here.
    // Without the switch the euro amount carried on is the quotient itself,
    // already in lowest terms.
    if (editedRow != kEuroRow) {
        record->euroExact =
            ExactNumber(settings.roundEuro ? InLowestTerms(exactEuro, negative) : carried);
    }
    record->euroCarriedExact = ExactNumber(carried);
    // The products as the GMP steps leave them: the carried euro's numerator
    // and denominator in lowest terms times the rate's, not reduced.
    for (std::uint32_t rows = nationalRows; rows != 0; rows &= rows - 1) {
        const int row = std::countr_zero(rows);
        const Fraction128& rate = RateIn128(row);
        RecalcRecord::Row& entry = record->rows[static_cast<std::size_t>(row)];
        entry.productNum.Assign128(carried.num * rate.num, carried.negative);
        entry.productDen.Assign128(carried.den * rate.den, false);
    }
    return true;
}

}  // namespace tarvex
