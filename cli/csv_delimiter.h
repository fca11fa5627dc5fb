#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The delimiter of a CSV file, told by its first record: the one of ';',
// TAB and ',' that occurs there most often outside quotes; on a tie the
// first of them in that order (a comma is also a decimal mark). In a file of
// one column none occurs: then ';' where the decimal mark is a comma, so that
// the new amounts need no quotes, else ','.
//   "Artikel;Preis\n"         -> ';'
//   "\"a,b\";c\n"             -> ';'   (the comma is quoted)
//   "Name\tWert,Summe\tX\n"   -> '\t'

namespace tarvex::cli {

// How much of the input is looked at when its first record is longer.
inline constexpr std::size_t kDelimiterWindow = 64 * 1024;

// Whether the bytes seen so far decide the delimiter: they hold the first
// record's line end, or kDelimiterWindow bytes. Each call looks only at the
// bytes added to start since the last one, so feeding the start byte by
// byte costs no more than feeding it whole.
class DelimiterWatch {
  public:
    bool Decided(std::string_view start);

  private:
    std::size_t m_scanned = 0;
    bool m_quoted = false;
};

// The delimiter by the first record of start (or all of it, when it holds no
// complete record); decimalPoint picks it for a file of one column.
char DetectDelimiter(std::string_view start, char decimalPoint);

}  // namespace tarvex::cli
