#include "core/amount_reader.h"

#include <array>
#include <optional>
#include <vector>

#include "core/ascii.h"
#include "core/currency.h"
#include "core/utf8.h"

namespace tarvex {
namespace {

struct CodePoint {
    char32_t value;
    std::size_t offset;  // of its first byte
    std::size_t length;  // in bytes
};

constexpr char32_t kInvalid = kInvalidCodePoint;

// The text's characters as the one UTF-8 module decodes them (core/utf8.h).
void DecodeInto(std::string_view text, std::vector<CodePoint>& points) {
    points.clear();
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const DecodedCharacter c = DecodeAt(text, i);
        points.push_back({c.codePoint, i, c.length});
        i += c.length;
    }
}

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> points;
    DecodeInto(text, points);
    return points;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsSpace(char32_t c) { return c == U' ' || c == 0xA0 || c == 0x202F || c == 0x2009; }
bool IsLineSpace(char32_t c) { return c == U'\t' || c == U'\n' || c == U'\r'; }
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c != 0xD7 &&
                                                                     c != 0xF7 && c != kInvalid &&
                                                                     c != 0x2212 && !IsSpace(c));
}

std::optional<char> OperatorOf(char32_t c) {
    switch (c) {
        case U'+':
        case U'-':
        case U'*':
        case U'/':
            return static_cast<char>(c);
        case 0x2212:  // the minus sign
            return '-';
        default:
            return std::nullopt;
    }
}

// A code or symbol found at one end of the text.
struct CurrencyMark {
    std::string_view text;
    bool ofSource = false;
};

// The longest code or symbol that `text` begins with (atStart) or ends with,
// standing apart from letters beside it: "DM12" and "12DM" have one, "DMX12"
// has none.
std::optional<CurrencyMark> CurrencyAtEnd(std::string_view text, bool atStart,
                                          std::string_view sourceCode) {
    std::optional<CurrencyMark> best;
    // No code or symbol begins or ends with a digit, a sign or a point: most
    // amounts need no look at the table.
    const char edge = text.empty() ? '0' : atStart ? text.front() : text.back();
    if ((edge >= '0' && edge <= '9') || edge == '-' || edge == '+' || edge == ',') return best;
    auto consider = [&](std::string_view token, bool isCode, bool ofSource) {
        if (token.empty() || token.size() > text.size() ||
            (best && best->text.size() >= token.size())) {
            return;
        }
        const std::string_view there =
            atStart ? text.substr(0, token.size()) : text.substr(text.size() - token.size());
        if (isCode ? !SameIgnoringCase(there, token) : there != token) return;
        // The character beside it must not continue a word.
        const std::string_view rest =
            atStart ? text.substr(token.size()) : text.substr(0, text.size() - token.size());
        if (!rest.empty()) {
            const std::vector<CodePoint> beside =
                Decode(atStart ? rest.substr(0, std::min<std::size_t>(4, rest.size()))
                               : rest.substr(rest.size() - std::min<std::size_t>(4, rest.size())));
            const char32_t c = atStart ? beside.front().value : beside.back().value;
            if (IsLetter(c) && IsLetter(atStart ? Decode(token).back().value
                                                : Decode(token).front().value)) {
                return;
            }
        }
        best = CurrencyMark{there, ofSource};
    };
    for (const CurrencyRow& currency : kCurrencyTable) {
        const bool ofSource = !sourceCode.empty() && SameIgnoringCase(currency.code, sourceCode);
        consider(currency.code, true, ofSource);
        for (const std::string_view symbol : currency.symbols) consider(symbol, false, ofSource);
    }
    return best;
}

// A dash that ends a whole amount after its decimal mark: "1.500,-",
// "1.500,--", and as type setters write it "1.500,–".
bool IsDash(char32_t c) { return c == U'-' || c == 0x2212 || c == 0x2013 || c == 0x2014; }
bool IsMinus(char32_t c) { return c == U'-' || c == 0x2212; }

class Reader {
  public:
    Reader(std::string_view text, const std::vector<CodePoint>& points, const NumberMarks& marks,
           bool cifrao)
        : m_text(text), m_points(points), m_marks(marks), m_cifrao(cifrao) {}

    // Reads the code points [from, to), the text between the currency's code
    // or symbol and the spaces around it: first as one of the forms of a
    // single amount that accountants and price lists write, else as numbers
    // and operators.
    void ReadBody(std::size_t from, std::size_t to) {
        if (!ReadAccountingForm(from, to)) Read(from, to);
    }

