#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/conversion.h"
#include "cli/csv_columns.h"
#include "cli/csv_delimiter.h"
#include "cli/csv_scanner.h"
#include "cli/ledger_habits.h"
#include "cli/text_encoding.h"
#include "converter/working_text.h"
#include "core/conversion.h"
#include "core/exact_sum.h"
#include "core/recalc_record.h"
#include "core/recalculation.h"

// tarvex-convert --csv: a column of amounts converted row by row, every byte
// of the file kept. Each record goes out exactly as it came, followed by one
// new field per target currency; the header record gets the codes. An amount
// cell is read and converted by the one conversion (core/conversion.h),
// with a ledger's habits; the new fields have no grouping.
//   "Artikel;Preis\r\nBrot;\"2,50\"\r\n", --column Preis --from BGN --to EUR,DEM, -x, de_DE
//   -> "Artikel;Preis;EUR;DEM\r\nBrot;\"2,50\";1,28;2,50\r\n"
// A row whose cell is no amount keeps its new fields empty and is named as
// a bad row; a blank line is copied with no new fields.
// Nothing goes out before the header is known to be usable: its bytes are
// held until every column asked for is found in it by its exact name (or
// number), then go out as they come; a name found only when case and
// surrounding spaces are ignored is taken at the header's end, when it is
// the one such match. A header that lacks a column, matches a name twice but
// for case, or (in UTF-8) is no UTF-8 where it was held, sends nothing at
// all; one that goes on for more than kMaxHeldHeader bytes before its
// columns are found is taken as lacking them, so that memory stays bounded.
// Cells and header names are decoded from the file's encoding to be read;
// the bytes of the file go out as they came, and the new fields are written
// in its encoding.
//
// --total: after the last record, one more record: the exact sum of the
// amounts read in the amount column, with the decimals the cells wrote (an
// expression's as many as the places in force, or more when it wrote more)
// and grouped as they were (with the mark a cell put between its digits),
// and in each new field the sum of that column's amounts. The sums are
// exact in both arithmetics; bad rows are left out. TotalLines() then tells,
// per source currency, how many rows were summed, and per target currency
// the sum of the rows, the total converted as one amount (from the exact
// sum), and their difference, rows less total (the rounding difference a
// ledger posts).
//   cells "10" and "1/4" DEM, de_DE, -x, to EUR -> total record ";10,25;5,24",
//   "EUR: rows 5,24, total 5,24, difference 0,00"
//   cells "1 000,5" and "1" BGN under bg_BG     -> total "1 001,5"

namespace tarvex::cli {

struct CsvConversionOptions {
    CsvColumn amountColumn;
    std::optional<CsvColumn> codeColumn;  // each row's currency; else fromRow
    int fromRow = -1;
    std::vector<int> toRows;
    ConversionSettings settings;  // places, rounding, arithmetic, conventions
    char delimiter = '\0';        // '\0': told by the first record
    bool header = true;
    bool strict = false;  // stop at the first bad row
    TextEncoding encoding = TextEncoding::kUtf8;
    bool total = false;    // --total
    bool working = false;  // --working: CsvOutput::Working gets the lines
    // --skip and --sign-column: a skipped row goes out as it came with empty
    // new fields, out of the total; a debit's amount is converted negative.
    LedgerHabits habits;
};

// The first line of a --working file: the names of its tab-separated columns.
inline constexpr const char* kWorkingHeader =
    "record\tline\tcolumn\tamount\tfrom\tto\tevaluated\teuro\t1103/97\tproduct\tresult\texact";

// A bad row's message: "record 3, line 4" and the detail (", column 2
// (Preis): ..." or ": ...").
std::string BadRowMessage(long record, long line, std::string_view detail);

class CsvOutput {
  public:
    virtual ~CsvOutput() = default;
    // Bytes of the input, unchanged.
    virtual void Original(std::string_view bytes) = 0;
    // One new field, the delimiter before it included.
    virtual void Added(std::string_view field) = 0;
    // A row that could not be converted: "record 3, line 4, column 2 (Preis): ..." (UTF-8).
    virtual void BadRow(const std::string& message) = 0;
    // Bytes after the input's last byte: the total record of --total, with
    // its line end (and one before it when the input ended without one).
    virtual void Appended(std::string_view bytes) = 0;
    // The working of one converted amount into one target currency, its
    // steps separated by tabs, without a line end (UTF-8; --working).
    virtual void Working(std::string_view line) = 0;

    // The same two with the record and line apart, as the conversion tells
    // them: a part of the input converted on its own (--jobs) numbers them
    // from its start, and they are numbered again when it goes out. By
    // default the whole message, or line, is made and given on.
    virtual void BadRowAt(long record, long line, std::string_view detail) {
        BadRow(BadRowMessage(record, line, detail));
    }
    virtual void WorkingAt(long record, long line, std::string_view rest);

