#include "core/claim_check.h"

#include <algorithm>
#include <array>

#include "core/conversion.h"
#include "core/cp1252.h"
#include "core/decimal_places.h"
#include "core/exact_number.h"
#include "core/recalculation.h"
#include "core/rounding_mistakes.h"

namespace tarvex {
namespace {

// The figures a rounded rate is tried with, and the decimals of an inverse
// rate, most first: the nearest mistake is the likelier one.
constexpr std::array<int, 3> kRateFigures = {5, 4, 3};
constexpr std::array<int, 3> kInverseDecimals = {6, 5, 4};
// The euro on the way rounded to cents: the triangulation done with the
// euro's own rounding.
constexpr int kEuroCents = 2;

// The value of a text the conversion wrote without grouping, and its decimals.
RightAnswer AnswerOfText(std::string text, char decimalPoint) {
    RightAnswer answer;
    const std::string mark = Cp1252ToUtf8(std::string(1, decimalPoint));
    const std::size_t at = text.find(mark);
    std::string plain = text.substr(0, at);
    if (at != std::string::npos) {
        const std::string decimals = text.substr(at + mark.size());
        answer.places = static_cast<int>(decimals.size());
        plain += '.';
        plain += decimals;
    }
    answer.value = ReadExactNumber(plain, '.').Value();
    answer.text = std::move(text);
    return answer;
}

// The rate of a row, or 1 for the euro row, whose rate no step uses.
mpq_class RateOf(int row) { return row == kEuroRow ? mpq_class(1) : ExactRateOf(row); }

bool Reproduces(const mpq_class& model, int places, const FoundAmount& found) {
    return RoundHalfAway(model, places) == found.value;
}

}  // namespace

const char* CauseName(ClaimCause cause) {
    switch (cause) {
        case ClaimCause::kNone: return "";
        case ClaimCause::kHalfEven: return "half-even";
        case ClaimCause::kTruncated: return "truncated";
        case ClaimCause::kRateRounded: return "rate-rounded";
        case ClaimCause::kInverseRate: return "inverse-rate";
        case ClaimCause::kTriangulation: return "triangulation";
        case ClaimCause::kPlaces: return "places";
        case ClaimCause::kLegalUnit: return "legal-unit";
        case ClaimCause::kSwapped: return "swapped";
        case ClaimCause::kNotConverted: return "not-converted";
        case ClaimCause::kUnexplained: return "unexplained";
        case ClaimCause::kUnreadable: return "unreadable";
    }
    return "";
}

RecalcSettings CheckSettings(const RecalcSettings& run) {
    RecalcSettings settings = run;
    settings.arithmetic = Arithmetic::kExact;
    settings.ledgerCell = true;
    settings.rowCount = kAllCurrencyCount;
    return settings;
}

SourceAmount ReadSourceAmount(std::string_view text, int row, bool negative,
                              const RecalcSettings& settings) {
    RecalcSettings reading = CheckSettings(settings);
    // Only the amount is wanted: no row is written.
    reading.rowMask = 0;
    Outcome outcome;
    Convert(text, row, reading, outcome);
    SourceAmount source;
    source.empty = outcome.emptyText;
    source.readable = outcome.HasValue() && !outcome.emptyText;
    if (source.readable) {
        source.value = outcome.exactValue.Value();
        if (negative) source.value = -source.value;
    }
    return source;
}

RightAnswer RightAnswerOf(const SourceAmount& source, int sourceRow, int targetRow,
                          const RecalcSettings& settings) {
    RecalcSettings converting = CheckSettings(settings);
    converting.separator = '\0';
    converting.rowMask = targetRow >= 0 && targetRow < kAllCurrencyCount ? 1U << targetRow : 0U;
    Outcome outcome;
    ConvertAmount(source.value, sourceRow, converting, outcome);
    // Into its own currency an amount is its value as shown.
    std::string text = targetRow == sourceRow
                           ? outcome.valueText
                           : outcome.fields[static_cast<std::size_t>(targetRow)];
    return AnswerOfText(std::move(text), converting.decimalPoint);
}

FoundAmount ReadFoundAmount(std::string_view text, int targetRow, const RecalcSettings& settings,
                            bool negative) {
    const SourceAmount read = ReadSourceAmount(text, targetRow, false, settings);
    const bool unsignedDebit = negative && sgn(read.value) > 0;
    return {read.readable, unsignedDebit ? mpq_class(-read.value) : read.value};
}

ClaimVerdict CauseOf(const SourceAmount& source, int sourceRow, int targetRow,
                     const RightAnswer& right, const FoundAmount& found,
                     const RecalcSettings& settings, std::span<const mpq_class> others) {
    if (!source.readable || !found.readable) return {ClaimCause::kUnreadable};
    if (found.value == right.value) return {};
    const mpq_class& amount = source.value;
    const int places = right.places;
    const mpq_class fromRate = RateOf(sourceRow);
    const mpq_class toRate = RateOf(targetRow);
    const int euroDecimals = settings.roundEuro ? 3 : kEuroUnrounded;
    const mpq_class unrounded =
        ThroughEuro(amount, sourceRow, targetRow, fromRate, toRate, euroDecimals);
    // The one conversion of the same amount under other settings: what a run
    // with another switch, places or units would have written.
    const auto convertedWith = [&](RecalcSettings other) {
        return RightAnswerOf(source, sourceRow, targetRow, other).value == found.value;
    };

    if (RoundHalfEven(unrounded, places) == found.value) return {ClaimCause::kHalfEven};
    if (Truncated(unrounded, places) == found.value) return {ClaimCause::kTruncated};
    for (const int figures : kRateFigures) {
        const mpq_class model =
            ThroughEuro(amount, sourceRow, targetRow, RateToFigures(fromRate, figures),
                        RateToFigures(toRate, figures), euroDecimals);
        if (Reproduces(model, places, found)) return {ClaimCause::kRateRounded};
    }
    for (const int decimals : kInverseDecimals) {
        // Multiplied by the inverse rate into the euro, divided by it out of it.
        const mpq_class model =
            ThroughEuro(amount, sourceRow, targetRow, 1 / InverseRate(fromRate, decimals),
                        1 / InverseRate(toRate, decimals), euroDecimals);
        if (Reproduces(model, places, found)) return {ClaimCause::kInverseRate};
    }
    if (sourceRow != kEuroRow && targetRow != kEuroRow && sourceRow != targetRow) {
        RecalcSettings flipped = settings;
        flipped.roundEuro = !settings.roundEuro;
        if (convertedWith(flipped)) return {ClaimCause::kTriangulation};
        const mpq_class cents =
            ThroughEuro(amount, sourceRow, targetRow, fromRate, toRate, kEuroCents);
        if (Reproduces(cents, places, found)) return {ClaimCause::kTriangulation};
    }
    // Another number of decimals for every currency, a legal unit's too;
    // the run's own places without the legal units are the next cause's.
    const int runPlaces = std::clamp(settings.places, kMinPlaces, kMaxPlaces);
    for (int other = kMinPlaces; other <= kMaxPlaces; ++other) {
        if (other == runPlaces) continue;
        RecalcSettings placed = settings;
        placed.places = other;
        placed.legalUnits = false;
        if (convertedWith(placed)) return {ClaimCause::kPlaces};
    }
    RecalcSettings units = settings;
    units.legalUnits = !settings.legalUnits;
    if (convertedWith(units)) return {ClaimCause::kLegalUnit};
    if (std::find(others.begin(), others.end(), found.value) != others.end()) {
        return {ClaimCause::kSwapped};
    }
    if (found.value == amount) return {ClaimCause::kNotConverted};
    return {ClaimCause::kUnexplained};
}

ClaimVerdict CheckClaim(const Claim& claim, const RecalcSettings& settings,
                        std::span<const mpq_class> others) {
    const SourceAmount source =
        ReadSourceAmount(claim.sourceText, claim.sourceRow, claim.negative, settings);
    const FoundAmount found =
        ReadFoundAmount(claim.foundText, claim.targetRow, settings, claim.negative);
    if (!source.readable || !found.readable) return {ClaimCause::kUnreadable};
    const RightAnswer right = RightAnswerOf(source, claim.sourceRow, claim.targetRow, settings);
    return CauseOf(source, claim.sourceRow, claim.targetRow, right, found, settings, others);
}

}  // namespace tarvex