    AmountReading& Result() { return m_result; }

    void Refuse(AmountRefusal why, std::size_t point) {
        m_result.kind = AmountReading::Kind::kRefused;
        m_result.refusal = why;
        m_result.refusedAt = point < m_points.size() ? m_points[point].offset : m_text.size();
    }

  private:
    // "1.500,-" (a whole amount), "45,00-" (a negative one) and, where the
    // marks say so, "(1.234,56)" (a negative one). Each is one number read
    // whole with the mark around it; a text that only looks like one ("2+3-",
    // "12.99-") is read as it stands and refused or evaluated as such.
    bool ReadAccountingForm(std::size_t from, std::size_t to) {
        std::size_t dashes = 0;
        while (dashes < 2 && to - dashes > from && IsDash(m_points[to - 1 - dashes].value)) {
            ++dashes;
        }
        // What stands before the dashes: its last character, and the one before that.
        const std::size_t rest = to - dashes - from;
        const char32_t before = rest >= 1 ? m_points[to - 1 - dashes].value : 0;
        const char32_t beforeThat = rest >= 2 ? m_points[to - 2 - dashes].value : 0;
        if (dashes > 0 && before == m_marks.decimal && IsDigit(beforeThat)) {
            return TakeOneNumber(from, to - dashes, false, [](std::string& plain) {
                plain.pop_back();  // the decimal mark with no decimals after it
            });
        }
        if (dashes == 1 && IsMinus(m_points[to - 1].value) && IsDigit(before)) {
            return TakeOneNumber(from, to - 1, true, Negate);
        }
        if (m_marks.bracketsNegative && to - from > 2 && m_points[from].value == U'(' &&
            m_points[to - 1].value == U')') {
            std::size_t inFrom = from + 1;
            std::size_t inTo = to - 1;
            while (inFrom < inTo && IsSpace(m_points[inFrom].value)) ++inFrom;
            while (inTo > inFrom && IsSpace(m_points[inTo - 1].value)) --inTo;
            return TakeOneNumber(inFrom, inTo, true, Negate);
        }
        return false;
    }

    static void Negate(std::string& plain) { plain.insert(plain.begin(), '-'); }

    // Whether [from, to) reads as one number (unsigned when asked), which
    // `finish` then marks; the reading is this reader's only then.
    template <typename Finish>
    bool TakeOneNumber(std::size_t from, std::size_t to, bool unsigned_, Finish finish) {
        Reader one(m_text, m_points, m_marks, m_cifrao);
        one.Read(from, to);
        AmountReading& reading = one.m_result;
        if (reading.kind != AmountReading::Kind::kAmount ||
            (unsigned_ && reading.plain.front() == '-')) {
            return false;
        }
        finish(reading.plain);
        m_result = std::move(reading);
        return true;
    }

    // Reads the code points [from, to) as numbers and operators.
    void Read(std::size_t from, std::size_t to) {
        m_end = to;
        std::size_t i = from;
        bool afterNumber = false;
        while (i < to && m_result.kind != AmountReading::Kind::kRefused) {
            const char32_t c = m_points[i].value;
            if (IsSpace(c)) {
                ++i;
                continue;
            }
            if (IsLineSpace(c)) {
                Refuse(AmountRefusal::kLineBreak, i);
                break;
            }
            if (const std::optional<char> op = OperatorOf(c)) {
                m_result.plain += *op;
                afterNumber = false;
                ++i;
                continue;
            }
            // A closing bracket and a percent end the operand before them;
            // an opening one begins an operand, and so needs an operator
            // before it as a number does ("2(3)" is two numbers).
            if (c == U')' || c == U'%' || c == U'(') {
                if (c == U'(' && afterNumber) {
                    Refuse(AmountRefusal::kSecondNumber, i);
                    break;
                }
                m_result.plain += static_cast<char>(c);
                ++i;
                continue;
            }
            if (IsDigit(c) || c == m_marks.decimal) {
                if (afterNumber) {
                    Refuse(AmountRefusal::kSecondNumber, i);
                    break;
                }
                i = ReadNumber(i);
                ++m_numbers;
                afterNumber = true;
                continue;
            }
            Refuse(c == m_marks.group                ? AmountRefusal::kMisplacedGroupMark
                   : c == U'.' || c == U','          ? AmountRefusal::kForeignMark
                                                     : AmountRefusal::kForeignText,
                   i);
        }
        if (m_result.kind == AmountReading::Kind::kRefused) return;
        // One number, with a leading minus at most, is an amount.
        std::string_view body = m_result.plain;
        if (!body.empty() && body.front() == '-') body.remove_prefix(1);
        const bool oneNumber = m_numbers == 1 && body.find_first_of("+-*/()%") == std::string::npos;
        m_result.kind = oneNumber ? AmountReading::Kind::kAmount : AmountReading::Kind::kExpression;
    }

