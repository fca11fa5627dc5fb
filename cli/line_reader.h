#pragma once

#include <string>
#include <string_view>

// The lines of a batch on standard input, read with read(2) in large blocks,
// every read checked. A line ends at LF; the whole run of CRs before it
// goes with it (a CRLF file, also one saved twice through a CRLF
// conversion), and a UTF-8 byte order mark at the very start is dropped.
// Zero bytes and every other byte stay in the line.
//   "\xEF\xBB\xBF" "DEM\t1\r\r\nEUR\t2" -> "DEM\t1", "EUR\t2"

namespace tarvex::cli {

class LineReader {
  public:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    explicit LineReader(int fd);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, valid until the next call; false at the end of the
    // input or on a read error (then Error() is not 0).
    bool Next(std::string_view& line);
    // errno of a failed read (EISDIR for a folder, EIO, ...), else 0.
    int Error() const { return m_error; }
    // Makes the first read fail with this errno (a descriptor found closed
    // at start); a run that reads nothing does not fail.
    void FailReadsWith(int error) { m_closedError = error; }
    // The errno given to FailReadsWith, else 0.
    int ClosedError() const { return m_closedError; }

  private:
    bool Fill();  // reads one more block; false at the end or on error

    int m_fd;
    int m_error = 0;
    int m_closedError = 0;
    bool m_atEnd = false;
    bool m_firstLine = true;
    std::string m_buffer;
    std::size_t m_start = 0;  // first byte not yet handed out
};

}  // namespace tarvex::cli