    // A working line written in place, as the conversion makes it: the rest
    // of the line after its record and line is appended to the string
    // BeginWorkingAt returns, then EndWorkingAt takes the line. By default
    // the rest is gathered and given to WorkingAt.
    virtual std::string& BeginWorkingAt(long record, long line);
    virtual void EndWorkingAt();

  private:
    long m_workingRecord = 0;
    long m_workingLine = 0;
    std::string m_workingRest;
};

class CsvConversion : private CsvHandler {
  public:
    static constexpr std::size_t kMaxHeldHeader = std::size_t{8} << 20;

    CsvConversion(const CsvConversionOptions& options, CsvOutput& output);

    // The next piece of the input; false when reading should stop (--strict
    // after a bad row, or a column the header lacks).
    bool Feed(std::string_view piece);
    // The end of the input.
    void Finish();

    // For a conversion of the input in parts (cli/csv_jobs.h). Whether the
    // first record (the header, or the first row) has ended: the delimiter,
    // the columns and the record's width are known.
    bool FirstRecordDone() const { return m_scanner && !m_inHeader && m_records > 0; }
    // A conversion of a later part of the same input, which begins right
    // after a line end: the columns, names and settings of this one, which
    // has done its first record; it numbers records and lines from the
    // part's start, and writes through `output`.
    std::unique_ptr<CsvConversion> Continuation(CsvOutput& output) const;
    // Whether the bytes fed so far end with a record's line end, so that
    // the next byte begins a record.
    bool AtRecordStart() const { return !m_scanner || m_scanner->AtRecordStart(); }
    // The records and the line ends (LFs) read so far.
    long RecordsRead() const { return m_scanner ? m_scanner->Records() : 0; }
    long LineEndsRead() const { return m_scanner ? m_scanner->LineEnds() : 0; }
    // The input has ended within this part: its last record ends (Finish()
    // without the totals).
    void EndInput();
    // Takes in what a conversion of the next part of the input counted and
    // summed, once that part is done.
    void Absorb(const CsvConversion& later);
    // The total record and the lines that tell the totals, once the last
    // part has been absorbed (the rest of Finish()).
    void EndTotals();

    long BadRows() const { return m_badRows; }
    // Rows left as they are by --skip.
    long SkippedRows() const { return m_skippedRows; }
    // Rows whose amount was converted (and summed).
    long ConvertedRows() const { return m_convertedRows; }
    // With --total, once Finish() has run: the lines that tell the totals (UTF-8).
    //   "total of 3 rows: 1237,06 BGN", "1 bad row left out of the total",
    //   "EUR: rows 632,50, total 632,50, difference 0,00"
    const std::vector<std::string>& TotalLines() const { return m_totalLines; }
    // Whether the run stopped before the end of the input (--strict), and
    // the input's bytes went out only up to there; or the header lacks a
    // column, also one found lacking at the end of the input, and none went out.
    bool Stopped() const { return m_stopped || m_missingColumn; }
    // Set when the header lacks a column asked for, names one ambiguously or
    // is no UTF-8 (without an encoding named); nothing after the header was
    // read then, and nothing went out.
    const std::optional<std::string>& MissingColumn() const { return m_missingColumn; }
    char Delimiter() const { return m_delimiter; }

  private:
    struct Cell {
        std::string value;
        bool seen = false;
        bool cut = false;
    };
    // The amounts of one source currency, for --total.
    struct SourceTotal {
        ExactSum sum;
        long rows = 0;
        int decimals = 0;       // the most decimals an expression's cell wrote, or shows
        std::string groupMark;  // UTF-8: the mark a cell grouped its thousands with, if any
    };

    // Each source currency's total converted as one amount, summed per
    // target column, for the lines that tell the totals.
    struct ConvertedTotals {
        std::vector<ExactSum> sums;  // per target column
        std::vector<bool> any;       // whether a total went into it
        int sources = 0;             // source currencies with rows
        int onlySource = -1;         // the last of them, else --from's
    };

    // The reading (csv_conversion.cpp).
    // Makes the scanner once the delimiter is known.
    void Start();
    void Original(std::string_view bytes) override;
    void FieldEnd(const CsvField& field) override;
    bool RecordEnd(const CsvRecordEnd& end) override;
    // The columns' numbers and names once the header (or its absence) told them.
    void TakeColumns();

    // The header (csv_header.cpp).
    // Bytes of the header, held until its columns are found; more than may
    // be held stop the run, the header taken as lacking them.
    void HoldHeader(std::string_view bytes);
    void HeaderField(const CsvField& field);
    bool HeaderEnd(const CsvRecordEnd& end);
    // Sends the held bytes of the header on; the rest of it follows as it comes.
    void ReleaseHeader();

