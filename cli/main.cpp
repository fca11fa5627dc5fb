// tarvex-convert: the converter's recalculation from a terminal. It computes
// what the window shows after the expression is typed into the currency's
// field, and prints it. It never reads or writes the user's
// settings.
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/numeric_locale.h"
#include "cli/arguments.h"
#include "cli/checked_output.h"
#include "cli/code_list.h"
#include "cli/conversion.h"
#include "cli/conversion_notes.h"
#include "cli/csv_command.h"
#include "cli/csv_options.h"
#include "cli/explain_output.h"
#include "cli/line_reader.h"
#include "cli/output.h"
#include "cli/standard_streams.h"
#include "cli/text_escape.h"
#include "layer/cp1252.h"

namespace {

using tarvex::cli::ConversionSettings;

// A batch line or CSV row that could not be converted, or with --strict a
// conversion refused.
constexpr int kExitBadLines = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInputOutput = 3;

constexpr const char* kUsage =
    "usage: tarvex-convert [-p|--places N] [-r|--round] [-x|--exact] [-l|--locale NAME] [--json]\n"
    "                      [--all] [--explain] [--strict] CURRENCY EXPRESSION\n"
    "       tarvex-convert [options] --batch   (lines \"CURRENCY<TAB>EXPRESSION\" on stdin)\n"
    "       tarvex-convert --csv --column COL (--from CODE | --from-column COL)\n"
    "                      --to CODE[,CODE...] [-x] [-r] [-p N] [-l NAME] [--delimiter C]\n"
    "                      [--no-header] [--strict] [FILE]\n"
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
    "  --explain        the working of every field under it (with --json: its\n"
    "                   steps as strings under \"working\"), German for a German\n"
    "                   locale; not with --batch\n"
    "  --batch          read CURRENCY<TAB>EXPRESSION lines from stdin, one result line\n"
    "                   each (tab-separated: value code, value, the fields as shown);\n"
    "                   a bad line gives an error line and the batch goes on; the exit\n"
    "                   status is 1 when any line was bad\n"
    "  --to CODE,...    only these currencies' fields, in this order\n"
    "  --csv            convert a column of a CSV file (or stdin): every byte of\n"
    "                   the file is kept and each record gets one new field per\n"
    "                   --to code (the header gets the codes), no grouping\n"
    "  --column COL     the column of amounts: a header name or a number from 1\n"
    "  --from CODE      the currency of every amount\n"
    "  --from-column COL\n"
    "                   the column that names each row's currency (any case)\n"
    "  --delimiter C    ; , or tab (default: told by the first record)\n"
    "  --no-header      the first record is data; COL must be a number\n"
    "  --strict         refuse a text that the window would not take whole: one that\n"
    "                   does not evaluate, has characters the window ignores or is\n"
    "                   longer than it reads; no numbers then, an error (exit 1);\n"
    "                   with --csv: stop at the first bad row\n"
    "  --help, --version\n"
    "\n"
    "Options may also follow CURRENCY and EXPRESSION; \"--\" ends them. An\n"
    "expression may begin with a minus: DEM -5.\n"
    "\n"
    "Plain output: typed texts show control characters escaped (\\t, \\x1b, \\\\);\n"
    "characters the window ignores with a beep, and a text that does not evaluate\n"
    "(blank value), are named on stderr; the numbers stay as the window shows them.\n"
    "JSON names them in \"ignored\" and \"error\".\n"
    "\n"
    "Exit status: 0 done; 1 a batch line or CSV row could not be converted, or\n"
    "--strict refused a conversion; 2 usage\n"
    "error (also an unknown -l name, a CSV column the header lacks); 3 reading the\n"
    "input or writing the output failed.\n";

// The later currencies with their rates, four to a line, as the table holds them.
std::string LaterCurrencyHelp() {
    constexpr int kPerLine = 4;
    std::string text;
    for (int row = tarvex::kCurrencyCount; row < tarvex::kAllCurrencyCount; ++row) {
        const int column = (row - tarvex::kCurrencyCount) % kPerLine;
        text += column == 0 ? "                   " : "  ";
        text += std::string(tarvex::kCurrencyTable[row].code) + " " + tarvex::kCurrencyTable[row].rateText;
        if (column == kPerLine - 1 || row == tarvex::kAllCurrencyCount - 1) text += '\n';
    }
    return text;
}

int UsageError(const std::string& message) {
    std::fprintf(stderr, "tarvex-convert: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

void Note(const std::string& message) {
    std::fprintf(stderr, "tarvex-convert: %s\n", message.c_str());
}

// Text from the terminal as the field would hold it, and back for messages,
// with control characters escaped.
std::string FieldText(std::string_view utf8) { return tarvex::Utf8ToCp1252(utf8); }
std::string Printable(std::string_view utf8) {
    return tarvex::cli::EscapeControls(tarvex::Cp1252ToUtf8(FieldText(utf8)));
}

std::optional<int> ParsePlaces(const QString& text) {
    bool ok = false;
    const int places = text.toInt(&ok, 10);
    if (!ok || places < 0 || places > 9) return std::nullopt;
    return places;
}

// One batch line, appended to out; an error message when it cannot be
// converted, or with strict when the window would not take its text whole.
std::optional<std::string> ConvertLine(std::string_view line, long number,
                                       const ConversionSettings& settings, bool json, bool strict,
                                       std::string& out) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return "no tab between CURRENCY and EXPRESSION";
    std::string_view code = line.substr(0, tab);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
    const int row = tarvex::RowOfCode(std::string(code));
    if (row < 0) return "unknown currency code '" + Printable(code) + "'";
    const auto result = tarvex::cli::Convert(row, FieldText(line.substr(tab + 1)), settings);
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
    return std::nullopt;
}

// A line far longer than any field holds is not converted; its start is
// named, cut and marked, so the error line stays short.
std::string OverlongLineError(std::string_view line) {
    constexpr std::size_t kEchoBytes = 32;
    std::size_t cut = std::min(kEchoBytes, line.size());
    // Not inside a UTF-8 sequence.
    while (cut > 0 && cut < line.size() && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "line longer than " + std::to_string(tarvex::cli::LineReader::kMaxLineBytes) +
           " bytes, not converted: '" + Printable(line.substr(0, cut)) + "\u2026'";
}

int RunBatch(const ConversionSettings& settings, bool json, bool strict,
             tarvex::cli::LineReader& input, tarvex::cli::CheckedOutput& output) {
    std::string_view line;
    long number = 0;
    bool allGood = true;
    while (input.Next(line)) {
        ++number;
        std::string& out = output.Buffer();
        const auto error = input.LastLineCut()
                               ? std::optional(OverlongLineError(line))
                               : ConvertLine(line, number, settings, json, strict, out);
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
    if (input.Error() != 0) return kExitInputOutput;
    return allGood ? 0 : kExitBadLines;
}

// Every option, for reading the command line in the program's own words:
// unknown options and missing values are found here, and the options come
// before the operands for Qt's parser, which reads no options after them.
const std::vector<tarvex::cli::OptionSpec> kOptions = {
    {'p', "places", true},       {'r', "round", false},      {'x', "exact", false},
    {'l', "locale", true},       {'\0', "json", false},      {'\0', "all", false},
    {'\0', "batch", false},      {'\0', "explain", false},   {'\0', "strict", false},
    {'h', "help", false},        {'\0', "version", false},   {'\0', "to", true},
    {'\0', "csv", false},        {'\0', "column", true},     {'\0', "from", true},
    {'\0', "from-column", true}, {'\0', "delimiter", true},  {'\0', "no-header", false},
};

int Run(int argc, char** argv, tarvex::cli::StandardStreams& io) {
    const tarvex::cli::ParsedArguments parsed =
        tarvex::cli::ParseArguments(std::vector<std::string>(argv + 1, argv + argc), kOptions);
    if (parsed.error) return UsageError(Printable(*parsed.error));
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (const auto& option : parsed.options) {
        // Named copies: Clang before 16 lets no lambda capture a structured binding.
        const std::string& name = option.first;
        const std::string& value = option.second;
        const bool takesValue = std::any_of(kOptions.begin(), kOptions.end(), [&](const auto& o) {
            return name == o.longName && o.takesValue;
        });
        arguments << QString::fromStdString("--" + name + (takesValue ? "=" + value : ""));
    }
    arguments << QStringLiteral("--");
    for (const std::string& operand : parsed.operands) arguments << QString::fromStdString(operand);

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
    const QCommandLineOption explainOption("explain", "explain");
    const QCommandLineOption helpOption({"h", "help"}, "help");
    const QCommandLineOption versionOption("version", "version");
    const QCommandLineOption toOption("to", "to", "CODES");
    const tarvex::cli::CsvOptionSet csvOptions;
    parser.addOptions({placesOption, roundOption, exactOption, localeOption, jsonOption, allOption,
                       batchOption, explainOption, helpOption, versionOption, toOption});
    csvOptions.AddTo(parser);

    // The error quotes the unknown option as it was typed, control characters and all.
    if (!parser.parse(arguments))
        return UsageError(tarvex::cli::EscapeControls(parser.errorText().toStdString()));
    if (parser.isSet(helpOption)) {
        io.Output().Write(std::string(kUsage) + '\n' + kHelpHead + LaterCurrencyHelp() + kHelp);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        io.Output().Write("tarvex-convert " TARVEX_VERSION "\n");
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
    // A name from the environment falls back to C as the C library's does; a
    // name given here is meant, so a typing error must not pass for C.
    if (parser.isSet(localeOption) && !tarvex::NumericLocale::IsKnown(localeName)) {
        return UsageError("unknown locale '" + Printable(localeName) + "'");
    }
    const tarvex::NumericLocale conventions(localeName);
    settings.conv = conventions.Conv();
    const bool json = parser.isSet(jsonOption);
    const bool strict = parser.isSet(csvOptions.strict);
    if (parser.isSet(toOption)) {
        const auto list = tarvex::cli::ParseCodeList(parser.value(toOption).toStdString());
        if (list.rows.empty()) {
            return UsageError("unknown currency code '" + Printable(list.unknown) + "' in --to");
        }
        settings.toRows = list.rows;
    }

    QStringList positional = parser.positionalArguments();
    if (parser.isSet(csvOptions.csv)) {
        for (const QCommandLineOption* other :
             {&jsonOption, &allOption, &batchOption, &explainOption}) {
            if (parser.isSet(*other)) {
                return UsageError("--" + other->names().constLast().toStdString() +
                                  " does not go with --csv");
            }
        }
        const tarvex::cli::CsvRequest request =
            tarvex::cli::ReadCsvRequest(parser, csvOptions, settings, positional);
        if (!request.usageError.empty()) return UsageError(request.usageError);
        return tarvex::cli::RunCsvConversion(request.options, request.path, io);
    }
    if (const auto stray = csvOptions.SetWithoutCsv(parser)) {
        return UsageError(*stray + " goes with --csv only");
    }
    if (parser.isSet(batchOption)) {
        if (!positional.isEmpty()) return UsageError("--batch takes no CURRENCY or EXPRESSION");
        if (parser.isSet(explainOption))
            return UsageError("--explain takes one conversion, not --batch");
        return RunBatch(settings, json, strict, io.Input(), io.Output());
    }
    if (positional.isEmpty()) return UsageError("missing CURRENCY and EXPRESSION");
    if (positional.size() < 2) return UsageError("missing EXPRESSION");
    if (positional.size() > 2) {
        return UsageError("unexpected argument '" + Printable(positional[2].toStdString()) +
                          "' (quote an expression that holds spaces)");
    }

    const std::string code = positional[0].toStdString();
    const int row = tarvex::RowOfCode(code);
    if (row < 0) return UsageError("unknown currency code '" + Printable(code) + "'");

    tarvex::RecalcRecord record;
    const bool explain = parser.isSet(explainOption);
    const auto result = tarvex::cli::Convert(row, FieldText(positional[1].toStdString()), settings,
                                             explain ? &record : nullptr);
    if (strict) {
        // No numbers for a text the window would not take whole.
        if (const auto refusal = tarvex::cli::StrictRefusal(result)) {
            if (json) {
                io.Output().Write(tarvex::cli::JsonError(*refusal) + '\n');
            } else {
                Note(*refusal);
            }
            return kExitBadLines;
        }
    }
    if (explain) {
        const bool german = tarvex::cli::IsGermanLocaleName(localeName);
        io.Output().Write(json ? tarvex::cli::JsonObjectWithWorking(result, record, german) + "\n"
                               : tarvex::cli::PlainReportWithWorking(result, record, german));
    } else {
        io.Output().Write(json ? tarvex::cli::JsonObject(result) + '\n'
                               : tarvex::cli::PlainReport(result));
    }
    if (!json) {
        for (const std::string& note : tarvex::cli::ConversionNotes(result)) Note(note);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // First, before anything can open a file on a closed standard descriptor.
    tarvex::cli::StandardStreams io;
    const int status = Run(argc, argv, io);
    return io.Finish() ? status : kExitInputOutput;
}
