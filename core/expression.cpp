#include "core/expression.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "core/amount_reader.h"
#include "core/exact_expression.h"
#include "core/fraction128.h"
#include "core/number_text.h"
#include "core/text_bytes.h"

namespace tarvex {
namespace {

// The evaluator runs over one of two arithmetics: doubles, as the window has
// always computed, or ExactNumber for exact decimal arithmetic. The parsing
// and the order of the steps are one code for both; only the values and the
// operations on them differ.

bool IsZeroOrNaN(double x) { return !(x < 0.0 || x > 0.0); }

// One double operation per step.
struct DoubleArithmetic {
    using Value = double;

    static double Number(std::string_view digits, char point) { return ReadNumber(digits, point); }
    static double Whole(int n) { return n; }
    static double Failed() { return -1.0; }

    // Replaces a by a `op` b; false for a division by zero (or by NaN), which
    // leaves a as it was.
    static bool Apply(char op, double& a, double b) {
        switch (op) {
            case '+':
                a = a + b;
                return true;
            case '-':
                a = a - b;
                return true;
            case '*':
                a = a * b;
                return true;
            default:
                if (IsZeroOrNaN(b)) return false;
                a = a / b;
                return true;
        }
    }
};

// + - x / of two values held in 128 bits, when the result fits there too;
// false leaves the operation to GMP (a division by zero too, which that path
// reports). A result in 128 bits never reaches kMaxExactBits.
bool ApplyIn128(char op, ExactNumber& a, const ExactNumber& b) {
    const Fraction128* x = a.Small();
    const Fraction128* y = b.Small();
    if (x == nullptr || y == nullptr) return false;
    Fraction128 result;
    bool fits = false;
    // 0 + b and 0 - b, a sign before a number: b itself, or negated.
    if (x->num == 0 && (op == '+' || op == '-')) {
        result = *y;
        if (op == '-') result.negative = y->num != 0 && !y->negative;
        a = ExactNumber(result);
        return true;
    }
    switch (op) {
        case '+':
            fits = Add128(*x, *y, result);
            break;
        case '-':
            fits = Subtract128(*x, *y, result);
            break;
        case '*':
            fits = Multiply128(*x, *y, result);
            break;
        default:
            fits = y->num != 0 && Divide128(*x, *y, result);
            break;
    }
    if (fits) a = ExactNumber(result);
    return fits;
}

// Exact decimal arithmetic. Each value is held in 128 bits while it fits
// and in GMP beyond; kInGmp holds and computes every value in GMP, the
// reference the tests hold the 128-bit form to.
template <bool kInGmp>
struct ExactArithmetic {
    using Value = ExactNumber;

    // A value in the form this arithmetic holds its values in.
    static ExactNumber Held(ExactNumber value) {
        if (kInGmp && value.Small() != nullptr) return ExactNumber(value.Value());
        return value;
    }
    static ExactNumber Held(mpq_class value) {
        return kInGmp ? ExactNumber(std::move(value)) : ExactNumber::Fitted(std::move(value));
    }

    // A number of more digits than the cap holds is its double, as a result
    // past the cap is.
    static ExactNumber Number(std::string_view digits, char point) {
        ExactNumber number = ReadExactNumber(digits, point);
        return number.Bits() <= kMaxExactBits
                   ? Held(std::move(number))
                   : Held(ExactNumber::FromDouble(ReadNumber(digits, point)));
    }
    // A small whole number (0, 100, -1) is made in 128 bits without GMP.
    static ExactNumber Whole(int n) {
        if constexpr (kInGmp) {
            return Held(mpq_class(n));
        } else {
            return ExactNumber(Fraction128{static_cast<Uint128>(n < 0 ? -n : n), 1, n < 0});
        }
    }
    static ExactNumber Failed() { return Whole(-1); }

