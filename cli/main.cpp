// tarvex-convert: the converter's recalculation from a terminal. It computes
// what the window shows after the expression is typed into the currency's
// field, and prints it. It never reads or writes the user's
// settings.
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/platform/numeric_locale.h"
#include "cli/conversion.h"
#include "cli/output.h"
#include "layer/cp1252.h"

namespace {

using tarvex::cli::ConversionSettings;

constexpr int kExitUsage = 2;
constexpr int kExitBadLines = 1;

constexpr const char* kUsage =
    "usage: tarvex-convert [-p|--places N] [-r|--round] [-x|--exact] [-l|--locale NAME] [--json]\n"
    "                      [--all] CURRENCY EXPRESSION\n"
    "       tarvex-convert [options] --batch   (lines \"CURRENCY<TAB>EXPRESSION\" on stdin)\n"
    "       tarvex-convert --help | --version\n";

// The help text up to the later currencies' rates, which come from the table.
constexpr const char* kHelpHead =
    "Converts an amount or a short expression between the euro and the twelve\n"
    "currencies it replaced, as the Tarvex window does, or the nine that the\n"
    "euro replaced later.\n"
    "\n"
    "  CURRENCY         EUR DEM BEF ESP FRF IEP ITL LUF NLG ATS PTE FIM GRD (any case),\n"
    "                   or a later one (units per euro):\n";

constexpr const char* kHelp =
    "  EXPRESSION       what is typed into that currency's field, e.g. 100 or 12,5*4\n"
    "  -p, --places N   decimal places shown, 0 to 9 (default 2)\n"
    "  -r, --round      round the euro amount to three places before converting on\n"
    "                   (triangulation per (EG) 1103/97)\n"
    "  -x, --exact      exact decimal arithmetic: every amount rounded on its exact\n"
    "                   value, half away from zero (default: the window's doubles)\n"
    "  -l, --locale N   number conventions of locale N (de_DE, en_US, fr_FR, C);\n"
    "                   default: LC_ALL, LC_NUMERIC or LANG\n"
    "  --all            also show the later currencies, after GRD; without it\n"
    "                   a later currency shows only when it is the one typed\n"
    "  --json           one JSON object per conversion\n"
    "  --batch          read CURRENCY<TAB>EXPRESSION lines from stdin, one result line\n"
    "                   each (tab-separated: value code, value, the fields as shown);\n"
    "                   a bad line gives an error line and the batch goes on; the exit\n"
    "                   status is 1 when any line was bad\n"
    "  --help, --version\n";

// The later currencies with their rates, four to a line, as the table holds them.
std::string LaterCurrencyHelp() {
    constexpr int kPerLine = 4;
    std::string text;
    for (int row = tarvex::kCurrencyCount; row < tarvex::kAllCurrencyCount; ++row) {
        const int column = (row - tarvex::kCurrencyCount) % kPerLine;
        text += column == 0 ? "                   " : "  ";
        text += std::string(g_aCurrency[row].code) + " " + g_aCurrency[row].rateText;
        if (column == kPerLine - 1 || row == tarvex::kAllCurrencyCount - 1) text += '\n';
    }
    return text;
}

int UsageError(const std::string& message) {
    std::cerr << "tarvex-convert: " << message << '\n' << kUsage;
    return kExitUsage;
}

// Text from the terminal as the field would hold it, and back for messages.
std::string FieldText(const std::string& utf8) { return tarvex::Utf8ToCp1252(utf8); }
std::string Printable(const std::string& utf8) { return tarvex::Cp1252ToUtf8(FieldText(utf8)); }

std::optional<int> ParsePlaces(const QString& text) {
    bool ok = false;
    const int places = text.toInt(&ok, 10);
    if (!ok || places < 0 || places > 9) return std::nullopt;
    return places;
}

// One batch line; an error message when it cannot be converted.
std::optional<std::string> ConvertLine(std::string line, const ConversionSettings& settings,
                                       bool json, std::string& out) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) return "no tab between CURRENCY and EXPRESSION";
    std::string code = line.substr(0, tab);
    while (!code.empty() && code.back() == ' ') code.pop_back();
    while (!code.empty() && code.front() == ' ') code.erase(0, 1);
    const int row = tarvex::cli::RowOfCode(code);
    if (row < 0) return "unknown currency code '" + Printable(code) + "'";
    const auto result = tarvex::cli::Convert(row, FieldText(line.substr(tab + 1)), settings);
    out = json ? tarvex::cli::JsonObject(result) : tarvex::cli::PlainLine(result);
    return std::nullopt;
}

