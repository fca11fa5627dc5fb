#include "core/conversion.h"

#include <algorithm>
#include <utility>

#include "core/cp1252.h"
#include "core/text_bytes.h"
#include "core/recalculation.h"
#include "core/utf8.h"

namespace tarvex {
namespace {

char32_t CharacterOf(char mark) {
    return mark == '\0' ? 0 : CodePointFromCp1252(static_cast<unsigned char>(mark));
}

bool IsAsciiByte(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The formatting writes the conventions' marks as Windows-1252 bytes; the
// outcome's texts are UTF-8. Only marks beyond ASCII (the no-break space)
// make a text that needs converting.
bool WritesAscii(const RecalcSettings& settings) {
    return IsAsciiByte(settings.WrittenPoint()) && IsAsciiByte(settings.WrittenSeparator());
}
void MakeUtf8(std::string& text) {
    if (IsAscii(std::string_view(text))) return;
    text = Cp1252ToUtf8(text);
}

// Clears the outcome for a conversion from `sourceRow` (held to the table),
// keeping its storage; returns the record to fill when steps are asked for.
RecalcRecord* Begin(Outcome& outcome, int sourceRow, const RecalcSettings& settings,
                    bool withSteps) {
    if (sourceRow < 0 || sourceRow >= kAllCurrencyCount) sourceRow = kEuroRow;
    outcome.sourceRow = sourceRow;
    outcome.settings = settings;
    outcome.refusal = AmountRefusal::kNone;
    outcome.error = 0;
    outcome.threw = false;
    outcome.emptyText = false;
    outcome.ignored.clear();
    outcome.plain.clear();
    outcome.beeps = 0;
    outcome.valueText.clear();
    outcome.exactValue = ExactNumber();
    for (std::string& field : outcome.fields) field.clear();
    outcome.hasSteps = withSteps;
    RecalcRecord* record = withSteps ? &outcome.steps : nullptr;
    if (record != nullptr) BeginRecord(*record, sourceRow, settings);
    return record;
}

// How the reader is asked: the settings' marks, and the ledger's own habits
// for a ledger's cell.
NumberMarks ReaderMarks(const RecalcSettings& settings) {
    NumberMarks marks = MarksOf(settings);
    marks.bracketsNegative = settings.ledgerCell;
    return marks;
}

// The reading of the text: whole by the one reader, or refused; a text
// longer than is read is refused whole, with no number read from it.
AmountReading ReadText(std::string_view text, int sourceRow, const RecalcSettings& settings) {
    // Spaces around the amount are no part of it: a ledger's padded cell is
    // as long as its amount.
    std::string_view amount = text;
    while (!amount.empty() && (amount.front() == ' ' || amount.front() == '\t')) {
        amount.remove_prefix(1);
    }
    while (!amount.empty() && (amount.back() == ' ' || amount.back() == '\t')) {
        amount.remove_suffix(1);
    }
    // A text of no more bytes than characters are read is short enough.
    const std::string_view head =
        amount.size() <= kReadLength ? amount : FirstCharacters(amount, kReadLength);
    if (head.size() < amount.size()) {
        AmountReading tooLong;
        tooLong.kind = AmountReading::Kind::kRefused;
        tooLong.refusal = AmountRefusal::kTooLong;
        tooLong.refusedAt = static_cast<std::size_t>(head.end() - text.begin());
        return tooLong;
    }
    return ReadAmountText(text, ReaderMarks(settings), kCurrencyTable[sourceRow].code);
}

// Stages 2 and 3 from the typed amount, each under the guard the window has
// always had: whatever fails in the evaluation, the value is blank and the
// fields come from 0; whatever fails in the conversion leaves the fields
// written so far.
void Finish(TypedAmount&& typed, bool threw, Outcome& outcome, RecalcRecord* record) {
    const RecalcSettings& settings = outcome.settings;
    const int sourceRow = outcome.sourceRow;
    outcome.threw = threw;
    if (threw) {
        outcome.valueText.assign(1, ' ');
        typed.carried = ZeroCarriedAmount();
    } else {
        outcome.error = typed.error;
        if (outcome.refusal == AmountRefusal::kNone) outcome.refusal = typed.refusal;
        outcome.valueText = std::move(typed.valueText);
        if (!WritesAscii(settings)) MakeUtf8(outcome.valueText);
        if (settings.IsExact()) outcome.exactValue = typed.carried.exact;
    }
    bool converted = false;
    try {
        ConvertCarriedAmount(typed.carried, sourceRow, settings, outcome.fields, record);
        converted = true;
    } catch (...) {
        // The fields not yet converted stay empty.
    }
    if (!WritesAscii(settings)) {
        for (std::string& field : outcome.fields) MakeUtf8(field);
    }
    if (record != nullptr) {
        // The record's texts read as the outcome's: stage 3 noted them as it
        // wrote them, unless they were made UTF-8 since or it was cut short.
        record->valueText = outcome.valueText;
        if (!converted || !WritesAscii(settings)) {
            CopyWrittenTexts(outcome.fields, WrittenRowsOf(settings, sourceRow), record->texts);
        }
    }
}

}  // namespace

std::optional<mpq_class> ExactValueOf(std::string_view plain, const RecalcSettings& settings) {
    RecalcSettings exact = settings;
    exact.arithmetic = Arithmetic::kExact;
    try {
        const TypedAmount typed = EvaluateTypedAmount(std::string(plain), exact);
        if (typed.error != 0) return std::nullopt;
        return typed.carried.exact.Value();
    } catch (...) {
        return std::nullopt;
    }
}

NumberMarks MarksOf(const RecalcSettings& settings) {
    return {CharacterOf(settings.decimalPoint), CharacterOf(settings.separator)};
}

std::string IgnoredCharacters(std::string_view utf8, char separator) {
    std::string ignored;
    // Most texts are plain ASCII amounts that the filter takes whole.
    if (std::none_of(utf8.begin(), utf8.end(),
                     [separator](char c) { return !IsAsciiByte(c) || FilterRejects(c, separator); })) {
        return ignored;
    }
    ForEachCharacter(utf8, [&](std::string_view character, char32_t codePoint) {
        const char byte = codePoint < 0x80 ? static_cast<char>(codePoint)
                                           : Cp1252FromCodePoint(codePoint);
        // A character the code page lacks, or a malformed byte, is no part of an amount.
        if (byte == '\0' || FilterRejects(byte, separator)) ignored += character;
    });
    return ignored;
}

namespace {

// Stages 1 and 2 at once for a plain amount without a record, as most cells
// and fields are: the reader's quick reading (ReadPlainAmount, which
// ReadAmountText itself begins with) gathers the number, and stage 2 takes
// it as read. The outcome is the full reading's and evaluation's: no
// refusal, the same plain text, and no character the filter rejects (the
// digits, a minus, the group mark that is the separator and a decimal point
// of '.' or ','; TypedPlainAmount takes no other). False, with the outcome
// as Begin left it, for any other text.
// With a record, it is filled as the full reading and evaluation fill it:
// the text read whole, nothing rejected, the plain text evaluated.
bool ConvertPlainAmount(std::string_view text, Outcome& outcome, RecalcRecord* record) {
    const RecalcSettings& settings = outcome.settings;
    PlainNumber number;
    TypedAmount typed;
    if (text.size() > kReadLength ||
        !ReadPlainAmount(text, ReaderMarks(settings), outcome.plain, number)) {
        return false;
    }
    // The record's working text lends its storage to the one written here,
    // and gets it back once stage 3 has read it.
    if (record != nullptr) typed.carried.workText.swap(record->typedWork);
    bool threw = false;
    try {
        if (!TypedPlainAmount(number, settings, typed, record != nullptr)) {
            outcome.plain.clear();
            if (record != nullptr) typed.carried.workText.swap(record->typedWork);
            return false;
        }
    } catch (...) {
        threw = true;
    }
    if (settings.negated) {
        outcome.plain.insert(0, "-(");
        outcome.plain += ')';
    }
    if (record != nullptr) {
        record->fieldText = text;
        record->filteredText = outcome.plain;
        record->filtered = true;
        if (!threw) record->evaluated = true;
    }
    Finish(std::move(typed), threw, outcome, record);
    if (record != nullptr) {
        if (threw) {
            record->typedWork.clear();
        } else {
            record->error = typed.error;
            record->refusal = typed.refusal;
            if (!settings.IsExact()) record->typedWork.swap(typed.carried.workText);
        }
    }
    return true;
}

}  // namespace

void Convert(std::string_view text, int sourceRow, const RecalcSettings& settings,
             Outcome& outcome, bool withSteps) {
    RecalcRecord* const record = Begin(outcome, sourceRow, settings, withSteps);
    sourceRow = outcome.sourceRow;
    if (ConvertPlainAmount(text, outcome, record)) return;

    // Stage 1: what the text is, read whole; and what the window's filter
    // beeps for, whether or not it is an amount.
    AmountReading reading = ReadText(text, sourceRow, settings);
    if (settings.negated && reading.ReadWhole()) reading.plain = "-(" + reading.plain + ")";
    const std::string_view read =
        text.size() <= kReadLength ? text : FirstCharacters(text, kReadLength);
    outcome.ignored = IgnoredCharacters(read, settings.separator);
    outcome.beeps = static_cast<int>(CharacterCount(outcome.ignored));
    outcome.refusal = reading.refusal;
    outcome.emptyText = reading.kind == AmountReading::Kind::kEmpty;
    outcome.plain = reading.plain;
    if (record != nullptr) {
        record->fieldText = read;
        record->filteredText = reading.plain;
        record->rejected = outcome.ignored;
        record->filtered = true;
    }

    TypedAmount typed;
    bool threw = false;
    try {
        typed = EvaluateTypedAmount(reading.plain, settings, record, &reading, false);
    } catch (...) {
        threw = true;
    }
    Finish(std::move(typed), threw, outcome, record);
}

Outcome Convert(std::string_view text, int sourceRow, const RecalcSettings& settings,
                bool withSteps) {
    Outcome outcome;
    Convert(text, sourceRow, settings, outcome, withSteps);
    return outcome;
}

void ConvertAmount(const mpq_class& amount, int sourceRow, const RecalcSettings& settings,
                   Outcome& outcome, bool withSteps) {
    RecalcRecord* const record = Begin(outcome, sourceRow, settings, withSteps);
    sourceRow = outcome.sourceRow;
    TypedAmount typed;
    bool threw = false;
    try {
        typed = TypedAmountOf(amount, settings);
    } catch (...) {
        threw = true;
    }
    if (record != nullptr) {
        record->filtered = true;
        record->valueText = typed.valueText;
        record->error = typed.error;
        record->evaluated = !threw;
        if (settings.IsExact()) record->typedExact = typed.carried.exact;
        else record->typedWork = typed.carried.workText;
    }
    Finish(std::move(typed), threw, outcome, record);
}

}  // namespace tarvex
