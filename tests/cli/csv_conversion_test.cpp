// tarvex-convert --csv in process: hostile CSV files, each converted whole
// and in pieces of every size that matters, against outputs worked out by
// hand (the amounts by exact fractions: BGN 2,50 is EUR 2.5/1.95583 =
// 1.27823.. -> 1,28; BGN and DEM share the rate 1.95583, so in exact
// arithmetic the DEM amount is the BGN amount).
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <random>
#include <string>
#include <vector>

#include "cli/csv_conversion.h"
#include "tests/support/decimal_value.h"
#include "tests/test_name.h"

namespace tarvex::cli {
namespace {

constexpr NumberConventions kGerman{",", "."};
constexpr NumberConventions kEnglish{".", ","};
// bg_BG: the no-break space (Windows-1252 0xA0) groups thousands.
constexpr NumberConventions kBulgarian{",", "\u00A0"};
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
    const NumberConventions* conv = nullptr;  // other conventions than both
    bool total = false;
    bool working = false;
    bool round = false;
    TextEncoding encoding = TextEncoding::kUtf8;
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
    csv.settings.conventions = options.conv != nullptr ? *options.conv
                               : options.english       ? kEnglish
                                                       : kGerman;
    csv.delimiter = options.delimiter;
    csv.header = options.header;
    csv.strict = options.strict;
    csv.total = options.total;
    csv.working = options.working;
    csv.settings.round = options.round;
    csv.encoding = options.encoding;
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
    // Held for its byte that is no UTF-8 even though its column is found.
    {"a header that is no UTF-8 longer than what is held",
     "\xE4;Preis;" + std::string(kMaxHeldHeader, 'x') + "\n2,50\n",
     {},
     "",
     {},
     "the first 8 MiB of the header are not UTF-8 (column 1: '\\xe4'); name the file's encoding "
     "with --encoding (utf-8, windows-1252, iso-8859-1, iso-8859-15, cp850)"},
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
      "...' is not an amount (longer than the 49 characters an amount is read from)"},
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

// "12,345" -> 12345/1000
mpq_class Decimal(const std::string& text) { return test::DecimalValue(text, ','); }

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


// ---- --total: the sums, exact, and the rounding difference ----

// A DEM ledger as a bookkeeper keeps it, worked in exact fractions: 1450 /
// 1.95583 = 741.3732 -> 741,37; 312.48 -> 159.7685 -> 159,77; -0.01 ->
// -0.0051 -> -0,01; 99.99 -> 51.1241 -> 51,12: the rows give EUR 952,25, while
// the total 1862.46 / 1.95583 = 952.2555 gives 952,26. In francs (x 6.55957)
// the rows 4863,09 + 1048,01 - 0,03 + 335,35 = 6246,42 and the total agree.
// No row lies near a half, so the window's doubles give the same amounts.
const std::string kLedger =
    "Datum;Buchung;Betrag DM\r\n"
    "1998-12-30;Miete;\"1.450,00\"\r\n"
    "1999-03-01;Versicherung;312,48\r\n"
    "1999-03-02;Porto;12x\r\n"
    "1999-03-03;Gutschrift;-0,01\r\n"
    "Zwischensumme;;\r\n"
    "1999-03-04;B\xC3\xBC"
    "cher;DM 99,99\r\n";
const std::string kLedgerConverted =
    "Datum;Buchung;Betrag DM;EUR;FRF\r\n"
    "1998-12-30;Miete;\"1.450,00\";741,37;4863,09\r\n"
    "1999-03-01;Versicherung;312,48;159,77;1048,01\r\n"
    "1999-03-02;Porto;12x;;\r\n"
    "1999-03-03;Gutschrift;-0,01;-0,01;-0,03\r\n"
    "Zwischensumme;;;;\r\n"
    "1999-03-04;B\xC3\xBC"
    "cher;DM 99,99;51,12;335,35\r\n";

// A column of a thousand 0,10: in doubles the sum would be 99,99999999999986.
std::string Dimes(int count) {
    std::string csv = "Preis\n";
    for (int i = 0; i < count; ++i) csv += "0,10\n";
    return csv;
}

struct TotalCase {
    const char* name;
    std::string input;
    Options options;
    std::string appended;  // the total record, with the line ends around it
    std::vector<std::string> lines;
    long badRows = 0;
};

Options Ledger(bool exact) {
    Options o;
    o.column = "Betrag DM";
    o.from = "DEM";
    o.to = {kEur, 4 /* FRF */};
    o.exact = exact;
    o.total = true;
    return o;
}

Options Total(void (*change)(Options&)) {
    Options options;
    options.total = true;
    change(options);
    return options;
}

const TotalCase kTotalCases[] = {
    {"a DEM ledger in exact arithmetic",
     kLedger,
     Ledger(true),
     ";;1.862,46;952,25;6246,42\r\n",
     {"total of 4 rows: 1.862,46 DEM", "1 bad row left out of the total",
      "EUR: rows 952,25, total 952,26, difference -0,01",
      "FRF: rows 6246,42, total 6246,42, difference 0,00"},
     1},
    {"the same ledger in the window's doubles",
     kLedger,
     Ledger(false),
     ";;1.862,46;952,25;6246,42\r\n",
     {"total of 4 rows: 1.862,46 DEM", "1 bad row left out of the total",
      "EUR: rows 952,25, total 952,26, difference -0,01",
      "FRF: rows 6246,42, total 6246,42, difference 0,00"},
     1},
    // 1000 x 0,10 DEM: each 0,05 EUR, the rows 50,00; the total 100 / 1.95583 = 51.129 -> 51,13.
    {"a thousand dimes sum to a hundred in doubles too",
     Dimes(1000),
     Total([](Options& o) {
         o.from = "DEM";
         o.to = {kEur};
         o.exact = false;
     }),
     "100,00;50,00\n",
     {"total of 1000 rows: 100,00 DEM", "EUR: rows 50,00, total 51,13, difference -1,13"}},
    {"only bad rows",
     "Preis\n1x\n\"\"\n2y\n",
     Total([](Options& o) { o.to = {kEur}; }),
     "0;0,00\n",
     {"total of 0 rows: 0 BGN", "2 bad rows left out of the total",
      "EUR: rows 0,00, total 0,00, difference 0,00"},
     2},
    // -2,50 BGN = -1.2782 EUR; -0,01 = -0.0051: rows -1,29, total -2,51 -> -1.2833 -> -1,28.
    {"negative amounts",
     "Preis\n-2,50\n-0,01\n",
     Total([](Options& o) { o.to = {kEur}; }),
     "-2,51;-1,29\n",
     {"total of 2 rows: -2,51 BGN", "EUR: rows -1,29, total -1,28, difference -0,01"}},
    // 10/3 + 2,5 = 35/6: an expression's value is shown at the places in
    // force, 5,8333 -> 5,83; converted whole: 35/6 / 1.95583 = 2.9828 -> 2,98;
    // the rows 1,70 + 1,28 = 2,98.
    {"an expression's exact value",
     "Preis\n10/3\n2,5\n",
     Total([](Options& o) { o.to = {kEur}; }),
     "5,83;2,98\n",
     {"total of 2 rows: 5,83 BGN", "EUR: rows 2,98, total 2,98, difference 0,00"}},
    // Expression cells are summed and converted by their exact values, in
    // both arithmetics. 10 + 1/4 = 10,25 DEM: the rows 10/1.95583 = 5.1129 ->
    // 5,11 and 0.25/1.95583 = 0.1278 -> 0,13 give 5,24; the total 10.25 /
    // 1.95583 = 5.2407 -> 5,24; in DEM the rows 10,00 + 0,25 are the total.
    {"a quarter in an expression, exact",
     "Betrag\n10\n1/4\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.from = "DEM";
     }),
     "10,25;5,24;10,25\n",
     {"total of 2 rows: 10,25 DEM", "EUR: rows 5,24, total 5,24, difference 0,00",
      "DEM: rows 10,25, total 10,25, difference 0,00"}},
    {"a quarter in an expression, doubles",
     "Betrag\n10\n1/4\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.from = "DEM";
         o.exact = false;
     }),
     "10,25;5,24;10,25\n",
     {"total of 2 rows: 10,25 DEM", "EUR: rows 5,24, total 5,24, difference 0,00",
      "DEM: rows 10,25, total 10,25, difference 0,00"}},
    // 100 + 3*0,35 = 101,05: the rows 51,13 + 1.05/1.95583 = 0.5369 -> 0,54
    // give 51,67; the total 101.05 / 1.95583 = 51.6660 -> 51,67, no difference.
    {"a product of decimals, exact",
     "Betrag\n100\n3*0,35\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.from = "DEM";
         o.to = {kEur};
     }),
     "101,05;51,67\n",
     {"total of 2 rows: 101,05 DEM", "EUR: rows 51,67, total 51,67, difference 0,00"}},
    {"a product of decimals, doubles",
     "Betrag\n100\n3*0,35\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.from = "DEM";
         o.to = {kEur};
         o.exact = false;
     }),
     "101,05;51,67\n",
     {"total of 2 rows: 101,05 DEM", "EUR: rows 51,67, total 51,67, difference 0,00"}},
    // 1/8 at three places: 2,125 + 0,125 = 2,250 DEM; 2.125/1.95583 = 1.08649
    // -> 1,086, 0.125 -> 0.06391 -> 0,064: rows 1,150; the total 2.25/1.95583
    // = 1.15040 -> 1,150.
    {"an expression at three places",
     "Betrag\n2,125\n1/8\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.from = "DEM";
         o.to = {kEur};
         o.places = 3;
     }),
     "2,250;1,150\n",
     {"total of 2 rows: 2,250 DEM", "EUR: rows 1,150, total 1,150, difference 0,000"}},
    // The point of the lira's symbol is no grouping: 9 + 2000 = 2009 ITL; the
    // rows 9/1936.27 = 0.0046 -> 0,00 and 2000/1936.27 = 1.0329 -> 1,03; the
    // total 2009/1936.27 = 1.0376 -> 1,04.
    {"a symbol's point groups nothing",
     "Betrag\n9Lit.\n2000\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.from = "ITL";
         o.to = {kEur};
     }),
     "2009;1,03\n",
     {"total of 2 rows: 2009 ITL", "EUR: rows 1,03, total 1,04, difference -0,01"}},
    // Thousands grouped with a space, as a spreadsheet writes them under
    // bg_BG: the total is grouped with it too. 1000.5/1.95583 = 511.5475 ->
    // 511,55; 1 -> 0,51; the total 1001.5/1.95583 = 512.0588 -> 512,06.
    {"spaces group the total as they grouped the cells",
     "Betrag\n1 000,5\n1\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.to = {kEur};
         o.conv = &kBulgarian;
     }),
     "1 001,5;512,06\n",
     {"total of 2 rows: 1 001,5 BGN", "EUR: rows 512,06, total 512,06, difference 0,00"}},
    // 2000/1.95583 = 1022.5838 -> 1022,58 and 1000 -> 511.2919 -> 511,29 give
    // 1533,87; the total 3000/1.95583 = 1533.8756 -> 1533,88.
    {"a no-break space groups the total with itself",
     "Betrag\n2\u00A0000\n1 000\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.to = {kEur};
         o.conv = &kBulgarian;
     }),
     "3\u00A0000;1533,87\n",
     {"total of 2 rows: 3\u00A0000 BGN", "EUR: rows 1533,87, total 1533,88, difference -0,01"}},
    {"a last record without a line end gets one before the total",
     "A;Preis;B\r\nx;2,50;y",
     Total([](Options& o) { o.to = {kEur}; }),
     "\r\n;2,50;;1,28\r\n",
     {"total of 1 row: 2,50 BGN", "EUR: rows 1,28, total 1,28, difference 0,00"}},
    // The delimiter's comma in the sums: quoted.
    {"a comma file quotes the sums",
     "Preis,Menge\n\"2,50\",1\n\"1,25\",2\n",
     Total([](Options& o) { o.to = {kEur}; }),
     "\"3,75\",,\"1,92\"\n",
     {"total of 2 rows: 3,75 BGN", "EUR: rows 1,92, total 1,92, difference 0,00"}},
    // Mixed currencies: no one amount to write under the column; each is told.
    // 100 DEM = 51,13 EUR, 2,50 BGN = 1,28 EUR; in DEM: 100,00 and 2,50.
    {"each row's currency from a column",
     "Code;Betrag\nDEM;100\nBGN;2,50\nXYZ;1\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.fromColumn = "Code";
     }),
     ";;52,41;102,50\n",
     {"total of 1 row: 100 DEM", "total of 1 row: 2,50 BGN", "1 bad row left out of the total",
      "EUR: rows 52,41, total 52,41, difference 0,00",
      "DEM: rows 102,50, total 102,50, difference 0,00"},
     1},
    {"one currency in the code column is written under it",
     "Code;Betrag\nDEM;100\nDEM;50\n",
     Total([](Options& o) {
         o.column = "Betrag";
         o.fromColumn = "Code";
         o.to = {kEur};
     }),
     "DEM;150;76,69\n",
     {"total of 2 rows: 150 DEM", "EUR: rows 76,69, total 76,69, difference 0,00"}},
    {"a header alone",
     "Preis\n",
     Total([](Options& o) { o.to = {kEur}; }),
     "0;0,00\n",
     {"total of 0 rows: 0 BGN", "EUR: rows 0,00, total 0,00, difference 0,00"}},
    {"an empty input gets no total record",
     "",
     Total([](Options& o) { o.to = {kEur}; }),
     "",
     {"total of 0 rows: 0 BGN", "EUR: rows 0,00, total 0,00, difference 0,00"}},
    {"a quote open at the end gets no total record",
     "Preis\n2,50\n\"3",
     Total([](Options& o) { o.to = {kEur}; }),
     "",
     {"total of 1 row: 2,50 BGN", "1 bad row left out of the total",
      "EUR: rows 1,28, total 1,28, difference 0,00",
      "no total record: the input ends inside a quoted field"},
     1},
    // With -r and four places the euro field shows the three decimals carried on:
    // 1450 / 1.95583 = 741.373 and 312.48 -> 159.768: rows 901,141; the total
    // 1762.48 / 1.95583 = 901.14171 -> 901,142.
    {"triangulation's three euro decimals",
     "Preis\n1450\n312,48\n",
     Total([](Options& o) {
         o.from = "DEM";
         o.to = {kEur};
         o.round = true;
         o.places = 4;
     }),
     "1762,48;901,141\n",
     {"total of 2 rows: 1762,48 DEM", "EUR: rows 901,141, total 901,142, difference -0,001"}},
};

class CsvTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(CsvTotals, AppendTheExactSumsAndTellTheDifference) {
    const TotalCase& c = GetParam();
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{5}, std::size_t{1} << 16}) {
        SCOPED_TRACE("pieces of " + std::to_string(pieceSize));
        const Converted converted = Convert(c.input, c.options, pieceSize);
        EXPECT_EQ(converted.original, c.input);
        EXPECT_EQ(converted.appended, c.appended);
        EXPECT_EQ(converted.output.substr(converted.output.size() - c.appended.size()),
                  c.appended);
        EXPECT_EQ(converted.totalLines, c.lines);
        EXPECT_EQ(converted.badRowCount, c.badRows);
    }
}

INSTANTIATE_TEST_SUITE_P(Ledgers, CsvTotals, ::testing::ValuesIn(kTotalCases),
                         [](const auto& info) { return TestNameOf(info.param.name); });

TEST(CsvTotals, LeaveTheRowsAsTheyWereAndStopWithStrict) {
    const Converted converted = Convert(kLedger, Ledger(true), 4096);
    EXPECT_EQ(converted.output, kLedgerConverted + ";;1.862,46;952,25;6246,42\r\n");
    Options strict = Ledger(true);
    strict.strict = true;
    const Converted stopped = Convert(kLedger, strict, 4096);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.appended, "");
    EXPECT_EQ(stopped.totalLines, std::vector<std::string>{});
}

