#pragma once

#include <string>

#include "cli/conversion.h"
#include "core/recalc_record.h"

// tarvex-convert --explain: the converter's outputs with the working of every
// field, in the same lines the window's tooltips show (ui/working_text.h).
// The record is the one the conversion filled.

namespace tarvex::cli {

// The working speaks German for a German locale name (de, de_DE.UTF-8, ...),
// English otherwise, as the window follows the user's language.
bool IsGermanLocaleName(const std::string& name);

// PlainReport with the working of each field indented under its line:
//   DEM  100,00
//       ausgewertet: 100 = 100 DEM
//       ...
//   BEF   2.062,54
//       100 DEM ÷ 1,95583 = 51,12918811962185… EUR
std::string PlainReportWithWorking(const ConversionResult& result, const RecalcRecord& record,
                                   bool german);

// JsonObject with one more member, "working": {"value":[lines], "EUR":[lines], ...}.
std::string JsonObjectWithWorking(const ConversionResult& result, const RecalcRecord& record,
                                  bool german);

}  // namespace tarvex::cli
