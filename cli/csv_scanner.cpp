#include "cli/csv_scanner.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/text_bytes.h"

namespace tarvex::cli {
namespace {

constexpr std::string_view kCarriageReturns = "\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r";

// Where the first of the bytes a, b and c stands in [from, size), or size:
// sixteen bytes at a time where the processor compares them so, as a
// field's run is looked through. Made once for the bytes of a record.
class ByteFinder {
  public:
    ByteFinder(char a, char b, char c)
        : m_a(a),
          m_b(b),
          m_c(c)
#if defined(__SSE2__)
          ,
          m_wantA(_mm_set1_epi8(a)),
          m_wantB(_mm_set1_epi8(b)),
          m_wantC(_mm_set1_epi8(c))
#endif
    {
    }

    std::size_t Find(const char* bytes, std::size_t from, std::size_t size) const {
#if defined(__SSE2__)
        while (size - from >= 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
            const __m128i found = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(block, m_wantA), _mm_cmpeq_epi8(block, m_wantB)),
                _mm_cmpeq_epi8(block, m_wantC));
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(found));
            if (mask != 0) return from + static_cast<std::size_t>(std::countr_zero(mask));
            from += 16;
        }
#endif
        while (from < size && bytes[from] != m_a && bytes[from] != m_b && bytes[from] != m_c) {
            ++from;
        }
        return from;
    }

  private:
    char m_a;
    char m_b;
    char m_c;
#if defined(__SSE2__)
    __m128i m_wantA;
    __m128i m_wantB;
    __m128i m_wantC;
#endif
};

}  // namespace

CsvScanner::CsvScanner(char delimiter, CsvHandler& handler, bool atInputStart)
    : m_delimiter(delimiter), m_handler(handler), m_atStart(atInputStart) {}

void CsvScanner::KeepRun(const char* bytes, std::size_t count) {
    if (count == 0) return;
    m_recordHasBytes = true;
    if (!m_keeping) return;
    const std::size_t room = kMaxKeptLength - m_value.size();
    if (count > room) {
        m_cut = true;
        count = room;
    }
    m_value.append(bytes, count);
}

std::size_t CsvScanner::ScanFields(const char* bytes, std::size_t i, std::size_t size) {
    // The states within a record, each byte taken as Take() takes it; a line
    // end outside quotes (an LF, or a CR that may begin one) is left to Feed.
    State state = m_state;
    const ByteFinder unquotedEnd(m_delimiter, '\n', '\r');
    const ByteFinder quotedEnd('"', '\n', '\n');
    while (i < size) {
        switch (state) {
            case State::kRecordStart:
                m_state = state;
                return i;
            case State::kFieldStart: {
                const char c = bytes[i];
                if (c == '\n' || c == '\r') {
                    m_state = state;
                    return i;
                }
                if (c == '"' || c == m_delimiter) {
                    // A quoted field begins, or an empty one ends.
                    m_recordHasBytes = true;
                    if (c == '"') {
                        state = State::kQuoted;
                    } else {
                        EndField();
                    }
                    ++i;
                    continue;
                }
                state = State::kUnquoted;
                [[fallthrough]];
            }
            case State::kUnquoted: {
                const std::size_t end = unquotedEnd.Find(bytes, i, size);
                KeepRun(bytes + i, end - i);
                i = end;
                if (i == size || bytes[i] == '\n' || bytes[i] == '\r') {
                    m_state = state;
                    return i;
                }
                EndField();
                state = State::kFieldStart;
                ++i;
                continue;
            }
            case State::kQuoted: {
                const std::size_t end = quotedEnd.Find(bytes, i, size);
                KeepRun(bytes + i, end - i);
                i = end;
                if (i == size) continue;
                if (bytes[i] == '"') {
                    state = State::kQuoteInQuoted;
                } else {
                    ++m_line;
                    Keep('\n');
                }
                ++i;
                continue;
            }
            case State::kQuoteInQuoted:
                if (bytes[i] == '\n' || bytes[i] == '\r') {
                    m_state = state;
                    return i;
                }
                state = AfterQuote(bytes[i]);
                ++i;
                continue;
        }
    }
    m_state = state;
    return i;
}

inline CsvScanner::State CsvScanner::AfterQuote(char c) {
    if (c == '"') {
        Keep('"');
        return State::kQuoted;
    }
    if (c == m_delimiter) {
        EndField();
        return State::kFieldStart;
    }
    // Text after the closing quote: kept, as most readers keep it.
    Keep(c);
    return State::kUnquoted;
}

void CsvScanner::Keep(char c) {
    m_recordHasBytes = true;
    if (!m_keeping) return;
    if (m_value.size() < kMaxKeptLength) {
        m_value += c;
    } else {
        m_cut = true;
    }
}

void CsvScanner::EndField() {
    if (m_keeping) m_handler.FieldEnd({m_record, m_column, m_value, m_cut});
    ++m_column;
    m_value.clear();
    m_cut = false;
    m_keeping = Keeps(m_column);
    m_state = State::kFieldStart;
}

void CsvScanner::BeginRecord() {
    ++m_record;
    m_recordLine = m_line;
    m_column = 1;
    m_value.clear();
    m_cut = false;
    m_keeping = Keeps(1);
    m_recordHasBytes = false;
    m_state = State::kFieldStart;
}