// ---- random ledgers with expression cells against exact fractions ----

// A cell of a random ledger: its text, its exact value, and the decimals it
// writes (the longest run of digits after a comma).
struct LedgerCell {
    std::string text;
    mpq_class value;
    int decimals = 0;
    bool expression = false;
};

// 0 to 999 with none, one or two decimals: "12", "0,5", "407,09".
LedgerCell RandomNumber(std::mt19937& random) {
    LedgerCell cell;
    const int whole = std::uniform_int_distribution<int>(0, 999)(random);
    cell.decimals = std::uniform_int_distribution<int>(0, 2)(random);
    int scale = 1;
    int fraction = 0;
    for (int i = 0; i < cell.decimals; ++i) scale *= 10;
    if (cell.decimals > 0) fraction = std::uniform_int_distribution<int>(0, scale - 1)(random);
    cell.text = std::to_string(whole);
    if (cell.decimals > 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, static_cast<std::size_t>(cell.decimals) - digits.size(), '0');
        cell.text += "," + digits;
    }
    cell.value = mpq_class(whole * scale + fraction, scale);
    cell.value.canonicalize();
    return cell;
}

// One or two numbers joined by * or /, never dividing by zero.
LedgerCell RandomTerm(std::mt19937& random) {
    LedgerCell term = RandomNumber(random);
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) return term;
    const bool divide = std::uniform_int_distribution<int>(0, 1)(random) == 0;
    LedgerCell other = RandomNumber(random);
    while (divide && other.value == 0) other = RandomNumber(random);
    term.text += (divide ? "/" : "*") + other.text;
    term.value = divide ? mpq_class(term.value / other.value) : mpq_class(term.value * other.value);
    term.decimals = std::max(term.decimals, other.decimals);
    return term;
}

