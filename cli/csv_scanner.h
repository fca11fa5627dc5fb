#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A CSV reader (RFC 4180) that never rewrites a byte. The input is fed in
// pieces of any size; every byte comes back out through Original() in order,
// exactly as it came, and between them the scanner tells where each field
// and record ends, so that a caller can append fields to a record before its
// line end and copy everything else through untouched. Memory stays flat:
// nothing is held but the values of the columns asked for, each cut at
// kMaxKeptLength bytes.
//
// The reading:
//  - a record ends at LF; the run of CRs before it belongs to the line end
//    ("a;b\r\n": fields "a", "b"; the record's own bytes end before the CR);
//    a CR elsewhere is data. At the end of the input, a record without a line
//    end ends there, and trailing CRs are its line end.
//  - a field that begins with '"' is quoted: delimiters, CRs and LFs inside
//    it are data, and "" is one quote. Bytes after its closing quote are
//    kept in its value ("\"12\" x" -> 12 x), as most readers do.
//  - a '"' inside an unquoted field is an ordinary character.
//  - a record with no bytes at all (an empty line) is blank.
//  - a UTF-8 byte order mark at the very start goes out with the rest but
//    is not read as part of the first field (a quoted first field still is
//    quoted after it).
//
//   "Preis;\"a;b\"\r\n1;\"x\"\"y\"" with ';' ->
//     record 1 (line 1): "Preis", "a;b"; record 2 (line 2): "1", "x\"y"

namespace tarvex::cli {

// A column's number or a record's count of fields. 64 bits: a record of 4 GiB
// of delimiters has more than 2^32 fields, and a narrower count would wrap
// around onto the columns asked for.
using CsvColumnNumber = std::int64_t;

struct CsvField {
    long record = 0;
    CsvColumnNumber column = 0;  // 1-based
    std::string_view value;      // without quoting, at most kMaxKeptLength bytes
    bool cut = false;            // the value was longer than what is kept
};

struct CsvRecordEnd {
    long record = 0;             // 1-based; blank records count
    long line = 0;               // the line the record begins on, 1-based
    CsvColumnNumber fields = 0;  // how many fields it has (1 for a blank record)
    bool blank = false;          // no bytes before its line end
    bool openQuote = false;      // the input ended inside a quoted field
};

class CsvHandler {
  public:
    virtual ~CsvHandler() = default;
    // The next bytes of the input, unchanged.
    virtual void Original(std::string_view bytes) = 0;
    // A field of a column the scanner keeps has ended.
    virtual void FieldEnd(const CsvField& field) = 0;
    // The record has ended; its bytes have all gone out, its line end has
    // not. Returning false stops the scan after that line end.
    virtual bool RecordEnd(const CsvRecordEnd& end) = 0;
};

class CsvScanner {
  public:
    static constexpr std::size_t kMaxKeptLength = 1024;

    // `atInputStart` false: the scanner begins a later part of an input,
    // right after a line end, where no byte order mark is looked for.
    CsvScanner(char delimiter, CsvHandler& handler, bool atInputStart = true);
    CsvScanner(const CsvScanner&) = delete;
    CsvScanner& operator=(const CsvScanner&) = delete;

    // The columns whose values FieldEnd reports (1-based; 0 for none), or
    // every column. May change between records.
    void KeepColumns(CsvColumnNumber first, CsvColumnNumber second) {
        m_keepFirst = first;
        m_keepSecond = second;
        m_keepAll = false;
    }
    void KeepAllColumns() { m_keepAll = true; }
    // Columns kept besides those two (a ledger's marks, the claims of --check).
    void KeepAlso(std::vector<CsvColumnNumber> columns) { m_keepMore = std::move(columns); }

    // Scans the next piece. False once a RecordEnd asked to stop; then the
    // rest of the input is not looked at.
    bool Feed(std::string_view piece);
    // The input has ended: ends a record that has no line end.
    void Finish();

    // Whether the bytes so far end with a line end (or are none, past the
    // start of the input), so that the next byte begins a record.
    bool AtRecordStart() const {
        return m_state == State::kRecordStart && m_carriageReturns == 0 && !m_atStart && !m_stopped;
    }
    // The records begun and the LFs read so far.
    long Records() const { return m_record; }
    long LineEnds() const { return m_line - 1; }

  private:
    enum class State { kRecordStart, kFieldStart, kUnquoted, kQuoted, kQuoteInQuoted };

    bool Keeps(CsvColumnNumber column) const {
        if (m_keepAll || column == m_keepFirst || column == m_keepSecond) return true;
        for (const CsvColumnNumber more : m_keepMore) {
            if (column == more) return true;
        }
        return false;
    }
    void Keep(char c);
    // Keeps a run of bytes of the current field.
    void KeepRun(const char* bytes, std::size_t count);
    // Takes the bytes of a record from i, a field's run at a time, up to a
    // line end outside quotes or the piece's end; returns where it stopped.
    // Not at the start of the input, nor within a run of CRs.
    std::size_t ScanFields(const char* bytes, std::size_t i, std::size_t size);
    void EndField();
    void BeginRecord();
    bool EndRecord(bool atEnd);
    void EmitHeldCarriageReturns();
    // Takes the byte c in the current state (c is not the LF that ends a
    // record, nor the start of a CR run outside quotes).
    void Take(char c);
    // Takes the byte c after a quote inside a quoted field (c is no line
    // end): a second quote, the delimiter or text after the closing quote.
    // Returns the state that follows.
    State AfterQuote(char c);
    // At the very start of the input: whether c is part of a byte order mark.
    bool InByteOrderMark(char c);
    // The bytes that began a byte order mark and turned out to be data.
    void TakeMarkBeginning();
    // The LF at `lf` ends the record whose bytes end at recordEnd (where its
    // CRs begin): they go out and the record ends; its line end goes out with
    // the bytes after it, from spanStart. False when the handler asked to
    // stop: then the line end has gone out, and nothing after it will.
    bool EndLine(std::string_view piece, std::size_t recordEnd, std::size_t lf,
                 std::size_t& spanStart);
    // The CRs of a run outside quotes (which may go on in the next piece)
    // that end no line: data, after those held back from earlier pieces.
    void TakeCarriageReturns();

    char m_delimiter;
    CsvHandler& m_handler;
    State m_state = State::kRecordStart;
    bool m_stopped = false;
    bool m_atStart = true;  // a byte order mark is looked for here
    std::size_t m_bomMatched = 0;
    bool m_recordHasBytes = false;
    long m_record = 0;
    long m_line = 1;
    long m_recordLine = 1;
    CsvColumnNumber m_column = 0;
    bool m_keeping = false;
    bool m_cut = false;
    std::string m_value;
    // A run of CRs outside quotes: a line end if an LF follows, else data.
    // Those of earlier pieces have not gone out yet.
    long m_carriageReturns = 0;
    long m_heldCarriageReturns = 0;
    CsvColumnNumber m_keepFirst = 0;
    CsvColumnNumber m_keepSecond = 0;
    bool m_keepAll = false;
    std::vector<CsvColumnNumber> m_keepMore;
};

}  // namespace tarvex::cli
