#include "core/exact_sum.h"

#include <cstdint>

#include "core/exact_number.h"
#include "core/text_bytes.h"

namespace tarvex {
namespace {

// Digits read into one machine word at a time: 10^18 < 2^64.
constexpr std::size_t kWordDigits = 18;

mpz_class PowerOf10(int n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
    return p;
}

}  // namespace

void ExactSum::Rescale(int scale) {
    m_units *= PowerOf10(scale - m_scale);
    m_scale = scale;
}

bool ExactSum::AddFixedText(std::string_view text, char decimalPoint) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(decimalPoint);
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && decimals.empty()) return false;
    for (const std::string_view part : {whole, decimals}) {
        for (const char c : part) {
            if (!IsDigit(c)) return false;
        }
    }
    const int places = static_cast<int>(decimals.size());
    if (places > m_scale) Rescale(places);
    // The digits as one number of 10^-places units, then brought to the sum's scale.
    const std::size_t count = whole.size() + decimals.size();
    if (count <= kWordDigits) {
        std::uint64_t units = 0;
        for (const char c : whole) units = units * 10 + static_cast<std::uint64_t>(c - '0');
        for (const char c : decimals) units = units * 10 + static_cast<std::uint64_t>(c - '0');
        if (places == m_scale) {
            if (negative) {
                mpz_sub_ui(m_units.get_mpz_t(), m_units.get_mpz_t(), units);
            } else {
                mpz_add_ui(m_units.get_mpz_t(), m_units.get_mpz_t(), units);
            }
            return true;
        }
        m_scratch = PowerOf10(m_scale - places);
        if (negative) {
            mpz_submul_ui(m_units.get_mpz_t(), m_scratch.get_mpz_t(), units);
        } else {
            mpz_addmul_ui(m_units.get_mpz_t(), m_scratch.get_mpz_t(), units);
        }
        return true;
    }
    std::string digits(whole);
    digits.append(decimals);
    m_scratch.set_str(digits, 10);
    m_scratch *= PowerOf10(m_scale - places);
    if (negative) {
        m_units -= m_scratch;
    } else {
        m_units += m_scratch;
    }
    return true;
}

void ExactSum::Add(const mpq_class& value) { m_rest += value; }

mpq_class ExactSum::Value() const {
    mpq_class units(m_units, PowerOf10(m_scale));
    units.canonicalize();
    return units + m_rest;
}

std::string ExactSum::FixedText(int places, char decimalPoint) const {
    if (m_rest == 0 && places >= m_scale) {
        return FixedTextOfScaled(m_units * PowerOf10(places - m_scale), places, decimalPoint);
    }
    return FixedTextOfScaled(RoundToScaled(Value(), places), places, decimalPoint);
}

}  // namespace tarvex