// A plain amount (a fifth of them negative), or an expression of one or two
// terms joined by + or -, its value by the usual precedence.
LedgerCell RandomCell(std::mt19937& random) {
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
        LedgerCell cell = RandomNumber(random);
        if (std::uniform_int_distribution<int>(0, 4)(random) == 0 && cell.value != 0) {
            cell.text.insert(0, "-");
            cell.value = -cell.value;
        }
        return cell;
    }
    LedgerCell cell = RandomTerm(random);
    if (std::uniform_int_distribution<int>(0, 1)(random) == 0) {
        const bool subtract = std::uniform_int_distribution<int>(0, 1)(random) == 0;
        const LedgerCell other = RandomTerm(random);
        cell.text += (subtract ? "-" : "+") + other.text;
        cell.value =
            subtract ? mpq_class(cell.value - other.value) : mpq_class(cell.value + other.value);
        cell.decimals = std::max(cell.decimals, other.decimals);
    }
    // A lone number is a plain amount, not an expression.
    cell.expression = cell.text.find_first_of("+-*/") != std::string::npos;
    return cell;
}

// Whether q lies within a millionth of a unit of the last place from a
// half: there the window's doubles may round either way.
bool NearHalf(const mpq_class& q, int places) {
    mpz_class scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const mpq_class scaled = abs(q) * scale;
    const mpz_class floor = scaled.get_num() / scaled.get_den();
    return abs(scaled - floor - mpq_class(1, 2)) < mpq_class(1, 1000000);
}