bool CsvScanner::EndRecord(bool atEnd) {
    const bool openQuote = atEnd && m_state == State::kQuoted;
    if (m_keeping) m_handler.FieldEnd({m_record, m_column, m_value, m_cut});
    CsvRecordEnd end;
    end.record = m_record;
    end.line = m_recordLine;
    end.fields = m_column;
    end.blank = !m_recordHasBytes;
    end.openQuote = openQuote;
    m_state = State::kRecordStart;
    return m_handler.RecordEnd(end);
}

void CsvScanner::EmitHeldCarriageReturns() {
    while (m_heldCarriageReturns > 0) {
        const auto count = std::min<std::size_t>(static_cast<std::size_t>(m_heldCarriageReturns),
                                                 kCarriageReturns.size());
        m_handler.Original(kCarriageReturns.substr(0, count));
        m_heldCarriageReturns -= static_cast<long>(count);
    }
}

void CsvScanner::Take(char c) {
    m_recordHasBytes = true;
    switch (m_state) {
        case State::kRecordStart:
        case State::kFieldStart:
            if (c == '"') {
                m_state = State::kQuoted;
            } else if (c == m_delimiter) {
                EndField();
            } else {
                m_state = State::kUnquoted;
                Keep(c);
            }
            return;
        case State::kUnquoted:
            if (c == m_delimiter) {
                EndField();
            } else {
                Keep(c);
            }
            return;
        case State::kQuoteInQuoted:
            m_state = AfterQuote(c);
            return;
        case State::kQuoted:
            // Handled by Feed, which counts the lines inside quotes.
            Keep(c);
            return;
    }
}

bool CsvScanner::InByteOrderMark(char c) {
    if (m_bomMatched < kByteOrderMark.size() && c == kByteOrderMark[m_bomMatched]) {
        ++m_bomMatched;
        return true;
    }
    m_atStart = false;
    if (m_bomMatched < kByteOrderMark.size()) TakeMarkBeginning();
    return false;
}

void CsvScanner::TakeMarkBeginning() {
    if (m_bomMatched == 0) return;
    BeginRecord();
    for (std::size_t k = 0; k < m_bomMatched; ++k) Take(kByteOrderMark[k]);
}

bool CsvScanner::EndLine(std::string_view piece, std::size_t recordEnd, std::size_t lf,
                         std::size_t& spanStart) {
    m_handler.Original(piece.substr(spanStart, recordEnd - spanStart));
    const bool goOn = EndRecord(false);
    EmitHeldCarriageReturns();
    spanStart = recordEnd;
    m_carriageReturns = 0;
    ++m_line;
    if (goOn) return true;
    m_handler.Original(piece.substr(spanStart, lf + 1 - spanStart));
    m_stopped = true;
    return false;
}

void CsvScanner::TakeCarriageReturns() {
    // Nothing of this piece has gone out yet when some were held back.
    EmitHeldCarriageReturns();
    for (long k = 0; k < m_carriageReturns; ++k) Take('\r');
    m_carriageReturns = 0;
}

bool CsvScanner::Feed(std::string_view piece) {
    if (m_stopped) return false;
    const char* const bytes = piece.data();
    const std::size_t size = piece.size();
    std::size_t spanStart = 0;  // first byte of the piece not yet handed out
    std::size_t runStart = 0;   // where a CR run that began in this piece begins
    for (std::size_t i = 0; i < size; ++i) {
        // Within a record the bytes up to its line end go the quick way.
        if (!m_atStart && m_carriageReturns == 0) {
            if (m_state == State::kRecordStart) BeginRecord();
            i = ScanFields(bytes, i, size);
            if (i == size) break;
        }
        const char c = bytes[i];
        if (m_atStart && InByteOrderMark(c)) continue;
        if (m_carriageReturns > 0) {
            if (c == '\r') {
                ++m_carriageReturns;
                continue;
            }
            if (c == '\n') {
                // CRs and LF: the line end. The record's bytes stop before the first CR.
                const std::size_t recordEnd = m_heldCarriageReturns > 0 ? 0 : runStart;
                if (!EndLine(piece, recordEnd, i, spanStart)) return false;
                continue;
            }
            // CRs that end no line are data.
            TakeCarriageReturns();
        }
        if (m_state == State::kRecordStart) BeginRecord();
        if (m_state == State::kQuoted) {
            if (c == '"') {
                m_state = State::kQuoteInQuoted;
            } else {
                if (c == '\n') ++m_line;
                Keep(c);
            }
            continue;
        }
        if (c == '\n') {
            if (!EndLine(piece, i, i, spanStart)) return false;
            continue;
        }
        if (c == '\r') {
            runStart = i;
            m_carriageReturns = 1;
            continue;
        }
        Take(c);
    }
    if (m_carriageReturns > 0) {
        // The run may still end a line: hold it back until the next piece says.
        if (m_heldCarriageReturns == 0) {
            m_handler.Original(piece.substr(spanStart, runStart - spanStart));
        }
        m_heldCarriageReturns = m_carriageReturns;
    } else {
        m_handler.Original(piece.substr(spanStart));
    }
    return true;
}

void CsvScanner::Finish() {
    if (m_stopped) return;
    m_stopped = true;
    if (m_atStart && m_bomMatched < kByteOrderMark.size()) TakeMarkBeginning();
    // A record without a line end ends here; CRs after it are its line end.
    if (m_state != State::kRecordStart) EndRecord(true);
    EmitHeldCarriageReturns();
}

}  // namespace tarvex::cli
