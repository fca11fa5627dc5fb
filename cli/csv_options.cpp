#include "cli/csv_options.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "cli/csv_jobs.h"
#include "cli/options.h"
#include "cli/text_encoding.h"
#include "converter/errors.h"
#include "core/text_escape.h"

namespace tarvex::cli {
namespace {

// "Preis" by name, "3" by number (a name of digits only is taken as a number).
std::optional<CsvColumn> ParseColumn(const std::string& text, bool header) {
    CsvColumn column;
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), column.number);
        if (error != std::errc() || end != text.data() + text.size() || column.number < 1) {
            return std::nullopt;
        }
        return column;
    }
    if (text.empty() || !header) return std::nullopt;
    column.name = text;
    return column;
}

std::optional<char> ParseDelimiter(const std::string& text) {
    if (text == "tab" || text == "\\t") return '\t';
    if (text.size() != 1 || text[0] == '"' || text[0] == '\r' || text[0] == '\n') {
        return std::nullopt;
    }
    return text[0];
}

// Each reads a group of options into the request: a usage error, or none.
using UsageProblem = std::optional<std::string>;

// The amount column and where each row's currency comes from.
UsageProblem ReadColumns(const ParsedArguments& parsed, const std::string& columnRule,
                         CsvConversionOptions& csv) {
    if (!IsSet(parsed, Option::kColumn)) return "--csv needs --column COL";
    const std::string& columnText = ValueOf(parsed, Option::kColumn);
    const auto amount = ParseColumn(columnText, csv.header);
    if (!amount) {
        return "--column takes " + columnRule + ", not '" + PrintableArgument(columnText) + "'";
    }
    csv.amountColumn = *amount;
    if (IsSet(parsed, Option::kFrom) == IsSet(parsed, Option::kFromColumn)) {
        return "--csv needs either --from CODE or --from-column COL";
    }
    if (IsSet(parsed, Option::kFrom)) {
        const std::string& code = ValueOf(parsed, Option::kFrom);
        csv.fromRow = RowOfCode(code);
        if (csv.fromRow < 0) {
            return std::string(Describe(Error::kUnknownCurrencyCode)) + " '" +
                   PrintableArgument(code) + "'";
        }
        return std::nullopt;
    }
    const std::string& codesText = ValueOf(parsed, Option::kFromColumn);
    const auto codes = ParseColumn(codesText, csv.header);
    if (!codes) {
        return "--from-column takes " + columnRule + ", not '" + PrintableArgument(codesText) + "'";
    }
    csv.codeColumn = *codes;
    return std::nullopt;
}

// A ledger's habits: --skip and --sign-column.
UsageProblem ReadHabits(const ParsedArguments& parsed, const std::string& columnRule,
                        CsvConversionOptions& csv) {
    for (const std::string& rule : parsed.Values(InfoOf(Option::kSkip).longName)) {
        const std::size_t equals = rule.find('=');
        const auto column = ParseColumn(rule.substr(0, equals), csv.header);
        if (equals == std::string::npos || !column) {
            return "--skip takes COL=TEXT, COL " + columnRule + ", not '" +
                   PrintableArgument(rule) + "'";
        }
        csv.habits.skips.push_back({*column, rule.substr(equals + 1)});
    }
    if (IsSet(parsed, Option::kSignColumn)) {
        const std::string& text = ValueOf(parsed, Option::kSignColumn);
        const auto column = ParseColumn(text, csv.header);
        if (!column) {
            return "--sign-column takes " + columnRule + ", not '" + PrintableArgument(text) + "'";
        }
        csv.habits.signColumn = *column;
    }
    return std::nullopt;
}