// q rounded half away from zero to `places`, as a fraction.
mpq_class Rounded(const mpq_class& q, int places) {
    mpz_class scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const mpq_class scaled = abs(q) * scale;
    const mpz_class units = (scaled.get_num() * 2 + scaled.get_den()) / (scaled.get_den() * 2);
    mpq_class rounded(q < 0 ? mpz_class(-units) : units, scale);
    rounded.canonicalize();
    return rounded;
}

// A DEM amount into EUR, DEM and FRF as the regulation has it: the euro
// amount, with the switch rounded to three decimals, times the rate; each
// field rounded to its places. near is set when a rounding lies near a half.
std::vector<mpq_class> ReferenceFields(const mpq_class& dem, int places, bool roundEuro,
                                       bool& near) {
    const mpq_class rate = Decimal("1,95583");
    const mpq_class franc = Decimal("6,55957");
    const mpq_class euro = dem / rate;
    const mpq_class carried = roundEuro ? Rounded(euro, 3) : euro;
    near = near || NearHalf(euro, places) || NearHalf(dem, places) ||
           (roundEuro && NearHalf(euro, 3)) || NearHalf(carried * franc, places);
    return {Rounded(euro, places), Rounded(dem, places), Rounded(carried * franc, places)};
}

// 300 ledgers of up to 8 rows, half of their cells expressions, at two or
// three places, with and without the switch, in both arithmetics: the total
// record, the totals converted and the differences are those of exact
// fractions worked here. Where a rounding of a ledger lies at or near a
// half the doubles may round the other way; there only what is exact in
// both (the amounts' sum) is compared, and most ledgers are compared whole.
TEST(CsvTotals, RandomLedgersWithExpressionsAgreeWithExactFractions) {
    std::mt19937 random(37);
    const char* const codes[] = {"EUR", "DEM", "FRF"};
    int comparedWhole[2] = {0, 0};
    constexpr int kLedgers = 300;
    for (int ledger = 0; ledger < kLedgers; ++ledger) {
        const int rows = std::uniform_int_distribution<int>(1, 8)(random);
        const int places = std::uniform_int_distribution<int>(2, 3)(random);
        const bool roundEuro = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        std::string input = "Nr;Betrag\n";
        std::string output = "Nr;Betrag;EUR;DEM;FRF\n";
        mpq_class sum = 0;
        int decimals = 0;
        bool near = false;
        std::vector<mpq_class> rowSums(3, mpq_class(0));
        for (int row = 1; row <= rows; ++row) {
            const LedgerCell cell = RandomCell(random);
            const std::string record = std::to_string(row) + ";" + cell.text;
            input += record + "\n";
            output += record;
            const std::vector<mpq_class> fields =
                ReferenceFields(cell.value, places, roundEuro, near);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                output += ";" + ReferenceText(fields[i], places);
                rowSums[i] += fields[i];
            }
            output += "\n";
            sum += cell.value;
            // An expression's value shows at the places in force at least.
            decimals = std::max(decimals,
                                cell.expression ? std::max(cell.decimals, places) : cell.decimals);
        }
        const std::vector<mpq_class> totals = ReferenceFields(sum, places, roundEuro, near);
        const std::string sumText = ReferenceText(sum, decimals);
        std::string appended = ";" + sumText;
        std::vector<std::string> lines = {"total of " + std::to_string(rows) +
                                          (rows == 1 ? " row: " : " rows: ") + sumText + " DEM"};
        for (std::size_t i = 0; i < totals.size(); ++i) {
            appended += ";" + ReferenceText(rowSums[i], places);
            lines.push_back(std::string(codes[i]) + ": rows " + ReferenceText(rowSums[i], places) +
                            ", total " + ReferenceText(totals[i], places) + ", difference " +
                            ReferenceText(rowSums[i] - totals[i], places));
        }
        appended += "\n";
        for (const bool exact : {true, false}) {
            SCOPED_TRACE(input + (exact ? "exact" : "doubles") + ", " + std::to_string(places) +
                         " places" + (roundEuro ? ", -r" : ""));
            Options options;
            options.column = "Betrag";
            options.from = "DEM";
            options.to = {kEur, kDem, 4 /* FRF */};
            options.exact = exact;
            options.places = places;
            options.round = roundEuro;
            options.total = true;
            const Converted converted = Convert(input, options, 4096);
            ASSERT_EQ(converted.badRows, std::vector<std::string>{});
            ASSERT_FALSE(converted.totalLines.empty());
            EXPECT_EQ(converted.appended.substr(0, sumText.size() + 2), ";" + sumText + ";");
            EXPECT_EQ(converted.totalLines[0], lines[0]);
            if (!exact && near) continue;
            ++comparedWhole[exact ? 0 : 1];
            EXPECT_EQ(converted.output, output + appended);
            EXPECT_EQ(converted.totalLines, lines);
        }
    }
    EXPECT_EQ(comparedWhole[0], kLedgers);
    EXPECT_GT(comparedWhole[1], kLedgers * 2 / 3);
}

