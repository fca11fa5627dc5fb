// tarvex-convert: the converter's recalculation from a terminal. It computes
// what the window shows after the expression is typed into the currency's
// field, and prints it. It never reads or writes the user's
// settings.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/checked_output.h"
#include "cli/code_list.h"
#include "cli/conversion.h"
#include "cli/conversion_notes.h"
#include "cli/csv_command.h"
#include "cli/csv_options.h"
#include "cli/exit_status.h"
#include "cli/explain_output.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/published_examples.h"
#include "cli/standard_streams.h"
#include "converter/errors.h"
#include "core/numeric_locale.h"
#include "core/text_escape.h"
#include "core/utf8.h"

namespace {

using tarvex::cli::ConversionSettings;
using tarvex::cli::Option;

int UsageError(const std::string& message) {
    std::fprintf(stderr, "tarvex-convert: %s\n%s", message.c_str(),
                 tarvex::cli::UsageText().c_str());
    return tarvex::cli::kExitUsage;
}

void Note(const std::string& message) {
    std::fprintf(stderr, "tarvex-convert: %s\n", message.c_str());
}

// "unknown currency code 'XYZ'"
std::string UnknownCode(std::string_view utf8) {
    return std::string(tarvex::Describe(tarvex::Error::kUnknownCurrencyCode)) + " '" +
           tarvex::PrintableArgument(utf8) + "'";
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A whole number from 0 to 9, blanks around it and a sign allowed ("3", " +3 ").
std::optional<int> ParsePlaces(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int places = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), places);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || places < 0 ||
        places > 9) {
        return std::nullopt;
    }
    return places;
}

// One batch line, appended to out; an error message when it cannot be
// converted, or with strict when the window would not take its text whole.
std::optional<std::string> ConvertLine(std::string_view line, long number,
                                       const ConversionSettings& settings,
                                       const tarvex::RecalcSettings& recalc, bool json, bool strict,
                                       std::string& out, bool* noValue) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return "no tab between CURRENCY and EXPRESSION";
    std::string_view code = line.substr(0, tab);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    const int row = tarvex::RowOfCode(code);
    if (row < 0) return UnknownCode(code);
    const auto result = tarvex::cli::ConvertText(row, line.substr(tab + 1), settings, recalc);
    if (strict) {
        if (auto refusal = tarvex::cli::StrictRefusal(result)) return refusal;
    }
    if (json) {
        tarvex::cli::AppendJsonObject(out, result);
    } else {
        tarvex::cli::AppendPlainLine(out, result);
        for (const std::string& note : tarvex::cli::ConversionNotes(result)) {
            Note("line " + std::to_string(number) + ": " + note);
        }
    }
    if (!result.outcome.HasValue()) *noValue = true;
    return std::nullopt;
}

// A line far longer than any field holds is not converted; its start is
// named, cut and marked, so the error line stays short.
std::string OverlongLineError(std::string_view line) {
    constexpr std::size_t kEchoBytes = 32;
    return "line longer than " + std::to_string(tarvex::cli::LineReader::kMaxLineBytes) +
           " bytes, not converted: '" +
           tarvex::PrintableArgument(tarvex::FirstBytes(line, kEchoBytes)) + "\u2026'";
}

int RunBatch(const ConversionSettings& settings, bool json, bool strict,
             tarvex::cli::LineReader& input, tarvex::cli::CheckedOutput& output) {
    // The recalculation's settings are the same for every line.
    const tarvex::RecalcSettings recalc = tarvex::cli::ConverterStateOf(settings).Recalc();
    std::string_view line;
    long number = 0;
    bool allGood = true;
    // A line that is no amount is printed, provisional, and fails the run.
    bool noValue = false;
    while (input.Next(line)) {
        ++number;
        std::string& out = output.Buffer();
        const auto error = input.LastLineCut() ? std::optional(OverlongLineError(line))
                                               : ConvertLine(line, number, settings, recalc, json,
                                                             strict, out, &noValue);
        if (error) {
            allGood = false;
            out += json ? tarvex::cli::JsonError(number, *error)
                        : "error\tline " + std::to_string(number) + ": " + *error;
        }
        out += '\n';
        output.Written();
        // Nobody reads what follows (a closed pipe, a full disk): stop here.
        if (output.Error() != 0) break;
    }
    if (input.Error() != 0) return tarvex::cli::kExitInputOutput;
    return allGood && !noValue ? tarvex::cli::kExitDone : tarvex::cli::kExitBadInput;
}