    static bool Apply(char op, ExactNumber& a, const ExactNumber& b) {
        if (!a.IsFinite() || !b.IsFinite()) return ApplyInDoubles(op, a, b);
        if (!kInGmp && ApplyIn128(op, a, b)) return true;
        const mpq_class x = a.Value();
        const mpq_class y = b.Value();
        mpq_class result;
        switch (op) {
            case '+':
                result = x + y;
                break;
            case '-':
                result = x - y;
                break;
            case '*':
                result = x * y;
                break;
            default:
                if (sgn(y) == 0) return false;
                result = x / y;
                break;
        }
        ExactNumber exact = Held(std::move(result));
        if (exact.Bits() > kMaxExactBits) return ApplyInDoubles(op, a, b);
        a = std::move(exact);
        return true;
    }

    // The double result of one operation, for an operand that exact
    // arithmetic does not hold (an infinity) or a result past kMaxExactBits.
    static bool ApplyInDoubles(char op, ExactNumber& a, const ExactNumber& b) {
        double x = a.ToDouble();
        if (!DoubleArithmetic::Apply(op, x, b.ToDouble())) return false;
        a = Held(ExactNumber::FromDouble(x));
        return true;
    }
};

// 0 - x for a minus, 0 + x for a plus: the sign as the window has always
// applied it (so "-0" is +0). Neither step can fail.
template <typename Arithmetic>
void ApplySignTo(char sign, typename Arithmetic::Value& x) {
    if (sign == 0) return;
    typename Arithmetic::Value result = Arithmetic::Whole(0);
    Arithmetic::Apply(sign, result, x);
    x = std::move(result);
}

// One evaluation: a recursive descent over the text, computing as it reads.
// A syntax fault stops it at once; a division by zero is noted and the rest
// is still read, since a fault further on is reported before it.
template <typename Arithmetic>
class Evaluation {
    using Value = typename Arithmetic::Value;

  public:
    Evaluation(const char* text, char point) : m_text(text), m_point(point) {}

    int Run(Value& value) {
        if (OneNumber(value)) return kExprOk;
        if (!Sum(value) || m_text[m_pos] != '\0') return kExprSyntax;
        return m_dividedByZero ? kExprDivisionByZero : kExprOk;
    }

  private:
    // A term as a sum sees it: its value, and whether it is one factor with a
    // percent ("20%"), which after + or - is a share of the sum before it.
    struct Term {
        Value value{};
        bool percent = false;
    };

    char At() const { return m_text[m_pos]; }

    // A text that is one number with a sign at most, as most amounts are:
    // the sum, term and factor it would be read through come to the same
    // steps, the number and its sign. False, with nothing read, for any
    // other text.
    bool OneNumber(Value& value) {
        const std::size_t start = m_text[0] == '+' || m_text[0] == '-' ? 1 : 0;
        const bool point = m_point != '\0' && m_text[start] == m_point;
        if (!IsDigit(m_text[start + (point ? 1 : 0)])) return false;
        std::size_t end = start;
        while (IsDigit(m_text[end]) || (m_point != '\0' && m_text[end] == m_point)) ++end;
        if (m_text[end] != '\0') return false;
        value = Arithmetic::Number(std::string_view(m_text + start, end - start), m_point);
        ApplySign(start == 1 ? m_text[0] : '\0', value);
        return true;
    }

    // A sign where an operand begins: '+', '-', or 0 for none.
    char TakeSign() {
        const char c = At();
        if (c != '+' && c != '-') return 0;
        ++m_pos;
        return c;
    }

    void ApplySign(char sign, Value& x) { ApplySignTo<Arithmetic>(sign, x); }

    void Step(char op, Value& a, const Value& b) {
        if (!Arithmetic::Apply(op, a, b)) m_dividedByZero = true;
    }

    bool Sum(Value& sum) {
        const char leading = TakeSign();
        Term term;
        if (!ReadTerm(term)) return false;
        sum = std::move(term.value);
        ApplySign(leading, sum);
        for (char op = At(); op == '+' || op == '-'; op = At()) {
            ++m_pos;
            const char sign = TakeSign();
            if (!ReadTerm(term)) return false;
            ApplySign(sign, term.value);
            // a + b% is a + a * b/100.
            if (term.percent) Step('*', term.value, sum);
            Step(op, sum, term.value);
        }
        return true;
    }