    char32_t At(std::size_t i) const { return i < m_end ? m_points[i].value : 0; }

    std::size_t DigitsFrom(std::size_t i) const {
        std::size_t n = 0;
        while (IsDigit(At(i + n))) ++n;
        return n;
    }

    void AppendDigits(std::size_t from, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) m_result.plain += static_cast<char>(At(from + k));
    }

    // Whether the number from i is written with the escudo's cifrão in the
    // place of the decimal mark ("1.000$50"): digits, group marks, points
    // and spaces up to a "$".
    bool CifraoAhead(std::size_t i) const {
        for (;; ++i) {
            const char32_t c = At(i);
            if (c == U'$') return true;
            if (!IsDigit(c) && !IsSpace(c) && c != U'.' && (c != m_marks.group || c == 0)) {
                return false;
            }
        }
    }

    // Reads one number from i; returns where it ends. Refuses within it.
    std::size_t ReadNumber(std::size_t i) {
        // Before a cifrão a point can only group, whatever the conventions.
        const bool cifrao = m_cifrao && CifraoAhead(i);
        const char32_t decimal = cifrao ? U'$' : m_marks.decimal;
        auto isGroupMark = [&](char32_t c) {
            return (m_marks.group != 0 && c == m_marks.group) || (cifrao && c == U'.');
        };
        const std::size_t first = DigitsFrom(i);
        AppendDigits(i, first);
        i += first;
        // Groups: a group mark (or a space standing for it) and three digits.
        for (;;) {
            const char32_t c = At(i);
            const bool mark = isGroupMark(c);
            const bool space = !mark && IsSpace(c);
            if (!mark && !space) break;
            const bool fits = first >= 1 && first <= 3 && DigitsFrom(i + 1) == 3;
            if (!fits) {
                // A space that does not fit a group only ends the number.
                if (space) return i;
                Refuse(AmountRefusal::kMisplacedGroupMark, i);
                return i;
            }
            AppendDigits(i + 1, 3);
            i += 4;
        }
        if (At(i) == decimal) {
            m_result.plain += PlainDecimalMark(m_marks);
            ++i;
            const std::size_t decimals = DigitsFrom(i);
            AppendDigits(i, decimals);
            i += decimals;
            const char32_t c = At(i);
            if (c == decimal || c == m_marks.decimal || (m_cifrao && c == U'$')) {
                Refuse(AmountRefusal::kSecondDecimalMark, i);
            } else if (isGroupMark(c)) {
                Refuse(AmountRefusal::kMisplacedGroupMark, i);
            }
        }
        return i;
    }

    std::string_view m_text;
    const std::vector<CodePoint>& m_points;
    NumberMarks m_marks;
    bool m_cifrao;  // the source is the escudo
    std::size_t m_end = 0;
    int m_numbers = 0;
    AmountReading m_result;
};

bool IsOuterSpace(char32_t c) { return IsSpace(c) || IsLineSpace(c); }

}  // namespace

char PlainDecimalMark(const NumberMarks& marks) {
    return marks.decimal < 0x80 ? static_cast<char>(marks.decimal) : '.';
}

namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Longer texts take the full reading.
constexpr std::size_t kQuickLength = 64;

}  // namespace