// --help, --version and --self-test, which take the place of a conversion;
// none when none is asked for.
std::optional<int> RunInformation(const tarvex::cli::ParsedArguments& parsed,
                                  tarvex::cli::StandardStreams& io) {
    using tarvex::cli::IsSet;
    if (IsSet(parsed, Option::kHelp)) {
        io.Output().Write(tarvex::cli::HelpText());
        return tarvex::cli::kExitDone;
    }
    if (IsSet(parsed, Option::kSelfTest)) {
        return tarvex::cli::RunSelfTest(tarvex::cli::BuiltInPublishedExamples(), io.Output());
    }
    if (IsSet(parsed, Option::kVersion)) {
        io.Output().Write("tarvex-convert " TARVEX_VERSION "\n");
        return tarvex::cli::kExitDone;
    }
    return std::nullopt;
}

// The settings of every mode from the options: a usage error, or none. The
// conventions' marks point into `locale`, which keeps them.
std::optional<std::string> ReadSettings(const tarvex::cli::ParsedArguments& parsed,
                                        tarvex::NumericLocale& locale,
                                        ConversionSettings& settings) {
    using tarvex::cli::IsSet;
    using tarvex::cli::ValueOf;
    if (IsSet(parsed, Option::kPlaces)) {
        const std::string& text = ValueOf(parsed, Option::kPlaces);
        const auto places = ParsePlaces(text);
        if (!places) {
            return "places must be a whole number from 0 to 9, not '" +
                   tarvex::PrintableArgument(text) + "'";
        }
        settings.places = *places;
    }
    settings.round = IsSet(parsed, Option::kRound);
    // Exact unless --doubles; --exact, the default, may still be given.
    if (IsSet(parsed, Option::kExact) && IsSet(parsed, Option::kDoubles)) {
        return "--exact and --doubles ask for two arithmetics; give one";
    }
    if (IsSet(parsed, Option::kDoubles)) settings.exact = false;
    if (IsSet(parsed, Option::kExact)) settings.exact = true;
    if (IsSet(parsed, Option::kUnits)) {
        const std::string& units = ValueOf(parsed, Option::kUnits);
        if (units != "places" && units != "legal") {
            return "--units takes places or legal, not '" + tarvex::PrintableArgument(units) + "'";
        }
        settings.legalUnits = units == "legal";
    }
    settings.all = IsSet(parsed, Option::kAll);
    const bool localeGiven = IsSet(parsed, Option::kLocale);
    const std::string localeName =
        localeGiven ? ValueOf(parsed, Option::kLocale) : tarvex::UserNumericLocaleName();
    // A name from the environment falls back to C as the C library's does; a
    // name given here is meant, so a typing error must not pass for C.
    if (localeGiven && !tarvex::NumericLocale::IsKnown(localeName)) {
        return "unknown locale '" + tarvex::PrintableArgument(localeName) + "'";
    }
    locale = tarvex::NumericLocale(localeName);
    settings.conventions = locale.Conventions();
    if (IsSet(parsed, Option::kTo)) {
        const auto list = tarvex::cli::ParseCodeList(ValueOf(parsed, Option::kTo));
        if (!list.repeated.empty()) {
            return "'" + tarvex::PrintableArgument(list.repeated) + "' is named twice in --to";
        }
        if (list.rows.empty()) return UnknownCode(list.unknown) + " in --to";
        settings.toRows = list.rows;
    }
    return std::nullopt;
}

// Each option names where it may be used (cli/options.h): one used where it
// may not, or none.
std::optional<std::string> MisplacedOption(const tarvex::cli::ParsedArguments& parsed, bool csv) {
    for (const tarvex::cli::OptionInfo& info : tarvex::cli::kOptionTable) {
        if (!tarvex::cli::IsSet(parsed, info.option)) continue;
        if (csv && info.use == tarvex::cli::OptionUse::kNotWithCsv) {
            return tarvex::cli::LongName(info.option) + " does not go with --csv";
        }
        if (!csv && info.use == tarvex::cli::OptionUse::kCsvOnly) {
            return tarvex::cli::LongName(info.option) + " goes with --csv only";
        }
    }
    return std::nullopt;
}