    bool ReadTerm(Term& term) {
        if (!Factor(term.value, term.percent)) return false;
        for (char op = At(); op == '*' || op == '/'; op = At()) {
            ++m_pos;
            const char sign = TakeSign();
            Value factor{};
            bool percent = false;
            if (!Factor(factor, percent)) return false;
            ApplySign(sign, factor);
            Step(op, term.value, factor);
            term.percent = false;
        }
        return true;
    }

    bool Factor(Value& value, bool& percent) {
        if (At() == '(') {
            if (m_depth == kMaxNesting) return false;
            ++m_depth;
            ++m_pos;
            if (!Sum(value) || At() != ')') return false;
            ++m_pos;
            --m_depth;
        } else if (!Number(value)) {
            return false;
        }
        percent = At() == '%';
        if (percent) {
            ++m_pos;
            Step('/', value, Arithmetic::Whole(100));
        }
        return true;
    }

    // A digit, or the decimal point and a digit, then digits and decimal
    // points; the value is rule B's reading of them, which ends at a second
    // decimal point.
    bool Number(Value& value) {
        const std::size_t start = m_pos;
        const bool point = m_point != '\0' && At() == m_point;
        if (!IsDigit(m_text[m_pos + (point ? 1 : 0)])) return false;
        while (IsDigit(At()) || (m_point != '\0' && At() == m_point)) ++m_pos;
        value = Arithmetic::Number(std::string_view(m_text + start, m_pos - start), m_point);
        return true;
    }

    const char* m_text;
    char m_point;
    std::size_t m_pos = 0;
    int m_depth = 0;
    bool m_dividedByZero = false;
};

template <typename Arithmetic>
typename Arithmetic::Value Evaluate(const char* text, int* error, char decimalPoint) {
    int ignored = 0;
    int* const code = error != nullptr ? error : &ignored;
    typename Arithmetic::Value value{};
    *code = text == nullptr ? kExprSyntax : Evaluation<Arithmetic>(text, decimalPoint).Run(value);
    return *code == kExprOk ? value : Arithmetic::Failed();
}

// What an evaluation of a plain amount's text ("-1234,56", or negated
// "-(-1234,56)") comes to: OneNumber's steps, or Sum's around a bracket,
// which are the number and a minus for each sign.
template <typename Arithmetic>
void SignPlainValue(const PlainNumber& number, bool negated, typename Arithmetic::Value& value) {
    ApplySignTo<Arithmetic>(number.negative ? '-' : '\0', value);
    ApplySignTo<Arithmetic>(negated ? '-' : '\0', value);
}

}  // namespace

bool EvaluatePlainAmount(const PlainNumber& number, bool negated, double& value) {
    if (!number.Gathered() || !ShortDecimalToDouble(number.digits, -number.decimals, value)) {
        return false;
    }
    SignPlainValue<DoubleArithmetic>(number, negated, value);
    return true;
}

bool EvaluatePlainAmountExact(const PlainNumber& number, bool negated, ExactNumber& value) {
    // ReadExactNumber's 128-bit form of fewer than 20 digits, far below kMaxExactBits.
    Fraction128 small;
    if (!number.Gathered() ||
        !DecimalFraction128(number.digits, false, -number.decimals, small)) {
        return false;
    }
    value = ExactNumber(small);
    SignPlainValue<ExactArithmetic<false>>(number, negated, value);
    return true;
}

double EvaluateExpression(const char* text, int* error, char decimalPoint) {
    return Evaluate<DoubleArithmetic>(text, error, decimalPoint);
}

ExactNumber EvaluateExpressionExact(const char* text, int* error, char decimalPoint) {
    return Evaluate<ExactArithmetic<false>>(text, error, decimalPoint);
}

ExactNumber EvaluateExpressionInGmp(const char* text, int* error, char decimalPoint) {
    return Evaluate<ExactArithmetic<true>>(text, error, decimalPoint);
}

}  // namespace tarvex