// The full reading of such a text takes it as the same amount, its plain
// text the digits with the decimal mark; anything else (spaces, a sign after
// it, a misplaced mark) is left to the full reading.
bool ReadPlainAmount(std::string_view text, const NumberMarks& marks, std::string& plain,
                     PlainNumber& number) {
    if (marks.decimal >= 0x80 || marks.group >= 0x80 || text.size() > kQuickLength) return false;
    const char decimal = static_cast<char>(marks.decimal);
    const char group = static_cast<char>(marks.group);
    const char* p = text.data();
    const char* const end = p + text.size();
    // The plain text, never longer than the text, is written as it is read,
    // and the digits are gathered on the way (a 64-bit number holds any 19).
    char written[kQuickLength];
    char* out = written;
    std::uint64_t digits = 0;
    int digitCount = 0;
    const auto take = [&](char digit) {
        *out++ = digit;
        digits = digits * 10 + static_cast<unsigned>(digit - '0');
        ++digitCount;
    };
    const bool negative = p != end && *p == '-';
    if (negative) *out++ = *p++;
    for (; p != end && IsAsciiDigit(*p); ++p) take(*p);
    const int first = digitCount;
    // Groups: the mark and three digits, after a first group of one to three.
    while (group != '\0' && p != end && *p == group) {
        if (first < 1 || first > 3 || end - p < 4 || !IsAsciiDigit(p[1]) ||
            !IsAsciiDigit(p[2]) || !IsAsciiDigit(p[3]) || (end - p > 4 && IsAsciiDigit(p[4]))) {
            return false;
        }
        take(p[1]);
        take(p[2]);
        take(p[3]);
        p += 4;
    }
    int decimals = 0;
    if (p != end && *p == decimal) {
        *out++ = PlainDecimalMark(marks);
        for (++p; p != end && IsAsciiDigit(*p); ++p, ++decimals) take(*p);
    }
    if (p != end || digitCount == 0) return false;  // something else, or no digit at all
    plain.assign(written, static_cast<std::size_t>(out - written));
    number.digits = digits;
    number.digitCount = digitCount;
    number.decimals = decimals;
    number.negative = negative;
    return true;
}

AmountReading ReadAmountText(std::string_view text, const NumberMarks& marks,
                             std::string_view sourceCode) {
    AmountReading plain;
    PlainNumber number;
    if (ReadPlainAmount(text, marks, plain.plain, number)) {
        plain.kind = AmountReading::Kind::kAmount;
        return plain;
    }
    // Spaces and line ends around the whole text. The code points go into a
    // buffer kept by the thread: a ledger reads a million cells.
    thread_local std::vector<CodePoint> buffer;
    DecodeInto(text, buffer);
    const std::vector<CodePoint>& points = buffer;
    std::size_t from = 0;
    std::size_t to = points.size();
    while (from < to && IsOuterSpace(points[from].value)) ++from;
    while (to > from && IsOuterSpace(points[to - 1].value)) --to;
    if (from == to) return {};

    // A code or symbol before or after the numbers, once.
    // The cifrão is the escudo's decimal mark, and nobody else's.
    Reader reader(text, points, marks, SameIgnoringCase(sourceCode, "PTE"));
    std::string currency;
    auto bytesOf = [&](std::size_t a, std::size_t b) {
        return a == b ? std::string_view()
                      : text.substr(points[a].offset,
                                    points[b - 1].offset + points[b - 1].length - points[a].offset);
    };
    // Another currency's code or symbol, or the currency given twice, makes
    // no amount; the numbers between are still read, so that the number the
    // text begins with can be shown as provisional ("12,99 лв." into DEM: 12,99).
    AmountRefusal currencyRefusal = AmountRefusal::kNone;
    std::size_t currencyRefusedAt = 0;
    auto takeCurrency = [&](bool atStart) {
        const std::optional<CurrencyMark> found = CurrencyAtEnd(bytesOf(from, to), atStart, sourceCode);
        if (!found) return;
        const AmountRefusal refusal = !found->ofSource   ? AmountRefusal::kOtherCurrency
                                      : !currency.empty() ? AmountRefusal::kSecondCurrency
                                                          : AmountRefusal::kNone;
        if (refusal != AmountRefusal::kNone && currencyRefusal == AmountRefusal::kNone) {
            currencyRefusal = refusal;
            currencyRefusedAt = points[atStart ? from : to - 1].offset;
        }
        if (refusal == AmountRefusal::kNone) currency = std::string(found->text);
        const std::size_t length = Decode(found->text).size();
        if (atStart) {
            from += length;
        } else {
            to -= length;
        }
        while (from < to && IsSpace(points[from].value)) ++from;
        while (to > from && IsSpace(points[to - 1].value)) --to;
    };
    takeCurrency(true);
    if (from != to) takeCurrency(false);
    // A code alone is nothing to read, as spaces alone are.
    if (from != to) reader.ReadBody(from, to);
    if (currencyRefusal != AmountRefusal::kNone) {
        AmountReading& read = reader.Result();
        // The earlier of the two reasons is the one given.
        if (read.kind != AmountReading::Kind::kRefused || currencyRefusedAt < read.refusedAt) {
            read.kind = AmountReading::Kind::kRefused;
            read.refusal = currencyRefusal;
            read.refusedAt = currencyRefusedAt;
        }
    }
    AmountReading result = std::move(reader.Result());
    result.currency = std::move(currency);
    return result;
}

}  // namespace tarvex
