#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "core/recalc_record.h"

// The numbers of the working (converter/working_text.h) as text: the record's
// fixed texts hold the decimal point the text was read with; the working
// writes its numbers with the marks the fields are written with, grouped,
// in UTF-8. Under de_DE:
//   Fixed("2062,5387470")     -> "2.062,538747"     (trailing zeros dropped)
//   Kept("51,120")            -> "51,120"           (every decimal kept)
//   Double(8507.149793999999) -> "8.507,149794"     (15 significant digits)
//   Exact(1/3)                -> "0,3333333333333333…"

namespace tarvex {

// Intermediates show at least this many decimals of an exact amount, as many
// as the double arithmetic's working text carries.
inline constexpr int kWorkingDecimals = 16;
// Marks digits cut off.
inline constexpr const char* kEllipsis = "…";

class WorkingNumbers {
  public:
    explicit WorkingNumbers(const RecalcRecord& record)
        : m_point(record.settings.decimalPoint),
          m_written(record.settings.WrittenPoint()),
          m_separator(record.settings.WrittenSeparator()) {}

    // A fixed text with the decimal point, grouped, trailing zeros dropped.
    std::string Fixed(std::string_view fixed) const;
    void AppendFixed(std::string& out, std::string_view fixed) const {
        AppendGrouped(out, fixed, true);
    }

    // A fixed text with the decimal point, grouped, every decimal kept: the
    // triangulation's three ("0,170"), which are what was carried on.
    std::string Kept(std::string_view fixed) const;

    // A double as the digits a double holds: its value rounded to 15
    // significant digits (DBL_DIG), so that the binary tail of a product
    // (8507.149793999999...) shows as the decimal it stands for (8.507,149794).
    std::string Double(double x) const;
    void AppendDouble(std::string& out, double x) const;

    // num / den with at least `decimals` decimals, cut toward zero; "…" when
    // digits were cut off.
    void AppendExact(std::string& out, const mpq_class& q, int decimals = kWorkingDecimals) const {
        AppendExact(out, q.get_num(), q.get_den(), decimals);
    }
    void AppendExact(std::string& out, const mpz_class& num, const mpz_class& den,
                     int decimals) const;
    // The same for the numbers of a record, in 128 bits while they fit.
    void AppendExact(std::string& out, const ExactNumber& q, int decimals = kWorkingDecimals) const;
    void AppendExact(std::string& out, const ExactInteger& num, const ExactInteger& den,
                     int decimals) const;

    // The conversion rate of a row, as the table writes it.
    void AppendRate(std::string& out, int row) const;

  private:
    // The same as AppendExact in 128 bits, where num x 10^decimals and den
    // fit: false leaves it to GMP. A ledger's amounts and their quotients
    // always fit.
    bool AppendExact128(std::string& out, const mpz_class& num, const mpz_class& den,
                        int decimals) const;
    // value's sign is the quotient's; value.den is not 0.
    bool AppendExact128(std::string& out, Fraction128 value, int decimals) const;
    // Appends a fixed text in the record's decimal point, its trailing zeros
    // dropped when asked, with the written marks and grouped, in UTF-8.
    void AppendGrouped(std::string& out, std::string_view fixed, bool trim) const;

    char m_point;
    char m_written;
    char m_separator;
};

}  // namespace tarvex