// One conversion of the operands CURRENCY and EXPRESSION.
int RunConversion(const tarvex::cli::ParsedArguments& parsed, const ConversionSettings& settings,
                  tarvex::cli::StandardStreams& io) {
    using tarvex::cli::IsSet;
    const std::vector<std::string>& operands = parsed.operands;
    if (operands.empty()) return UsageError("missing CURRENCY and EXPRESSION");
    if (operands.size() < 2) return UsageError("missing EXPRESSION");
    if (operands.size() > 2) {
        return UsageError("unexpected argument '" + tarvex::PrintableArgument(operands[2]) +
                          "' (quote an expression that holds spaces)");
    }
    const std::string& code = operands[0];
    const int row = tarvex::RowOfCode(code);
    if (row < 0) return UsageError(UnknownCode(code));

    const bool json = IsSet(parsed, Option::kJson);
    const bool explain = IsSet(parsed, Option::kExplain);
    const auto result = tarvex::cli::ConvertText(row, operands[1], settings, explain);
    const tarvex::RecalcRecord& record = result.outcome.steps;
    if (IsSet(parsed, Option::kStrict)) {
        // No numbers for a text the window would not take whole.
        if (const auto refusal = tarvex::cli::StrictRefusal(result)) {
            if (json) {
                io.Output().Write(tarvex::cli::JsonError(*refusal) + '\n');
            } else {
                Note(*refusal);
            }
            return tarvex::cli::kExitBadInput;
        }
    }
    if (explain) {
        // The working is English whatever the conventions, as all the output is.
        io.Output().Write(json ? tarvex::cli::JsonObjectWithWorking(result, record) + "\n"
                               : tarvex::cli::PlainReportWithWorking(result, record));
    } else {
        io.Output().Write(json ? tarvex::cli::JsonObject(result) + '\n'
                               : tarvex::cli::PlainReport(result));
    }
    if (!json) {
        for (const std::string& note : tarvex::cli::ConversionNotes(result)) Note(note);
    }
    // A text that is no amount shows its provisional fields, and fails.
    return result.outcome.HasValue() ? tarvex::cli::kExitDone : tarvex::cli::kExitBadInput;
}

int Run(int argc, char** argv, tarvex::cli::StandardStreams& io) {
    using tarvex::cli::IsSet;
    // The command line is read once, by the option table; everything below
    // asks the result.
    const tarvex::cli::ParsedArguments parsed = tarvex::cli::ParseArguments(
        std::vector<std::string>(argv + 1, argv + argc), tarvex::cli::OptionSpecs());
    if (parsed.error) return UsageError(tarvex::PrintableArgument(*parsed.error));
    if (const auto status = RunInformation(parsed, io)) return *status;

    tarvex::NumericLocale locale;
    ConversionSettings settings;
    if (const auto error = ReadSettings(parsed, locale, settings)) return UsageError(*error);
    const bool csv = IsSet(parsed, Option::kCsv);
    if (const auto error = MisplacedOption(parsed, csv)) return UsageError(*error);
    if (csv) {
        tarvex::cli::CsvRequest request = tarvex::cli::ReadCsvRequest(parsed, settings);
        if (!request.usageError.empty()) return UsageError(request.usageError);
        request.program = "tarvex-convert " TARVEX_VERSION;
        request.arguments.assign(argv + 1, argv + argc);
        return tarvex::cli::RunCsvConversion(request, io);
    }
    if (IsSet(parsed, Option::kBatch)) {
        if (!parsed.operands.empty()) return UsageError("--batch takes no CURRENCY or EXPRESSION");
        if (IsSet(parsed, Option::kExplain)) {
            return UsageError("--explain takes one conversion, not --batch");
        }
        return RunBatch(settings, IsSet(parsed, Option::kJson), IsSet(parsed, Option::kStrict),
                        io.Input(), io.Output());
    }
    return RunConversion(parsed, settings, io);
}

}  // namespace

int main(int argc, char** argv) {
    // First, before anything can open a file on a closed standard descriptor.
    tarvex::cli::StandardStreams io;
    const int status = Run(argc, argv, io);
    return io.Finish() ? status : tarvex::cli::kExitInputOutput;
}
