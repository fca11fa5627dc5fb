// tarvex-convert --csv over any input, cut into pieces of any size, with
// any of its reading options. Besides the sanitizers' findings it checks the
// promise of the mode: the input's bytes come out unchanged and in order (all
// of them, unless the run stopped early, and then a beginning of them, and
// none when the header lacks a column); every
// new field starts with the delimiter and holds it only inside quotes; each
// record gets either no new fields or one per target; and cutting the input
// differently changes nothing in the output.
//
// Input: an options byte (bits 0-1 delimiter: detected, ';', ',', TAB; bit 2
// no header; bit 3 exact arithmetic; bit 4 the currency from column 2; bit 5
// strict; bit 6 the amount column by number, else by the name "Preis"; bit 7
// English conventions), a piece size byte, then the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv_conversion.h"

namespace {

constexpr tarvex::NumericConv kGerman{",", "."};
constexpr tarvex::NumericConv kEnglish{".", ","};

void Check(bool condition) {
    if (!condition) std::abort();
}

struct Run : tarvex::cli::CsvOutput {
    std::string output;
    std::string original;
    std::vector<std::string> added;
    long badRows = 0;
    bool stoppedEarly = false;
    bool missingColumn = false;

    void Original(std::string_view bytes) override {
        output.append(bytes);
        original.append(bytes);
    }
    void Added(std::string_view field) override {
        output.append(field);
        added.emplace_back(field);
    }
    void BadRow(const std::string&) override { ++badRows; }
};

void Convert(const tarvex::cli::CsvConversionOptions& options, std::string_view input,
             std::size_t pieceSize, Run& run) {
    tarvex::cli::CsvConversion conversion(options, run);
    bool goOn = true;
    for (std::size_t at = 0; at < input.size() && goOn; at += pieceSize) {
        goOn = conversion.Feed(input.substr(at, pieceSize));
    }
    if (goOn) conversion.Finish();
    run.stoppedEarly = conversion.Stopped();
    Check(goOn || run.stoppedEarly);
    run.missingColumn = conversion.MissingColumn().has_value();
    Check(conversion.BadRows() == run.badRows);
    // Each new field: the delimiter, then a text that holds the delimiter,
    // a quote or a line end only when quoted.
    const char delimiter = conversion.Delimiter();
    for (const std::string& field : run.added) {
        Check(!field.empty() && field[0] == delimiter);
        const std::string_view text = std::string_view(field).substr(1);
        const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
        if (!quoted) {
            Check(text.find_first_of(std::string{delimiter, '"', '\n', '\r'}) ==
                  std::string_view::npos);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::uint8_t flags = data[0];
    const std::size_t pieceSize = 1 + data[1] % 64;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

    tarvex::cli::CsvConversionOptions options;
    constexpr char kDelimiters[] = {'\0', ';', ',', '\t'};
    options.delimiter = kDelimiters[flags & 3];
    options.header = (flags & 4) == 0;
    options.settings.exact = (flags & 8) != 0;
    options.strict = (flags & 32) != 0;
    options.settings.conv = (flags & 128) != 0 ? &kEnglish : &kGerman;
    if ((flags & 64) != 0 || !options.header) {
        options.amountColumn.number = 1;
    } else {
        options.amountColumn.name = "Preis";
    }
    if ((flags & 16) != 0) {
        options.codeColumn = tarvex::cli::CsvColumn{{}, 2};
    } else {
        options.fromRow = 21;  // BGN
    }
    options.toRows = {0, 1};  // EUR, DEM

    Run pieces;
    Convert(options, input, pieceSize, pieces);
    Run whole;
    Convert(options, input, input.size() + 1, whole);

    // Every byte of the input, in order; a beginning of it when the run stopped.
    if (pieces.stoppedEarly) {
        Check(input.substr(0, pieces.original.size()) == pieces.original);
    } else {
        Check(pieces.original == input);
    }
    // New fields come one per target for a record, or none.
    Check(pieces.added.size() % options.toRows.size() == 0);
    // How the input was cut changes nothing.
    Check(pieces.output == whole.output);
    Check(pieces.badRows == whole.badRows);
    Check(pieces.missingColumn == whole.missingColumn);
    // A header that lacks a column sends nothing, not even itself.
    Check(!pieces.missingColumn || pieces.output.empty());
    return 0;
}