// ---- --encoding: the bytes as they came, names and cells read in it ----

struct EncodingCase {
    const char* name;
    std::string input;
    Options options;
    std::string appended;  // the total record
    std::vector<std::string> badRows;
    std::string missingColumn;
};

Options Encoded(TextEncoding encoding, const char* column, const char* from = "BGN") {
    Options o;
    o.encoding = encoding;
    o.column = column;
    o.from = from;
    o.to = {kEur};
    o.total = true;
    return o;
}

const EncodingCase kEncodingCases[] = {
    {"a windows-1252 header named from a UTF-8 terminal",
     "Datum;Betrag in \xE4 DM\r\n1;\"1.450,00 DM\"\r\n",
     Encoded(TextEncoding::kWindows1252, "Betrag in \xC3\xA4 DM", "DEM"),
     ";1.450,00;741,37\r\n",
     {},
     ""},
    {"the same header without --encoding",
     "Datum;Betrag in \xE4 DM\r\n1;\"1.450,00 DM\"\r\n",
     Encoded(TextEncoding::kUtf8, "Betrag in \xC3\xA4 DM", "DEM"),
     "",
     {},
     "the header is not UTF-8 (column 2: 'Betrag in \\xe4 DM'); name the file's encoding with "
     "--encoding (utf-8, windows-1252, iso-8859-1, iso-8859-15, cp850)"},
    // 0x84 is "ä" in code page 850 and "„" in Windows-1252.
    {"a cp850 header",
     "Betrag in \x84\n2,50\n",
     Encoded(TextEncoding::kCp850, "Betrag in \xC3\xA4"),
     "2,50;1,28\n",
     {},
     ""},
    {"the cp850 header read as windows-1252 names its columns",
     "Betrag in \x84\n2,50\n",
     Encoded(TextEncoding::kWindows1252, "Betrag in \xC3\xA4"),
     "",
     {},
     "the header has no column 'Betrag in \xC3\xA4'; its columns are 'Betrag in \xE2\x80\x9E'"},
    // 0xA4 is the euro sign in ISO-8859-15 and the currency sign in ISO-8859-1.
    {"an iso-8859-15 euro sign",
     "Preis\n\xA4 12,50\n",
     Encoded(TextEncoding::kIso8859_15, "Preis", "EUR"),
     "12,50;12,50\n",
     {},
     ""},
    {"the same byte in iso-8859-1 is no amount",
     "Preis\n\xA4 12,50\n",
     Encoded(TextEncoding::kIso8859_1, "Preis", "EUR"),
     "0;0,00\n",
     {"record 2, line 2, column 1 (Preis): '\xC2\xA4 12,50' is not an amount (\xC2\xA4)"},
     ""},
    // 0x80 is "Ç" in code page 850; 0x81 is undefined in Windows-1252.
    {"a cp850 byte that is no part of an amount",
     "Preis\n12\x80\n",
     Encoded(TextEncoding::kCp850, "Preis"),
     "0;0,00\n",
     {"record 2, line 2, column 1 (Preis): '12\xC3\x87' is not an amount (\xC3\x87)"},
     ""},
    {"a byte windows-1252 leaves undefined",
     "Preis\n12\x81\n",
     Encoded(TextEncoding::kWindows1252, "Preis"),
     "0;0,00\n",
     {"record 2, line 2, column 1 (Preis): '12\\u0081' is not an amount (\\u0081)"},
     ""},
    {"a latin-1 no-break space between groups",
     "Preis\n\"1\xA0"
     "234,50\"\n",
     Encoded(TextEncoding::kIso8859_1, "Preis"),
     // 1234.5 / 1.95583 = 631.1898; the total grouped as the cell was, in Latin-1.
     "1\xA0"
     "234,50;631,19\n",
     {},
     ""},
};

class CsvEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(CsvEncodings, KeepTheBytesAndReadTheText) {
    const EncodingCase& c = GetParam();
    const Converted converted = Convert(c.input, c.options, 3);
    EXPECT_EQ(converted.missingColumn, c.missingColumn);
    EXPECT_EQ(converted.badRows, c.badRows);
    if (c.missingColumn.empty()) {
        EXPECT_EQ(converted.original, c.input);
        EXPECT_EQ(converted.appended, c.appended);
    } else {
        EXPECT_EQ(converted.output, "");
    }
}

INSTANTIATE_TEST_SUITE_P(OldLedgers, CsvEncodings, ::testing::ValuesIn(kEncodingCases),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// ---- column names: exact first, then but for case and spaces when only one ----

struct NameCase {
    const char* name;
    std::string header;
    std::string column;
    std::string output;  // the converted file, "2,50" under the column asked for
    std::string missingColumn;
};

const NameCase kNameCases[] = {
    {"exact", "preis;Preis\n", "Preis", "preis;Preis;EUR\n1;2,50;1,28\n", ""},
    {"the exact name wins over an earlier loose one", "PREIS;Preis\n", "Preis",
     "PREIS;Preis;EUR\n1;2,50;1,28\n", ""},
    {"case and spaces ignored when one matches", "x; PREIS \n", "preis",
     "x; PREIS ;EUR\n1;2,50;1,28\n", ""},
    {"latin letters in any case", "x;Betrag in \xC3\xA4\n", "BETRAG IN \xC3\x84",
     "x;Betrag in \xC3\xA4;EUR\n1;2,50;1,28\n", ""},
    {"two loose matches are ambiguous", "Preis;PREIS\n", "preis", "",
     "the header has no column 'preis', and 2 match it but for case and spaces: 1 'Preis', "
     "2 'PREIS'; name one of them exactly, or by its number"},
    {"a missing name lists the columns", "Artikel;Betrag\n", "Preis", "",
     "the header has no column 'Preis'; its columns are 'Artikel', 'Betrag'"},
};

class CsvColumnNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CsvColumnNames, MatchExactlyFirstThenOnlyOnce) {
    const NameCase& c = GetParam();
    Options options;
    options.column = c.column;
    options.to = {kEur};
    const Converted converted = Convert(c.header + "1;2,50\n", options, 2);
    EXPECT_EQ(converted.output, c.output);
    EXPECT_EQ(converted.missingColumn, c.missingColumn);
}

