// tarvex-convert --csv in process: hostile CSV files, each converted whole
// and in pieces of every size that matters, against outputs worked out by
// hand (the amounts by exact fractions: BGN 2,50 is EUR 2.5/1.95583 =
// 1.27823.. -> 1,28; BGN and DEM share the rate 1.95583, so in exact
// arithmetic the DEM amount is the BGN amount).
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <string>
#include <vector>

#include "cli/csv_conversion.h"
#include "tests/test_name.h"

namespace tarvex::cli {
namespace {

constexpr NumericConv kGerman{",", "."};
constexpr NumericConv kEnglish{".", ","};
constexpr int kEur = 0;
constexpr int kDem = 1;
constexpr int kGrd = 12;

struct Options {
    std::string column = "Preis";
    std::string from = "BGN";
    std::string fromColumn;  // instead of from when set
    std::vector<int> to = {kEur, kDem};
    bool exact = true;
    char delimiter = '\0';
    bool header = true;
    bool strict = false;
    int places = 2;
    bool english = false;  // else German conventions
};

CsvColumn ColumnOf(const std::string& text) {
    CsvColumn column;
    if (text.find_first_not_of("0123456789") == std::string::npos) {
        column.number = std::stoi(text);
    } else {
        column.name = text;
    }
    return column;
}

CsvConversionOptions ConversionOptionsOf(const Options& options) {
    CsvConversionOptions csv;
    csv.amountColumn = ColumnOf(options.column);
    if (options.fromColumn.empty()) {
        csv.fromRow = RowOfCode(options.from);
    } else {
        csv.codeColumn = ColumnOf(options.fromColumn);
    }
    csv.toRows = options.to;
    csv.settings.exact = options.exact;
    csv.settings.places = options.places;
    csv.settings.conv = options.english ? &kEnglish : &kGerman;
    csv.delimiter = options.delimiter;
    csv.header = options.header;
    csv.strict = options.strict;
    return csv;
}

struct Converted {
    std::string output;    // the original bytes with the new fields
    std::string original;  // the original bytes alone
    std::vector<std::string> badRows;
    std::string missingColumn;
    long badRowCount = 0;
    bool stopped = false;
    std::string appended;              // after the input: the total record
    std::vector<std::string> working;  // --working's lines
    std::vector<std::string> totalLines;
};

class Capture : public CsvOutput {
  public:
    explicit Capture(Converted& converted) : m_converted(converted) {}
    void Original(std::string_view bytes) override {
        m_converted.output.append(bytes);
        m_converted.original.append(bytes);
    }
    void Added(std::string_view field) override { m_converted.output.append(field); }
    void BadRow(const std::string& message) override { m_converted.badRows.push_back(message); }
    void Appended(std::string_view bytes) override {
        m_converted.output.append(bytes);
        m_converted.appended.append(bytes);
    }
    void Working(std::string_view line) override { m_converted.working.emplace_back(line); }