    // The rows (csv_rows.cpp).
    void RowField(const CsvField& field);
    bool DataRecordEnd(const CsvRecordEnd& end);
    bool Bad(const CsvRecordEnd& end, CsvColumnNumber column, const std::string& problem);
    std::string ColumnLabel(CsvColumnNumber column) const;
    // The new fields of a row, or the problem that left them empty; a
    // debit's amount negated.
    std::optional<std::string> ConvertRow(const CsvRecordEnd& end, int sourceRow, bool negative);
    std::string CellProblem(const std::string& cell, const Outcome& outcome) const;

    // The new fields (csv_new_fields.cpp).
    void AddField(std::string_view text);
    void AddEmptyFields();

    // The totals (csv_totals.cpp).
    void AddToTotal(int sourceRow, const std::string& cell, const Outcome& outcome,
                    const std::vector<const std::string*>& texts);
    // The total record and the lines that tell the totals.
    void FinishTotal();
    // The exact sum of sourceRow's amounts converted as one amount into converted.
    void ConvertTotal(int sourceRow, const ExactSum& sum, ConvertedTotals& converted) const;
    // The lines of the source currencies' totals and of the bad rows left out.
    ConvertedTotals SourceTotalLines();
    // The lines of the target columns' sums; returns each column's sum as text.
    std::vector<std::string> TargetTotalLines(const ConvertedTotals& converted);
    void AppendTotalRecord(const ConvertedTotals& converted,
                           const std::vector<std::string>& rowSums);
    // A source currency's total in the cells' decimals, grouped as they were (UTF-8).
    std::string SourceTotalText(const SourceTotal& source) const;

    // The working (csv_working_lines.cpp).
    void WriteWorking(const CsvRecordEnd& end, int sourceRow, const std::string& cell);
    // The mark between two digits of a cell read whole: how it grouped its
    // thousands ("1.234,5" -> ".", "1 000" -> " "); empty for none.
    std::string GroupMarkOf(std::string_view cell) const;
    // A text of the recalculation (Windows-1252) in the file's encoding.
    std::string InFileEncoding(std::string_view cp1252) const;
    std::string Utf8InFileEncoding(const std::string& utf8) const;
    // A field's text quoted when it must be: the delimiter, a quote or a line end in it.
    std::string QuotedField(std::string_view text) const;
    // The cell decoded from the file's encoding (itself for UTF-8).
    const std::string& Decoded(const std::string& cell);

    CsvConversionOptions m_options;
    CsvOutput& m_output;
    bool m_continuation = false;  // of a later part of the input
    bool m_anyBytes = false;      // m_lastByte is one
    RecalcSettings m_recalc;
    char m_separator = '\0';      // the conventions' thousands separator, for reading
    char m_plainPoint = '.';      // the decimal mark of the reader's plain texts
    std::string m_separatorText;  // the thousands separator in UTF-8, for --total
    char m_delimiter = '\0';
    std::optional<CsvScanner> m_scanner;
    DelimiterWait m_wait;  // the input until the delimiter is known
    bool m_inHeader = false;
    bool m_holdingHeader = false;
    std::string m_heldHeader;
    CsvColumnNumber m_headerFields = 0;  // of the header, so far
    CsvColumnNumber m_amountColumn = 0;
    CsvColumnNumber m_codeColumn = 0;
    std::string m_amountName;
    std::string m_codeName;
    Cell m_amount;
    Cell m_code;
    std::string m_field;                      // scratch for one new field
    std::vector<const std::string*> m_texts;  // scratch: a row's new amounts
    std::string m_decoded;                    // scratch for a decoded cell
    // Every column asked for: the amounts, the codes, the habits' columns.
    HeaderColumns m_columns;
    std::size_t m_firstHabitColumn = 0;
    std::vector<std::string> m_habitCells;  // a record's, decoded
    long m_skippedRows = 0;
    std::optional<std::string> m_headerNotUtf8;
    long m_badRows = 0;
    long m_convertedRows = 0;
    // --total: each source currency's amounts and each target column's.
    std::vector<SourceTotal> m_sourceTotals;
    std::vector<ExactSum> m_targetSums;
    CsvColumnNumber m_recordFields = 0;  // of the header, or of the first record
    long m_records = 0;
    std::string m_lineEnd = "\n";  // the first record's, for the total record
    bool m_lineEndKnown = false;
    bool m_readingLineEnd = false;
    char m_lastByte = '\0';
    bool m_endsInQuote = false;
    std::vector<std::string> m_totalLines;
    // --working.
    Outcome m_outcome;                         // the last cell's, its storage kept for the next
    RecalcWorking m_working{m_outcome.steps};  // its working, kept likewise
    std::string m_evaluation;                  // scratch for the working's lines
    FieldWorking m_steps;
    std::string m_lineStart;
    std::optional<std::string> m_missingColumn;
    bool m_stopped = false;
};

}  // namespace tarvex::cli