int RunBatch(const ConversionSettings& settings, bool json) {
    std::string line;
    long number = 0;
    bool allGood = true;
    while (std::getline(std::cin, line)) {
        ++number;
        std::string out;
        if (const auto error = ConvertLine(line, settings, json, out)) {
            allGood = false;
            out = json ? tarvex::cli::JsonError(number, *error)
                       : "error\tline " + std::to_string(number) + ": " + *error;
        }
        std::cout << out << '\n';
    }
    std::cout.flush();
    return allGood ? 0 : kExitBadLines;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // "DEM -5": everything after the currency is the expression, minus signs included.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption placesOption({"p", "places"}, "places", "N");
    const QCommandLineOption roundOption({"r", "round"}, "round");
    const QCommandLineOption exactOption({"x", "exact"}, "exact");
    const QCommandLineOption localeOption({"l", "locale"}, "locale", "NAME");
    const QCommandLineOption jsonOption("json", "json");
    const QCommandLineOption allOption("all", "all");
    const QCommandLineOption batchOption("batch", "batch");
    const QCommandLineOption helpOption({"h", "help"}, "help");
    const QCommandLineOption versionOption("version", "version");
    parser.addOptions({placesOption, roundOption, exactOption, localeOption, jsonOption, allOption,
                       batchOption, helpOption, versionOption});

    if (!parser.parse(arguments)) return UsageError(parser.errorText().toStdString());
    if (parser.isSet(helpOption)) {
        std::cout << kUsage << '\n' << kHelpHead << LaterCurrencyHelp() << kHelp;
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::cout << "tarvex-convert " << TARVEX_VERSION << '\n';
        return 0;
    }

    ConversionSettings settings;
    if (parser.isSet(placesOption)) {
        const auto places = ParsePlaces(parser.value(placesOption));
        if (!places) {
            return UsageError("places must be a whole number from 0 to 9, not '" +
                              Printable(parser.value(placesOption).toStdString()) + "'");
        }
        settings.places = *places;
    }
    settings.round = parser.isSet(roundOption);
    settings.exact = parser.isSet(exactOption);
    settings.all = parser.isSet(allOption);
    const std::string localeName = parser.isSet(localeOption)
                                       ? parser.value(localeOption).toStdString()
                                       : tarvex::UserNumericLocaleName();
    const tarvex::NumericLocale conventions(localeName);
    settings.conv = conventions.Conv();
    const bool json = parser.isSet(jsonOption);

    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(batchOption)) {
        if (!positional.isEmpty()) return UsageError("--batch takes no CURRENCY or EXPRESSION");
        return RunBatch(settings, json);
    }
    if (positional.isEmpty()) return UsageError("missing CURRENCY and EXPRESSION");
    if (positional.size() < 2) return UsageError("missing EXPRESSION");
    if (positional.size() > 2) {
        return UsageError("unexpected argument '" + Printable(positional[2].toStdString()) +
                          "' (quote an expression that holds spaces)");
    }

    const std::string code = positional[0].toStdString();
    const int row = tarvex::cli::RowOfCode(code);
    if (row < 0) return UsageError("unknown currency code '" + Printable(code) + "'");

    const auto result = tarvex::cli::Convert(row, FieldText(positional[1].toStdString()), settings);
    if (json) {
        std::cout << tarvex::cli::JsonObject(result) << '\n';
    } else {
        std::cout << tarvex::cli::PlainReport(result);
    }
    return 0;
}
