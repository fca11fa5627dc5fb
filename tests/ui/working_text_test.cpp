// The working of each field as the recalculation records it and the window,
// the clipboard and tarvex-convert --explain show it. The expected numbers
// come from the design's 100 DEM table and from an independent reference:
// Python's floats (a double product to the 15 significant digits a double
// holds, '%.15g') and exact fractions (100 / 1.95583 = 51.1291881196218485...).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "converter/working_numbers.h"
#include "converter/working_text.h"
#include "core/recalculation.h"
#include "tests/support/converted.h"
#include "tests/support/window_catalogs.h"

namespace {

using tarvex::Arithmetic;
using Lines = std::vector<std::string>;

constexpr int kRowEur = 0;
constexpr int kRowDem = 1;
constexpr int kRowBef = 2;
constexpr int kRowEsp = 3;
constexpr int kRowIep = 5;
constexpr int kRowItl = 6;
constexpr int kRowGrd = 12;
constexpr int kRowSit = 13;
constexpr int kRowEek = 17;
constexpr int kRowBgn = 21;

// The window's German catalog, or the source texts (the command line's English).
const tarvex::TextCatalog& TextsIn(bool german) {
    return german ? *tarvex::test::WindowCatalogs()("de") : tarvex::SourceTexts();
}

tarvex::RecalcSettings Settings(bool german, bool roundEuro, Arithmetic arithmetic,
                                int places = 2, int rowCount = tarvex::kCurrencyCount) {
    tarvex::RecalcSettings s;
    s.places = places;
    s.rowCount = rowCount;
    s.roundEuro = roundEuro;
    s.decimalPoint = german ? ',' : '.';
    s.separator = german ? '.' : ',';
    s.arithmetic = arithmetic;
    return s;
}

struct WorkingCase {
    const char* name;
    const char* typed;
    int editedRow;
    bool german;
    bool roundEuro;
    Arithmetic arithmetic;
    int row;  // the field whose working is asked for
    Lines expected;
    int rowCount = tarvex::kCurrencyCount;  // kAllCurrencyCount: the later rows shown
    int places = 2;
};

class FieldWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(FieldWorking, ShowsTheStepsTheRecalculationTook) {
    const WorkingCase& c = GetParam();
    tarvex::RecalcRecord record;
    tarvex::Converted(c.typed, c.editedRow,
                      Settings(c.german, c.roundEuro, c.arithmetic, c.places, c.rowCount), &record);
    const tarvex::RecalcWorking working(record, TextsIn(c.german));
    EXPECT_EQ(working.Lines(c.row), c.expected);
}

const char* const kEllipsis = "…";

const WorkingCase kCases[] = {
    {"BefFromDemSwitchOnGerman",
     "100",
     kRowDem,
     true,
     true,
     Arithmetic::kDouble,
     kRowBef,
     {std::string("100 DEM ÷ 1,95583 = 51,129188119621851") + kEllipsis + " EUR",
      "(EG) 1103/97: auf 3 Dezimalstellen gerundet: 51,129 EUR",
      "51,129 EUR × 40,3399 = 2.062,5387471 BEF", "auf 2 Dezimalstellen gerundet: 2.062,54 BEF"}},
    {"BefFromDemSwitchOnEnglish",
     "100",
     kRowDem,
     false,
     true,
     Arithmetic::kDouble,
     kRowBef,
     {std::string("100 DEM ÷ 1.95583 = 51.129188119621851") + kEllipsis + " EUR",
      "(EC) 1103/97: rounded to 3 decimal places: 51.129 EUR",
      "51.129 EUR × 40.3399 = 2,062.5387471 BEF", "rounded to 2 decimal places: 2,062.54 BEF"}},
    {"BefFromDemSwitchOffGerman",
     "100",
     kRowDem,
     true,
     false,
     Arithmetic::kDouble,
     kRowBef,
     {std::string("100 DEM ÷ 1,95583 = 51,129188119621851") + kEllipsis + " EUR",
      "51,129188119621851 EUR × 40,3399 = 2.062,54633582673 BEF",
      "auf 2 Dezimalstellen gerundet: 2.062,55 BEF"}},
    {"GrdFromDemSwitchOffEnglish",
     "100",
     kRowDem,
     false,
     false,
     Arithmetic::kDouble,
     kRowGrd,
     {std::string("100 DEM ÷ 1.95583 = 51.129188119621851") + kEllipsis + " EUR",
      "51.129188119621851 EUR × 340.75 = 17,422.2708517611 GRD",
      "rounded to 2 decimal places: 17,422.27 GRD"}},
    // A double product shows the digits a double holds, not its binary tail:
    // 51.129 x 166.386 is 8507.149793999999... as a double, 8507.149794 to
    // 15 digits (and exactly); below one the zeros after the point are no
    // digits of it; a minus stays.
    {"EspFromDemSwitchOnGerman",
     "100",
     kRowDem,
     true,
     true,
     Arithmetic::kDouble,
     kRowEsp,
     {std::string("100 DEM ÷ 1,95583 = 51,129188119621851") + kEllipsis + " EUR",
      "(EG) 1103/97: auf 3 Dezimalstellen gerundet: 51,129 EUR",
      "51,129 EUR × 166,386 = 8.507,149794 ESP", "auf 2 Dezimalstellen gerundet: 8.507,15 ESP"}},
    {"IepFromACentGerman",
     "0,01",
     kRowEur,
     true,
     false,
     Arithmetic::kDouble,
     kRowIep,
     {"0,01 EUR × 0,787564 = 0,00787564 IEP", "auf 2 Dezimalstellen gerundet: 0,01 IEP"}},
    {"GrdFromMinusEuroGerman",
     "-0,42",
     kRowEur,
     true,
     false,
     Arithmetic::kDouble,
     kRowGrd,
     {"-0,42 EUR × 340,75 = -143,115 GRD", "auf 2 Dezimalstellen gerundet: -143,11 GRD",
      "exakt: -143,115 → -143,12 (ohne „Rechnen wie Tarvex 2.5 (Gleitkomma)“)"}},
    // Past 15 digits the places are zeros: the double 989999130803800960 to
    // 15 digits. The field shows what the doubles always showed.
    {"ItlFromFifteenDigitsEnglish",
     "999999999999999",
     kRowDem,
     false,
     false,
     Arithmetic::kDouble,
     kRowItl,
     {std::string("999,999,999,999,999 DEM ÷ 1.95583 = 511,291,881,196,218") + kEllipsis + " EUR",
      "511,291,881,196,218 EUR × 1,936.27 = 989,999,130,803,801,000 ITL",
      "rounded to 2 decimal places: 989,999,130,803,800,960.00 ITL",
      std::string("exact: 989,999,130,803,800,976.4294442768543278") + kEllipsis +
          " → 989,999,130,803,800,976.43 (without \"Calculate as Tarvex 2.5 (floating point)\")"}},
    // A quotient that ends shows no "…", whatever the rate's denominator
    // (340,75 is 1363/4); one that does not end shows it.
    {"EurFromGrdEndingQuotientGerman",
     "681,5",
     kRowGrd,
     true,
     false,
     Arithmetic::kDouble,
     kRowEur,
     {"681,5 GRD ÷ 340,75 = 2 EUR", "auf 2 Dezimalstellen gerundet: 2,00 EUR"}},
    {"EurFromDemEndingQuotientGerman",
     "19,5583",
     kRowDem,
     true,
     false,
     Arithmetic::kDouble,
     kRowEur,
     {"19,558299999999999 DEM ÷ 1,95583 = 10 EUR", "auf 2 Dezimalstellen gerundet: 10,00 EUR"}},
    {"EurFromGrdQuarterGerman",
     "0,25",
     kRowGrd,
     true,
     false,
     Arithmetic::kDouble,
     kRowEur,
     {std::string("0,25 GRD ÷ 340,75 = 0,0007336757153338") + kEllipsis + " EUR",
      "auf 2 Dezimalstellen gerundet: 0,00 EUR"}},
    {"EurFromDemSwitchOnGerman",
     "100",
     kRowDem,
     true,
     true,
     Arithmetic::kDouble,
     kRowEur,
     {std::string("100 DEM ÷ 1,95583 = 51,129188119621851") + kEllipsis + " EUR",
      "auf 2 Dezimalstellen gerundet: 51,13 EUR"}},
    // Exact arithmetic: the euro amount as its exact digits, cut after 16.
    {"BefFromDemSwitchOnExactGerman",
     "100",
     kRowDem,
     true,
     true,
     Arithmetic::kExact,
     kRowBef,
     {std::string("100 DEM ÷ 1,95583 = 51,1291881196218485") + kEllipsis + " EUR",
      "(EG) 1103/97: auf 3 Dezimalstellen gerundet: 51,129 EUR",
      "51,129 EUR × 40,3399 = 2.062,5387471 BEF", "auf 2 Dezimalstellen gerundet: 2.062,54 BEF"}},
    // The switch carries three euro decimals, and the steps show all three,
    // a trailing zero too: 1/3 / 1.95583 = 0.17043... -> 0,170; 0.17 x 340.75
    // = 57.9275 exactly and as a double (Python: 0.17 * 340.75 == 57.9275).
    {"GrdFromDemThirdSwitchOnFourPlacesExactGerman",
     "1/3",
     kRowDem,
     true,
     true,
     Arithmetic::kExact,
     kRowGrd,
     {std::string("0,3333333333333333") + kEllipsis + " DEM ÷ 1,95583 = 0,1704306270654061" +
          kEllipsis + " EUR",
      "(EG) 1103/97: auf 3 Dezimalstellen gerundet: 0,170 EUR", "0,170 EUR × 340,75 = 57,9275 GRD",
      "auf 4 Dezimalstellen gerundet: 57,9275 GRD"},
     tarvex::kCurrencyCount,
     4},
    {"GrdFromDemThirdSwitchOnFourPlacesEnglish",
     "1/3",
     kRowDem,
     false,
     true,
     Arithmetic::kDouble,
     kRowGrd,
     {std::string("0.3333333333333333 DEM ÷ 1.95583 = 0.1704306270654062") + kEllipsis + " EUR",
      "(EC) 1103/97: rounded to 3 decimal places: 0.170 EUR", "0.170 EUR × 340.75 = 57.9275 GRD",
      "rounded to 4 decimal places: 57.9275 GRD"},
     tarvex::kCurrencyCount,
     4},
    {"EurFromDemThirdSwitchOnFourPlacesExactEnglish",
     "1/3",
     kRowDem,
     false,
     true,
     Arithmetic::kExact,
     kRowEur,
     {std::string("0.3333333333333333") + kEllipsis + " DEM ÷ 1.95583 = 0.1704306270654061" +
          kEllipsis + " EUR",
      "(EC) 1103/97: rounded to 3 decimal places: 0.170 EUR"},
     tarvex::kCurrencyCount,
     4},
    // A whole euro amount keeps its three zeros: 1955.83 / 1.95583 = 1000 -> 1.000,000.
    {"BefFromDemWholeEuroSwitchOnExactGerman",
     "1955,83",
     kRowDem,
     true,
     true,
     Arithmetic::kExact,
     kRowBef,
     {"1.955,83 DEM ÷ 1,95583 = 1.000 EUR",
      "(EG) 1103/97: auf 3 Dezimalstellen gerundet: 1.000,000 EUR",
      "1.000,000 EUR × 40,3399 = 40.339,9 BEF", "auf 2 Dezimalstellen gerundet: 40.339,90 BEF"}},
    {"GrdFromDemSwitchOffExactEnglish",
     "100",
     kRowDem,
     false,
     false,
     Arithmetic::kExact,
     kRowGrd,
     {std::string("100 DEM ÷ 1.95583 = 51.1291881196218485") + kEllipsis + " EUR",
      std::string("51.1291881196218485") + kEllipsis + " EUR × 340.75 = 17,422.2708517611448847" +
          kEllipsis + " GRD",
      "rounded to 2 decimal places: 17,422.27 GRD"}},
    // The typed field and the value field.
    {"TypedDemGerman",
     "100",
     kRowDem,
     true,
     false,
     Arithmetic::kDouble,
     kRowDem,
     {"ausgewertet: 100 = 100"}},
    {"ValueFieldGerman",
     "100",
     kRowDem,
     true,
     false,
     Arithmetic::kDouble,
     tarvex::kValueFieldRow,
     {"ausgewertet: 100 = 100 DEM", "auf 2 Dezimalstellen gerundet: 100,00 DEM"}},
    {"TypedWithRejectedCharacterEnglish",
     "12a3",
     kRowDem,
     false,
     false,
     Arithmetic::kDouble,
     kRowDem,
     // An ignored character makes no amount; the working says what was carried on.
     {"ignored (beep): \"a\"",
      "does not evaluate (ignored (beep): \"a\"): 12; carried on with 12"}},
    {"TypedThatFailsGerman",
     "5/0",
     kRowDem,
     true,
     false,
     Arithmetic::kDouble,
     kRowDem,
     {"nicht auswertbar (Division durch null): 5/0; weiter mit 5"}},
    {"ValueFieldThatFailsEnglish",
     "5/0",
     kRowDem,
     false,
     false,
     Arithmetic::kDouble,
     tarvex::kValueFieldRow,
     {"does not evaluate (division by zero)"}},
    // EUR typed: the euro amount goes on as typed.
    {"GrdFromEurGerman",
     "100",
     kRowEur,
     true,
     true,
     Arithmetic::kDouble,
     kRowGrd,
     {"100 EUR × 340,75 = 34.075 GRD", "auf 2 Dezimalstellen gerundet: 34.075,00 GRD"}},
    {"TypedEurExpressionEnglish",
     "12,5*4",
     kRowEur,
     false,
     false,
     Arithmetic::kDouble,
     kRowEur,
     // Under English conventions the comma groups thousands: "12,5" is no
     // amount, never 125.
     {"does not evaluate (a thousands separator out of place): 12; carried on with 12"}},
    // The exact note: 0.42 x 340.75 = 143.115 exactly, the doubles show 143,11
    // (their product is 143.11499999999998..., 143.115 to 15 digits).
    {"ExactNoteOnGrdGerman",
     "0,42",
     kRowEur,
     true,
     false,
     Arithmetic::kDouble,
     kRowGrd,
     {"0,42 EUR × 340,75 = 143,115 GRD", "auf 2 Dezimalstellen gerundet: 143,11 GRD",
      "exakt: 143,115 → 143,12 (ohne „Rechnen wie Tarvex 2.5 (Gleitkomma)“)"}},
    {"ExactNoteOnGrdEnglish",
     "0.42",
     kRowEur,
     false,
     false,
     Arithmetic::kDouble,
     kRowGrd,
     {"0.42 EUR × 340.75 = 143.115 GRD", "rounded to 2 decimal places: 143.11 GRD",
      "exact: 143.115 → 143.12 (without \"Calculate as Tarvex 2.5 (floating point)\")"}},
    {"NoExactNoteInExactMode",
     "0,42",
     kRowEur,
     true,
     false,
     Arithmetic::kExact,
     kRowGrd,
     {"0,42 EUR × 340,75 = 143,115 GRD", "auf 2 Dezimalstellen gerundet: 143,12 GRD"}},
    {"ExactNoteOnTheValueField",
     "2,675",
     kRowEur,
     true,
     false,
     Arithmetic::kDouble,
     tarvex::kValueFieldRow,
     {"ausgewertet: 2,675 = 2,6749999999999998 EUR", "auf 2 Dezimalstellen gerundet: 2,67 EUR",
      "exakt: 2,675 → 2,68 (ohne „Rechnen wie Tarvex 2.5 (Gleitkomma)“)"}},
    // The later currencies' rows, in both arithmetics: 25 x 15.6466 is 391.165
    // exactly, the double product 391.16499999999996...; 25 x 239.64 = 5991 has
    // nothing to note.
    {"EekFromEurLaterRowsEnglish",
     "25",
     kRowEur,
     false,
     false,
     Arithmetic::kDouble,
     kRowEek,
     {"25 EUR × 15.6466 = 391.165 EEK", "rounded to 2 decimal places: 391.16 EEK",
      "exact: 391.165 → 391.17 (without \"Calculate as Tarvex 2.5 (floating point)\")"},
     tarvex::kAllCurrencyCount},
    {"SitFromEurLaterRowsGerman",
     "25",
     kRowEur,
     true,
     false,
     Arithmetic::kDouble,
     kRowSit,
     {"25 EUR × 239,64 = 5.991 SIT", "auf 2 Dezimalstellen gerundet: 5.991,00 SIT"},
     tarvex::kAllCurrencyCount},
    {"EekFromEurLaterRowsExactGerman",
     "25",
     kRowEur,
     true,
     false,
     Arithmetic::kExact,
     kRowEek,
     {"25 EUR × 15,6466 = 391,165 EEK", "auf 2 Dezimalstellen gerundet: 391,17 EEK"},
     tarvex::kAllCurrencyCount},
    // Typed into a later currency: 250 / 1.95583 = 127.82297029905462131...,
    // x 40.3399 = 5156.36583956683351... exactly; the working text carries the
    // quotient's 17 significant digits, and the doubles agree to the cent.
    {"BefFromBgnLaterRowsGerman",
     "250",
     kRowBgn,
     true,
     false,
     Arithmetic::kDouble,
     kRowBef,
     {std::string("250 BGN ÷ 1,95583 = 127,82297029905462") + kEllipsis + " EUR",
      "127,82297029905462 EUR × 40,3399 = 5.156,36583956683 BEF",
      "auf 2 Dezimalstellen gerundet: 5.156,37 BEF"},
     tarvex::kAllCurrencyCount},
    // An empty field (the first start) has no working, nor have the fields
    // filled from it.
    {"EmptyEurFieldItself", "", kRowEur, true, false, Arithmetic::kDouble, kRowEur, {}},
    {"EmptyEurFieldOnDem", "", kRowEur, true, false, Arithmetic::kDouble, kRowDem, {}},
    {"EmptyEurFieldOnValue",
     "",
     kRowEur,
     true,
     false,
     Arithmetic::kDouble,
     tarvex::kValueFieldRow,
     {}},
    // Only rejected characters: nothing left to evaluate, named in words.
    {"OnlyRejectedCharactersEnglish",
     "abc",
     kRowEur,
     false,
     false,
     Arithmetic::kDouble,
     kRowEur,
     {"ignored (beep): \"a\", \"b\", \"c\"",
      "does not evaluate (ignored (beep): \"a\", \"b\", \"c\"); carried on with 0"}},
    {"IncompleteExpressionValueGerman",
     "12+",
     kRowEur,
     true,
     false,
     Arithmetic::kDouble,
     tarvex::kValueFieldRow,
     {"nicht auswertbar (kein vollständiger Ausdruck)"}},
    // A failed euro text goes on as its leading number: 12 x 1.95583 = 23.46996.
    {"DemFromIncompleteEurEnglish",
     "12+",
     kRowEur,
     false,
     false,
     Arithmetic::kDouble,
     kRowDem,
     {"12 EUR × 1.95583 = 23.46996 DEM", "rounded to 2 decimal places: 23.47 DEM"}},
    // A tiny negative amount rounds to a zero without a sign, in the
    // doubles as in the exact arithmetic, so no note tells the two apart.
    {"TinyNegativeRoundsToAZero",
     "-0,00000000000000001",
     kRowEur,
     true,
     false,
     Arithmetic::kDouble,
     tarvex::kValueFieldRow,
     {"ausgewertet: -0,00000000000000001 = 0 EUR", "auf 0 Dezimalstellen gerundet: 0 EUR"},
     tarvex::kCurrencyCount,
     0},
    // The exact amount keeps its minus sign below the last decimal it shows.
    {"ExactAmountKeepsTheMinusSign",
     "-0,00000000000000001",
     kRowEur,
     true,
     false,
     Arithmetic::kExact,
     tarvex::kValueFieldRow,
     {std::string("ausgewertet: -0,00000000000000001 = -0") + kEllipsis + " EUR",
      "auf 0 Dezimalstellen gerundet: 0 EUR"},
     tarvex::kCurrencyCount,
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, FieldWorking, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the two arithmetics agree, no field carries the note.
TEST(FieldWorkingNote, AbsentWhereTheDoublesAgreeWithTheExactResult) {
    tarvex::RecalcRecord record;
    tarvex::Converted("100", kRowDem, Settings(true, true, Arithmetic::kDouble), &record);
    const tarvex::RecalcWorking working(record, TextsIn(true));
    for (int row = tarvex::kValueFieldRow; row < tarvex::kCurrencyCount; ++row) {
        for (const std::string& line : working.Lines(row)) {
            EXPECT_EQ(line.find("exakt"), std::string::npos) << row << ": " << line;
        }
    }
}

// The later rows agree with the exact arithmetic wherever the cents agree:
// a note appears only where the exact rerun shows another text. Before the
// record kept its settings whole, the rerun lost the row count and every
// later field ended in "exakt: ? → ".
TEST(FieldWorkingNote, LaterRowsNoteOnlyTrueDifferences) {
    for (const char* typed : {"25", "1", "100", "0,42", "250"}) {
        const auto settings =
            Settings(true, false, Arithmetic::kDouble, 2, tarvex::kAllCurrencyCount);
        const auto exactSettings =
            Settings(true, false, Arithmetic::kExact, 2, tarvex::kAllCurrencyCount);
        tarvex::RecalcRecord record;
        const tarvex::ConvertedTexts doubles = tarvex::Converted(typed, kRowEur, settings, &record);
        const tarvex::ConvertedTexts exact = tarvex::Converted(typed, kRowEur, exactSettings);
        const tarvex::RecalcWorking working(record, TextsIn(true));
        for (int row = kRowSit; row < tarvex::kAllCurrencyCount; ++row) {
            const auto i = static_cast<std::size_t>(row);
            const Lines lines = working.Lines(row);
            ASSERT_FALSE(lines.empty()) << typed << " row " << row;
            const bool noted = lines.back().rfind("exakt: ", 0) == 0;
            EXPECT_EQ(noted, doubles.fields[i] != exact.fields[i]) << typed << " row " << row;
            if (noted) {
                EXPECT_EQ(lines.back().find('?'), std::string::npos) << lines.back();
                EXPECT_NE(lines.back().find("→ " + exact.fields[i] + " "), std::string::npos)
                    << lines.back();
            }
        }
    }
}

// The record keeps the settings it was computed with, clamped as used.
TEST(RecalcRecord, KeepsItsSettingsWhole) {
    tarvex::RecalcSettings settings = Settings(true, true, Arithmetic::kExact, 12, 99);
    tarvex::RecalcRecord record;
    tarvex::Converted("1", kRowDem, settings, &record);
    EXPECT_EQ(record.settings.places, 9);
    EXPECT_EQ(record.settings.rowCount, tarvex::kAllCurrencyCount);
    EXPECT_TRUE(record.settings.roundEuro);
    EXPECT_EQ(record.settings.decimalPoint, ',');
    EXPECT_EQ(record.settings.separator, '.');
    EXPECT_TRUE(record.settings.IsExact());
}

// The report holds every field with its text, the value field first.
TEST(WorkingReport, ListsEveryFieldWithItsWorking) {
    tarvex::RecalcRecord record;
    tarvex::Converted("100", kRowDem, Settings(true, true, Arithmetic::kDouble), &record);
    const std::string report = tarvex::RecalcWorking(record, TextsIn(true)).Report();
    EXPECT_EQ(report.rfind("Wert der Eingabe (DEM): 100,00\n    ausgewertet: 100 = 100 DEM\n", 0),
              0u)
        << report;
    EXPECT_NE(report.find("\nBEF  2.062,54\n    100 DEM ÷ 1,95583"), std::string::npos) << report;
    EXPECT_NE(report.find("\nDEM  100\n    ausgewertet: 100 = 100\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nGRD  17.422,21\n"), std::string::npos) << report;
}

// Recording is what the recalculation does anyway: the texts are the same
// with and without a record, in both arithmetics.
TEST(RecalcRecord, LeavesTheComputedTextsAsTheyAre) {
    for (const Arithmetic arithmetic : {Arithmetic::kDouble, Arithmetic::kExact}) {
        for (const char* typed : {"100", "0,42", "12a3", "5/0", "", "-0,001", "1/3"}) {
            const auto settings = Settings(true, true, arithmetic, 4);
            tarvex::RecalcRecord record;
            const tarvex::ConvertedTexts with =
                tarvex::Converted(typed, kRowDem, settings, &record);
            const tarvex::ConvertedTexts without = tarvex::Converted(typed, kRowDem, settings);
            EXPECT_EQ(with.fields, without.fields) << typed;
            EXPECT_EQ(with.valueText, without.valueText) << typed;
            for (int row = 0; row < tarvex::kCurrencyCount; ++row) {
                if (row == kRowDem) continue;
                EXPECT_EQ(record.texts[static_cast<std::size_t>(row)],
                          with.fields[static_cast<std::size_t>(row)]);
            }
        }
    }
}

}  // namespace

// A double product is shown to the 15 significant digits a double holds
// ('%.15g' written out fixed), grouped under the record's marks, at any
// magnitude.
TEST(WorkingNumbers, DoubleShowsFifteenSignificantDigits) {
    tarvex::RecalcRecord record;
    record.settings = Settings(true, false, Arithmetic::kDouble);
    const tarvex::WorkingNumbers numbers(record);
    const struct {
        double x;
        const char* shown;
    } cases[] = {
        {8507.149793999999, "8.507,149794"},
        {-2.5, "-2,5"},
        {1.5e-7, "0,00000015"},
        {123456789012345678.0, "123.456.789.012.346.000"},
        {1e20, "100.000.000.000.000.000.000"},
        {0.0, "0"},
        {1.0 / 3.0, "0,333333333333333"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers.Double(c.x), c.shown) << c.x;
        std::string appended = "x = ";
        numbers.AppendDouble(appended, c.x);
        EXPECT_EQ(appended, std::string("x = ") + c.shown) << c.x;
    }
}