// --check's claims, or the currencies the new fields get.
UsageProblem ReadChecks(const ParsedArguments& parsed, const std::string& columnRule,
                        const ConversionSettings& settings, CsvRequest& request) {
    for (const std::string& check : parsed.Values(InfoOf(Option::kCheck).longName)) {
        const std::size_t equals = check.find('=');
        const int row = RowOfCode(check.substr(0, equals));
        const auto column = equals == std::string::npos
                                ? std::nullopt
                                : ParseColumn(check.substr(equals + 1), request.options.header);
        if (row < 0 || !column) {
            return "--check takes CODE=COL, a currency code and " + columnRule + ", not '" +
                   PrintableArgument(check) + "'";
        }
        request.checks.push_back({row, *column});
    }
    if (!request.checks.empty()) {
        // The report takes the place of the file: nothing is added to it.
        for (const Option option : {Option::kTo, Option::kTotal, Option::kWorking}) {
            if (IsSet(parsed, option)) return LongName(option) + " does not go with --check";
        }
    } else if (settings.toRows.empty()) {
        return "--csv needs --to CODE[,CODE...] or --check CODE=COL";
    }
    request.options.toRows = settings.toRows;
    return std::nullopt;
}

// How the file is written: its delimiter and its encoding.
UsageProblem ReadFileForm(const ParsedArguments& parsed, CsvConversionOptions& csv) {
    if (IsSet(parsed, Option::kDelimiter)) {
        const std::string& delimiterText = ValueOf(parsed, Option::kDelimiter);
        const auto delimiter = ParseDelimiter(delimiterText);
        if (!delimiter) {
            return "--delimiter takes one character, or tab, not '" +
                   PrintableArgument(delimiterText) + "'";
        }
        csv.delimiter = *delimiter;
    }
    if (IsSet(parsed, Option::kEncoding)) {
        const std::string& name = ValueOf(parsed, Option::kEncoding);
        const auto encoding = EncodingOfName(name);
        if (!encoding) {
            return "--encoding takes " + std::string(EncodingNames()) + ", not '" +
                   PrintableArgument(name) + "'";
        }
        csv.encoding = *encoding;
    }
    return std::nullopt;
}

// What the run writes besides the file, on how many cores, and from which file.
UsageProblem ReadRun(const ParsedArguments& parsed, CsvRequest& request) {
    request.options.total = IsSet(parsed, Option::kTotal);
    if (IsSet(parsed, Option::kWorking)) {
        request.workingPath = ValueOf(parsed, Option::kWorking);
        if (request.workingPath.empty()) return "--working takes a FILE";
        request.options.working = true;
    }
    if (IsSet(parsed, Option::kJobs)) {
        const std::string& jobsText = ValueOf(parsed, Option::kJobs);
        int jobs = 0;
        const auto [end, error] =
            std::from_chars(jobsText.data(), jobsText.data() + jobsText.size(), jobs);
        if (error != std::errc() || end != jobsText.data() + jobsText.size() || jobs < 1 ||
            jobs > kMostJobs) {
            return "--jobs takes a number of cores from 1 to " + std::to_string(kMostJobs) +
                   ", not '" + PrintableArgument(jobsText) + "'";
        }
        request.jobs = jobs;
    }
    const std::vector<std::string>& operands = parsed.operands;
    if (operands.size() > 1) {
        return "unexpected argument '" + PrintableArgument(operands[1]) +
               "' (--csv reads one FILE)";
    }
    if (!operands.empty() && operands[0] != "-") request.path = operands[0];
    return std::nullopt;
}

}  // namespace

CsvRequest ReadCsvRequest(const ParsedArguments& parsed, const ConversionSettings& settings) {
    CsvRequest request;
    CsvConversionOptions& csv = request.options;
    csv.settings = settings;
    csv.header = !IsSet(parsed, Option::kNoHeader);
    csv.strict = IsSet(parsed, Option::kStrict);
    const std::string columnRule = csv.header ? "a header name or a column number from 1"
                                              : "a column number from 1 (--no-header)";
    // In the order the usage errors are looked for; the first one found is told.
    UsageProblem problem = ReadColumns(parsed, columnRule, csv);
    if (!problem) problem = ReadHabits(parsed, columnRule, csv);
    if (!problem) problem = ReadChecks(parsed, columnRule, settings, request);
    if (!problem) problem = ReadFileForm(parsed, csv);
    if (!problem) problem = ReadRun(parsed, request);
    if (problem) request.usageError = std::move(*problem);
    return request;
}

}  // namespace tarvex::cli