  private:
    Converted& m_converted;
};

Converted Convert(const std::string& input, const Options& options, std::size_t pieceSize) {
    Converted converted;
    Capture capture(converted);
    CsvConversion conversion(ConversionOptionsOf(options), capture);
    bool goOn = true;
    for (std::size_t at = 0; at < input.size() && goOn; at += pieceSize) {
        goOn = conversion.Feed(std::string_view(input).substr(at, pieceSize));
    }
    if (goOn) conversion.Finish();
    converted.badRowCount = conversion.BadRows();
    converted.stopped = conversion.Stopped();
    converted.totalLines = conversion.TotalLines();
    if (conversion.MissingColumn()) converted.missingColumn = *conversion.MissingColumn();
    return converted;
}

Options With(void (*change)(Options&)) {
    Options options;
    change(options);
    return options;
}

const std::string kMegabyte(1 << 20, 'x');
constexpr std::size_t kMaxHeldHeader = CsvConversion::kMaxHeldHeader;

struct CsvCase {
    const char* name;
    std::string input;
    Options options;
    std::string expected;
    std::vector<std::string> badRows;
    std::string missingColumn;
};

const CsvCase kCsvCases[] = {
    {"semicolon file with quoted cells, BOM and CRLF",
     "\xEF\xBB\xBF"
     "Artikel;\"Preis\";Menge\r\n\"Brot; hell\";\"2,50\";1\r\n"
     "\"K\xC3\xA4se \"\"alt\"\"\";\"1.234,56 BGN\";2\r\n",
     {},
     "\xEF\xBB\xBF"
     "Artikel;\"Preis\";Menge;EUR;DEM\r\n\"Brot; hell\";\"2,50\";1;1,28;2,50\r\n"
     "\"K\xC3\xA4se \"\"alt\"\"\";\"1.234,56 BGN\";2;631,22;1234,56\r\n",
     {},
     ""},
    {"a comma in one column under English conventions",
     "Price\n2.50\n",
     With([](Options& o) {
         o.column = "Price";
         o.english = true;
     }),
     "Price,EUR,DEM\n2.50,1.28,2.50\n",
     {},
     ""},
    {"comma file quotes a new field that holds the decimal comma",
     "Preis,Menge\n\"2,50\",1\n",
     {},
     "Preis,Menge,EUR,DEM\n\"2,50\",1,\"1,28\",\"2,50\"\n",
     {},
     ""},
    {"tab file after a byte order mark",
     "\xEF\xBB\xBFPreis\tX\n-3,10\ty\n",
     {},
     "\xEF\xBB\xBFPreis\tX\tEUR\tDEM\n-3,10\ty\t-1,59\t-3,10\n",
     {},
     ""},
    // One column: no delimiter to tell, and under a decimal comma the semicolon.
    {"no line end at the end", "Preis\n2,50", {}, "Preis;EUR;DEM\n2,50;1,28;2,50", {}, ""},
    {"line breaks inside quotes",
     "Name;Preis\n\"zwei\r\nZeilen\";2,50\n",
     {},
     "Name;Preis;EUR;DEM\n\"zwei\r\nZeilen\";2,50;1,28;2,50\n",
     {},
     ""},
    // An empty amount (a ledger's subtotal line) gets empty new fields and is no bad row.
    {"empty fields and a blank line",
     "Preis;X\n;\n\n2,50;\n",
     {},
     "Preis;X;EUR;DEM\n;;;\n\n2,50;;1,28;2,50\n",
     {},
     ""},
    {"ragged rows",
     "A;Preis\nnur\n1;2,50;mehr\n",
     {},
     "A;Preis;EUR;DEM\nnur;;\n1;2,50;mehr;1,28;2,50\n",
     {"record 2, line 2, column 2 (Preis): the record has only 1 field"},
     ""},
    {"a bad row named by record and line",
     "Notiz;Preis\n\"a\nb\";12x\n",
     {},
     "Notiz;Preis;EUR;DEM\n\"a\nb\";12x;;\n",
     {"record 2, line 2, column 2 (Preis): '12x' is not an amount (x)"},
     ""},
    {"a message shows control characters and bytes that are no UTF-8 escaped",
     "Preis\n\"1\x1b[2J\x9b\xe4\"\n",
     {},
     "Preis;EUR;DEM\n\"1\x1b[2J\x9b\xe4\";;\n",
     {"record 2, line 2, column 1 (Preis): '1\\x1b[2J\\x9b\\xe4' is not an amount "
      "(\\x1b[J\\x9b\\xe4); it is not UTF-8: name the file's encoding with --encoding"},
     ""},
    {"a point amount under German conventions is not read a hundred times too large",
     "Preis\n12.50\n",
     {},
     "Preis;EUR;DEM\n12.50;;\n",
     {"record 2, line 2, column 1 (Preis): '12.50' is not an amount under these conventions "
      "('.' groups thousands, ',' is the decimal mark)"},
     ""},
    // The amount reader: what used to be misread is a bad row, its bytes kept.
    {"a line break inside a quoted amount",
     "Preis\n\"1\n2\"\n3\n",
     {},
     "Preis;EUR;DEM\n\"1\n2\";;\n3;1,53;3,00\n",
     {"record 2, line 2, column 1 (Preis): '1\\n2' is not an amount (a line break or tab inside "
      "the amount)"},
     ""},
    {"two decimal marks",
     "Preis\n12,34,56\n",
     {},
     "Preis;EUR;DEM\n12,34,56;;\n",
     {"record 2, line 2, column 1 (Preis): '12,34,56' is not an amount (a second decimal mark)"},
     ""},
    {"a thousandfold misreading under English conventions",
     "Price\n\"12345678,000\"\n",
     With([](Options& o) {
         o.english = true;
         o.column = "Price";
     }),
     "Price,EUR,DEM\n\"12345678,000\",,\n",
     {"record 2, line 2, column 1 (Price): '12345678,000' is not an amount under these "
      "conventions (',' groups thousands, '.' is the decimal mark)"},
     ""},
    {"the currency's symbol and a subtotal line of spaces",
     "Preis\n1.234,56 \u043b\u0432.\n\"   \"\n",
     {},
     "Preis;EUR;DEM\n1.234,56 \u043b\u0432.;631,22;1234,56\n\"   \";;\n",
     {},
     ""},
    {"a cell that does not evaluate",
     "Preis\n5/0\n",
     {},
     "Preis;EUR;DEM\n5/0;;\n",
     {"record 2, line 2, column 1 (Preis): '5/0' does not evaluate (division by zero)"},
     ""},
    {"a missing column",
     "Artikel;Betrag\n1;2\n",
     {},
     "",
     {},
     "the header has no column 'Preis'; its columns are 'Artikel', 'Betrag'"},
    {"a missing column in a header without a line end",
     "Artikel;Betrag",
     {},
     "",
     {},
     "the header has no column 'Preis'; its columns are 'Artikel', 'Betrag'"},
    {"a column number beyond the header",
     "A;B\n1;2\n",
     With([](Options& o) { o.column = "3"; }),
     "",
     {},
     "the header has 2 columns, no column 3"},
    {"a missing currency column",
     "Preis;Betrag\n1;2\n",
     With([](Options& o) { o.fromColumn = "W\xC3\xA4hrung"; }),
     "",
     {},
     "the header has no column 'W\xC3\xA4hrung'; its columns are 'Preis', 'Betrag'"},
    // The header goes out once its columns are found, so what is held stays
    // small however long the header goes on after them.
    {"a megabyte header after its column",
     "Preis;\"" + kMegabyte + "\"\n2,50;x\n",
     {},
     "Preis;\"" + kMegabyte + "\";EUR;DEM\n2,50;x;1,28;2,50\n",
     {},
     ""},
    {"a megabyte header before its column",
     "\"" + kMegabyte + "\";Preis\nx;2,50\n",
     {},
     "\"" + kMegabyte + "\";Preis;EUR;DEM\nx;2,50;1,28;2,50\n",
     {},
     ""},
    {"a header longer than what is held before its column",
     std::string(kMaxHeldHeader, 'x') + ";Preis\n2,50\n",
     {},
     "",
     {},
     "the first 8 MiB of the header have no column 'Preis'"},
    {"a byte order mark alone", "\xEF\xBB\xBF", {}, "\xEF\xBB\xBF", {}, ""},
    {"a column by number",
     "A;B\n1;2,50\n",
     With([](Options& o) { o.column = "2"; }),
     "A;B;EUR;DEM\n1;2,50;1,28;2,50\n",
     {},
     ""},
    {"header only", "Artikel;Preis\r\n", {}, "Artikel;Preis;EUR;DEM\r\n", {}, ""},
    {"header only without a line end", "Artikel;Preis", {}, "Artikel;Preis;EUR;DEM", {}, ""},
    {"empty input", "", {}, "", {}, ""},
    {"a megabyte field beside the amount",
     "Notiz;Preis\n\"" + kMegabyte + "\";2,50\n",
     {},
     "Notiz;Preis;EUR;DEM\n\"" + kMegabyte + "\";2,50;1,28;2,50\n",
     {},
     ""},
    {"a megabyte amount cell",
     "Notiz;Preis\nx;" + kMegabyte + "\n",
     {},
     "Notiz;Preis;EUR;DEM\nx;" + kMegabyte + ";;\n",
     {"record 2, line 2, column 2 (Preis): '" + std::string(60, 'x') +
      "...' is longer than the 49 characters the window reads"},
     ""},
    {"each row's currency from a column",
     "W\xC3\xA4hrung;Betrag\nbgn;2,50\nDEM;100\nXYZ;1\n EUR ;0,42\n",
     With([](Options& o) {
         o.column = "Betrag";
         o.fromColumn = "W\xC3\xA4hrung";
     }),
     "W\xC3\xA4hrung;Betrag;EUR;DEM\nbgn;2,50;1,28;2,50\nDEM;100;51,13;100,00\nXYZ;1;;\n"
     " EUR ;0,42;0,42;0,82\n",
     {"record 4, line 4, column 1 (W\xC3\xA4hrung): unknown currency code 'XYZ'"},
     ""},
    {"no header, columns by number",
     "x;2,50\n",
     With([](Options& o) {
         o.header = false;
         o.column = "2";
     }),
     "x;2,50;1,28;2,50\n",
     {},
     ""},
    {"a quote left open at the end",
     "Preis\n\"2,50",
     {},
     "Preis;EUR;DEM\n\"2,50",
     {"record 2, line 2: a quoted field is not closed before the end of the input"},
     ""},
    {"strict stops after the first bad row",
     "Preis\n1x\n2,50\n",
     With([](Options& o) { o.strict = true; }),
     "Preis;EUR;DEM\n1x;;\n",
     {"record 2, line 2, column 1 (Preis): '1x' is not an amount (x)"},
     ""},
    {"exact half: EUR 0,42 is GRD 143,115",
     "Preis\n0,42\n",
     With([](Options& o) {
         o.from = "EUR";
         o.to = {kGrd};
     }),
     "Preis;GRD\n0,42;143,12\n",
     {},
     ""},
    {"the window's doubles give GRD 143,11 for it",
     "Preis\n0,42\n",
     With([](Options& o) {
         o.from = "EUR";
         o.to = {kGrd};
         o.exact = false;
     }),
     "Preis;GRD\n0,42;143,11\n",
     {},
     ""},
};

class CsvFiles : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvFiles, KeepEveryByteAndAppendTheAmounts) {
    const CsvCase& c = GetParam();
    for (const std::size_t pieceSize :
         {std::size_t{1}, std::size_t{7}, std::size_t{1} << 16, std::size_t{1} << 22}) {
        // Pieces of one byte over a megabyte add nothing but time.
        if (pieceSize == 1 && c.input.size() > 4096) continue;
        SCOPED_TRACE("pieces of " + std::to_string(pieceSize));
        const Converted converted = Convert(c.input, c.options, pieceSize);
        EXPECT_EQ(converted.output, c.expected);
        EXPECT_EQ(converted.badRows, c.badRows);
        EXPECT_EQ(converted.badRowCount, static_cast<long>(c.badRows.size()));
        EXPECT_EQ(converted.missingColumn, c.missingColumn);
        if (!c.missingColumn.empty()) {
            EXPECT_TRUE(converted.stopped);
        }
        // Whatever stops early, what went out of the input is its beginning.
        EXPECT_EQ(c.input.substr(0, converted.original.size()), converted.original);
        if (c.missingColumn.empty() && !c.options.strict) {
            EXPECT_EQ(converted.original, c.input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, CsvFiles, ::testing::ValuesIn(kCsvCases),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// Nothing of the header goes out until every column asked for is found in
// it; from then on its bytes go out as they come.
TEST(CsvHeader, GoesOutOnceItsColumnsAreFound) {
    Converted converted;
    Capture capture(converted);
    CsvConversion conversion(ConversionOptionsOf(With([](Options& o) {
                                 o.fromColumn = "Code";
                                 o.delimiter = ';';
                             })),
                             capture);
    const struct {
        const char* piece;
        const char* output;  // all that went out after it
    } steps[] = {
        {"Preis;Notiz;", ""},
        {"Co", ""},
        {"de;Rest", "Preis;Notiz;Code;Rest"},
        {";More\n", "Preis;Notiz;Code;Rest;More;EUR;DEM\n"},
        {"2,50;;BGN;;\n", "Preis;Notiz;Code;Rest;More;EUR;DEM\n2,50;;BGN;;;1,28;2,50\n"},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(conversion.Feed(step.piece));
        EXPECT_EQ(converted.output, step.output) << "after " << step.piece;
    }
}

// ---- exact amounts against a rational reference ----

// The amount rounded half away from zero to `places` and written with a
// decimal comma, by plain big-integer arithmetic.
std::string ReferenceText(const mpq_class& amount, int places) {
    mpz_class scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const mpq_class scaled = abs(amount) * scale;
    // floor(scaled + 1/2) for the magnitude: half away from zero.
    mpz_class units = (scaled.get_num() * 2 + scaled.get_den()) / (scaled.get_den() * 2);
    std::string digits = units.get_str();
    if (static_cast<int>(digits.size()) <= places) {
        digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
    }
    std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    if (places > 0) text += "," + digits.substr(digits.size() - static_cast<std::size_t>(places));
    return (amount < 0 && units != 0 ? "-" : "") + text;
}

mpq_class Decimal(const std::string& text) {
    // "12,345" -> 12345/1000
    const std::size_t comma = text.find(',');
    std::string digits = text;
    mpz_class scale = 1;
    if (comma != std::string::npos) {
        digits.erase(comma, 1);
        for (std::size_t i = comma; i < digits.size(); ++i) scale *= 10;
    }
    mpq_class value(mpz_class(digits, 10), scale);
    value.canonicalize();
    return value;
}

TEST(CsvExactAmounts, AgreeWithExactFractionsIncludingEveryHalf) {
    // The rates as the regulation fixes them, typed here from its text.
    const mpq_class bgn = Decimal("1,95583");
    const mpq_class targets[] = {1, Decimal("1,95583"), Decimal("40,3399"), Decimal("166,386"),
                                 Decimal("6,55957")};
    const std::vector<int> toRows = {kEur, kDem, 2 /* BEF */, 3 /* ESP */, 4 /* FRF */};
    // Cents from -5,00 to 5,00, and amounts whose euro value is exactly a
    // half cent (k + 0,5 cents times the rate).
    std::vector<std::string> amounts;
    for (int cents = -500; cents <= 500; cents += 7) {
        const int magnitude = cents < 0 ? -cents : cents;
        amounts.push_back((cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "," +
                          (magnitude % 100 < 10 ? "0" : "") + std::to_string(magnitude % 100));
    }
    for (int halfCents = 1; halfCents < 400; halfCents += 26) {
        // (halfCents/2 + 1/4)... keep to halves: (2k+1)/200 EUR times 1,95583, 8 decimals exactly.
        const mpq_class euro(2 * halfCents + 1, 200);
        const mpq_class amount = euro * bgn;
        mpz_class units = amount.get_num() * 100000000 / amount.get_den();
        std::string digits = units.get_str();
        digits.insert(0, digits.size() <= 8 ? 9 - digits.size() : 0, '0');
        amounts.push_back(digits.substr(0, digits.size() - 8) + "," +
                          digits.substr(digits.size() - 8));
    }
    std::string input = "Preis\n";
    std::string expected = "Preis;EUR;DEM;BEF;ESP;FRF\n";
    for (const std::string& amount : amounts) {
        input += amount + "\n";
        expected += amount;
        const mpq_class euro = Decimal(amount) / bgn;
        for (const mpq_class& rate : targets) expected += ";" + ReferenceText(euro * rate, 2);
        expected += "\n";
    }
    Options options;
    options.to = toRows;
    options.delimiter = ';';
    const Converted converted = Convert(input, options, 4096);
    EXPECT_EQ(converted.badRows, std::vector<std::string>{});
    EXPECT_EQ(converted.output, expected);
}

}  // namespace
}  // namespace tarvex::cli
