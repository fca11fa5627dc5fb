#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/conversion.h"
#include "cli/csv_delimiter.h"
#include "cli/csv_scanner.h"
#include "core/recalculation.h"

// tarvex-convert --csv: a column of amounts converted row by row, every byte
// of the file kept. Each record goes out exactly as it came, followed by one
// new field per target currency; the header record gets the codes. An amount
// cell is read as the window reads a field (cli/amount_cell.h) and converted
// by the window's recalculation; the new fields have no grouping.
//   "Artikel;Preis\r\nBrot;\"2,50\"\r\n", --column Preis --from BGN --to EUR,DEM, -x, de_DE
//   -> "Artikel;Preis;EUR;DEM\r\nBrot;\"2,50\";1,28;2,50\r\n"
// A row whose cell is no amount keeps its new fields empty and is named as
// a bad row; a blank line is copied with no new fields.
// Nothing goes out before the header is known to be usable: its bytes are
// held until every column asked for is found in it, then go out as they
// come. A header that lacks one sends nothing at all; one that goes on for
// more than kMaxHeldHeader bytes before its columns are found is taken as
// lacking them, so that memory stays bounded.

namespace tarvex::cli {

// A column by its header name, or by its 1-based number.
struct CsvColumn {
    std::string name;
    int number = 0;  // > 0: by number
};

struct CsvConversionOptions {
    CsvColumn amountColumn;
    std::optional<CsvColumn> codeColumn;  // each row's currency; else fromRow
    int fromRow = -1;
    std::vector<int> toRows;
    ConversionSettings settings;  // places, rounding, arithmetic, conventions
    char delimiter = '\0';        // '\0': told by the first record
    bool header = true;
    bool strict = false;  // stop at the first bad row
};

class CsvOutput {
  public:
    virtual ~CsvOutput() = default;
    // Bytes of the input, unchanged.
    virtual void Original(std::string_view bytes) = 0;
    // One new field, the delimiter before it included.
    virtual void Added(std::string_view field) = 0;
    // A row that could not be converted: "record 3, line 4, column 2 (Preis): ..." (UTF-8).
    virtual void BadRow(const std::string& message) = 0;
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

    long BadRows() const { return m_badRows; }
    // Whether the run stopped before the end of the input (--strict), and
    // the input's bytes went out only up to there; or the header lacks a
    // column, also one found lacking at the end of the input, and none went out.
    bool Stopped() const { return m_stopped || m_missingColumn; }
    // Set when the header lacks a column asked for; nothing after the header
    // was read then, and nothing went out.
    const std::optional<std::string>& MissingColumn() const { return m_missingColumn; }
    char Delimiter() const { return m_delimiter; }

  private:
    struct Cell {
        std::string value;
        bool seen = false;
        bool cut = false;
    };

    void Start(std::string_view start);
    void Original(std::string_view bytes) override;
    void FieldEnd(const CsvField& field) override;
    bool RecordEnd(const CsvRecordEnd& end) override;
    bool DataRecordEnd(const CsvRecordEnd& end);
    bool HeaderEnd(const CsvRecordEnd& end);
    // Whether every column asked for, or this one, has been found in the
    // header so far (`found`: where it was found by name, 0 while it was not).
    bool HeaderColumnsFound() const;
    bool HeaderColumnFound(const CsvColumn& column, CsvColumnNumber found) const;
    // Sends the held bytes of the header on; the rest of it follows as it comes.
    void ReleaseHeader();
    bool Bad(const CsvRecordEnd& end, CsvColumnNumber column, const std::string& problem);
    std::string ColumnLabel(CsvColumnNumber column) const;
    void AddField(std::string_view text);
    void AddEmptyFields();
    // The new fields of a row, or the problem that left them empty.
    std::optional<std::string> ConvertRow(int sourceRow);

    CsvConversionOptions m_options;
    CsvOutput& m_output;
    RecalcSettings m_recalc;
    char m_separator = '\0';  // the conventions' thousands separator, for reading
    RecalcSettings m_reading;  // the conventions cells are read with, separator included
    char m_delimiter = '\0';
    std::optional<CsvScanner> m_scanner;
    std::string m_start;  // the input until the delimiter is known
    DelimiterWatch m_delimiterWatch;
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
    std::string m_field;  // scratch for one new field
    long m_badRows = 0;
    std::optional<std::string> m_missingColumn;
    bool m_stopped = false;
};

}  // namespace tarvex::cli
