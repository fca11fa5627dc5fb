#pragma once

#include "core/currency.h"

// The published table of whole conversions under German conventions: 100 DEM
// and 100 EUR at two places, 1000 ITL at four, with and without the
// triangulation switch. The pure recalculation and the recalculation driven
// through the dialog are both checked against this one copy.

namespace tarvex::test {

struct ConversionColumn {
    const char* name;
    const char* typed;
    int editedRow;
    int places;
    bool roundEuro;
    const char* valueField;
    double euroCarried;                  // the euro amount carried on between the steps
    const char* fields[kCurrencyCount];  // EUR, DEM, ... GRD; nullptr: the edited field
};

// clang-format off
inline constexpr ConversionColumn kConversionTable[] = {
    {"100 DEM, switch off", "100", 1, 2, false, "100,00", 51.12918811962185,
     {"51,13", nullptr, "2.062,55", "8.507,18", "335,39", "40,27", "98.999,91", "2.062,55",
      "112,67", "703,55", "10.250,48", "304,00", "17.422,27"}},
    {"100 DEM, switch on", "100", 1, 2, true, "100,00", 51.129,
     {"51,13", nullptr, "2.062,54", "8.507,15", "335,38", "40,27", "98.999,55", "2.062,54",
      "112,67", "703,55", "10.250,44", "304,00", "17.422,21"}},
    {"100 EUR", "100", 0, 2, false, "100,00", 100,
     {nullptr, "195,58", "4.033,99", "16.638,60", "655,96", "78,76", "193.627,00", "4.033,99",
      "220,37", "1.376,03", "20.048,20", "594,57", "34.075,00"}},
    // A typed euro amount is carried on unrounded: the switch changes nothing.
    {"100 EUR, switch on", "100", 0, 2, true, "100,00", 100,
     {nullptr, "195,58", "4.033,99", "16.638,60", "655,96", "78,76", "193.627,00", "4.033,99",
      "220,37", "1.376,03", "20.048,20", "594,57", "34.075,00"}},
    {"1000 ITL, four places, switch off", "1000", 6, 4, false, "1.000,0000", 0.5164568990894864,
     {"0,5165", "1,0101", "20,8338", "85,9312", "3,3877", "0,4067", nullptr, "20,8338", "1,1381",
      "7,1066", "103,5403", "3,0707", "175,9827"}},
    // The euro field shows three places although four are chosen.
    {"1000 ITL, four places, switch on", "1000", 6, 4, true, "1.000,0000", 0.516,
     {"0,516", "1,0092", "20,8154", "85,8552", "3,3847", "0,4064", nullptr, "20,8154", "1,1371",
      "7,1003", "103,4487", "3,0680", "175,8270"}},
};
// clang-format on

}  // namespace tarvex::test
