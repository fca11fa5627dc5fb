#include "cli/csv_options.h"

#include "cli/text_escape.h"
#include "layer/cp1252.h"

namespace tarvex::cli {
namespace {

// A text from the command line for a message, as main's usage errors show it.
std::string Printable(const QString& text) {
    return EscapeControls(Cp1252ToUtf8(Utf8ToCp1252(text.toStdString())));
}

// "Preis" by name, "3" by number (a name of digits only is taken as a number).
std::optional<CsvColumn> ParseColumn(const QString& text, bool header) {
    CsvColumn column;
    const std::string utf8 = text.toStdString();
    if (!utf8.empty() && utf8.find_first_not_of("0123456789") == std::string::npos) {
        bool ok = false;
        column.number = text.toInt(&ok, 10);
        if (!ok || column.number < 1) return std::nullopt;
        return column;
    }
    if (utf8.empty() || !header) return std::nullopt;
    column.name = utf8;
    return column;
}

std::optional<char> ParseDelimiter(const QString& text) {
    if (text == QLatin1String("tab") || text == QLatin1String("\\t")) return '\t';
    const std::string utf8 = text.toStdString();
    if (utf8.size() != 1 || utf8[0] == '"' || utf8[0] == '\r' || utf8[0] == '\n') {
        return std::nullopt;
    }
    return utf8[0];
}

}  // namespace

void CsvOptionSet::AddTo(QCommandLineParser& parser) const {
    parser.addOptions({csv, column, from, fromColumn, delimiter, noHeader, strict});
}

std::optional<std::string> CsvOptionSet::SetWithoutCsv(const QCommandLineParser& parser) const {
    for (const QCommandLineOption* option :
         {&column, &from, &fromColumn, &delimiter, &noHeader}) {
        if (parser.isSet(*option)) return "--" + option->names().constFirst().toStdString();
    }
    return std::nullopt;
}

CsvRequest ReadCsvRequest(const QCommandLineParser& parser, const CsvOptionSet& options,
                          const ConversionSettings& settings, const QStringList& positional) {
    CsvRequest request;
    CsvConversionOptions& csv = request.options;
    const auto fail = [&request](std::string message) {
        request.usageError = std::move(message);
        return request;
    };
    csv.settings = settings;
    csv.header = !parser.isSet(options.noHeader);
    csv.strict = parser.isSet(options.strict);
    const std::string columnRule = csv.header ? "a header name or a column number from 1"
                                              : "a column number from 1 (--no-header)";
    if (!parser.isSet(options.column)) return fail("--csv needs --column COL");
    const auto amount = ParseColumn(parser.value(options.column), csv.header);
    if (!amount) {
        return fail("--column takes " + columnRule + ", not '" +
                    Printable(parser.value(options.column)) + "'");
    }
    csv.amountColumn = *amount;
    if (parser.isSet(options.from) == parser.isSet(options.fromColumn)) {
        return fail("--csv needs either --from CODE or --from-column COL");
    }
    if (parser.isSet(options.from)) {
        csv.fromRow = RowOfCode(parser.value(options.from).toStdString());
        if (csv.fromRow < 0) {
            return fail("unknown currency code '" + Printable(parser.value(options.from)) + "'");
        }
    } else {
        const auto codes = ParseColumn(parser.value(options.fromColumn), csv.header);
        if (!codes) {
            return fail("--from-column takes " + columnRule + ", not '" +
                        Printable(parser.value(options.fromColumn)) + "'");
        }
        csv.codeColumn = *codes;
    }
    if (settings.toRows.empty()) return fail("--csv needs --to CODE[,CODE...]");
    csv.toRows = settings.toRows;
    if (parser.isSet(options.delimiter)) {
        const auto delimiter = ParseDelimiter(parser.value(options.delimiter));
        if (!delimiter) {
            return fail("--delimiter takes one character, or tab, not '" +
                        Printable(parser.value(options.delimiter)) + "'");
        }
        csv.delimiter = *delimiter;
    }
    if (positional.size() > 1) {
        return fail("unexpected argument '" + Printable(positional[1]) +
                    "' (--csv reads one FILE)");
    }
    if (!positional.isEmpty() && positional[0] != QLatin1String("-")) {
        request.path = positional[0].toLocal8Bit().toStdString();
    }
    return request;
}

}  // namespace tarvex::cli