INSTANTIATE_TEST_SUITE_P(Headers, CsvColumnNames, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// ---- --working: the window's working, a column a step ----

std::vector<std::string> WorkingFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

TEST(CsvWorking, OneLinePerAmountAndCurrencyWithTheWindowsSteps) {
    Options options;
    options.column = "Preis";
    options.from = "DEM";
    options.to = {kEur, kDem, kGrd};
    options.exact = false;
    options.round = true;
    options.working = true;
    const Converted converted =
        Convert("Notiz;Preis\nMiete;\"DM 100\"\nx;1y\n;\n", options, 5);
    // Three amounts for the one good row: nothing for the bad one or the empty one.
    // The double product shows the 15 digits a double holds: 51.129 * 340.75
    // is 17422.206749999998 as its shortest decimal, the binary's tail.
    ASSERT_EQ(converted.working.size(), 3u);
    const std::vector<std::vector<std::string>> expected = {
        {"2", "2", "2", "DM 100", "DEM", "EUR", "evaluated: 100 = 100 DEM",
         "100 DEM \xC3\xB7 1,95583 = 51,129188119621851\xE2\x80\xA6 EUR", "", "",
         "rounded to 2 decimal places: 51,13 EUR", ""},
        {"2", "2", "2", "DM 100", "DEM", "DEM", "evaluated: 100 = 100 DEM", "", "", "",
         "rounded to 2 decimal places: 100,00 DEM", ""},
        {"2", "2", "2", "DM 100", "DEM", "GRD", "evaluated: 100 = 100 DEM",
         "100 DEM \xC3\xB7 1,95583 = 51,129188119621851\xE2\x80\xA6 EUR",
         "(EC) 1103/97: rounded to 3 decimal places: 51,129 EUR",
         "51,129 EUR \xC3\x97 340,75 = 17422,20675 GRD",
         "rounded to 2 decimal places: 17422,21 GRD", ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(WorkingFields(converted.working[i]), expected[i]) << converted.working[i];
    }
}

// Where the doubles and the exact arithmetic part (0,42 EUR is 143,11 GRD in
// the doubles, 143,12 exactly) the exact column tells it, its quotes doubled
// in a quoted field; so is a cell that holds a tab. The source currency's
// own field shows the value field's steps.
TEST(CsvWorking, TheDoublesExactNoteAndQuotedFieldsInTheirColumns) {
    Options options;
    options.column = "Betrag";
    options.from = "EUR";
    options.to = {kGrd, kEur};
    options.exact = false;
    options.working = true;
    const Converted converted =
        Convert("Notiz;Betrag\nKaffee;\"0,42\"\nTee;\"\t0,5\"\n", options, 7);
    const std::vector<std::string> expected = {
        "2\t2\t2\t0,42\tEUR\tGRD\tevaluated: 0,42 = 0,42 EUR\t\t\t"
        "0,42 EUR \xC3\x97 340,75 = 143,115 GRD\trounded to 2 decimal places: 143,11 GRD\t"
        "\"exact: 143,115 \xE2\x86\x92 143,12 (without \"\"Calculate as Tarvex 2.5 (floating "
        "point)\"\")\"",
        "2\t2\t2\t0,42\tEUR\tEUR\tevaluated: 0,42 = 0,42 EUR\t\t\t\t"
        "rounded to 2 decimal places: 0,42 EUR\t",
        "3\t3\t2\t\"\t0,5\"\tEUR\tGRD\tevaluated: 0,5 = 0,5 EUR\t\t\t"
        "0,5 EUR \xC3\x97 340,75 = 170,375 GRD\trounded to 2 decimal places: 170,38 GRD\t",
        "3\t3\t2\t\"\t0,5\"\tEUR\tEUR\tevaluated: 0,5 = 0,5 EUR\t\t\t\t"
        "rounded to 2 decimal places: 0,50 EUR\t",
    };
    EXPECT_EQ(converted.working, expected);
}

}  // namespace
}  // namespace tarvex::cli
