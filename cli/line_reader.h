#pragma once

#include <string>
#include <string_view>

// The lines of a batch on standard input, read with read(2) in large blocks,
// every read checked. A line ends at LF; the whole run of CRs before it
// goes with it (a CRLF file, also one saved twice through a CRLF
// conversion), and a UTF-8 byte order mark at the very start is dropped.
// Zero bytes and every other byte stay in the line.
//   "\xEF\xBB\xBF" "DEM\t1\r\r\nEUR\t2" -> "DEM\t1", "EUR\t2"
// A line longer than kMaxLineBytes is handed out cut to that length and
// marked (LastLineCut()); the rest of it is read and dropped, so memory stays
// at the limit and a block whatever the input holds.

namespace tarvex::cli {

class LineReader {
  public:
    static constexpr std::size_t kBlockSize = 64 * 1024;
    // Far more than a field holds (32,767 characters, 3 bytes each at most
    // in UTF-8 for the characters a field can take).
    static constexpr std::size_t kMaxLineBytes = 128 * 1024;

    explicit LineReader(int fd);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, valid until the next call; false at the end of the
    // input or on a read error (then Error() is not 0).
    bool Next(std::string_view& line);
    // Whether the line last handed out was longer than kMaxLineBytes and cut.
    bool LastLineCut() const { return m_cut; }
    // errno of a failed read (EISDIR for a folder, EIO, ...), else 0.
    int Error() const { return m_error; }
    // Makes the first read fail with this errno (a descriptor found closed
    // at start); a run that reads nothing does not fail.
    void FailReadsWith(int error) { m_closedError = error; }
    // The errno given to FailReadsWith, else 0.
    int ClosedError() const { return m_closedError; }

  private:
    bool Fill();            // reads one more block; false at the end or on error
    void SkipRestOfLine();  // drops the input up to and with the next LF

    int m_fd;
    int m_error = 0;
    int m_closedError = 0;
    bool m_atEnd = false;
    bool m_firstLine = true;
    bool m_cut = false;
    bool m_skipping = false;  // the rest of a cut line is still to be dropped
    std::string m_buffer;
    std::size_t m_start = 0;  // first byte not yet handed out
};

}  // namespace tarvex::cli
