#include "ui/converter.h"

#include <algorithm>
#include <climits>
#include <string>

#include "converter/window_texts.h"
#include "converter/working_text.h"
#include "core/currency.h"
#include "core/decimal_places.h"
#include "core/utf8.h"
#include "res/resource_ids.h"

namespace tarvex {
namespace {

// A stored amount longer than the program ever stores (edited by hand) is
// put back with its first 199 characters.
constexpr std::size_t kRestoredLength = 199;

// left + extent without overflow, for positions read from hostile settings.
int AddClamped(int left, int extent) {
    const long long sum = static_cast<long long>(left) + extent;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

Converter::Converter(ConverterView& view, UserSettings& settings)
    : m_view(view), m_settings(settings) {}

void Converter::Start() {
    // The language, chosen before any text is shown: the one stored from
    // the menu, else the system's.
    m_state.language = m_view.UseLanguage(m_settings.ReadText(kSection, kEntryLanguage, ""));

    // The user's LC_NUMERIC conventions.
    m_state.SetConventions(m_view.UserConventions());

    // The program itself stores only 0/1 and 0..9; anything else came from
    // elsewhere and is held to the range the rest of the program expects.
    m_state.roundEuro = StoredSwitch(kEntryRound);
    m_view.ShowRounding(m_state.roundEuro);

    // Exact decimal arithmetic unless the user chose the doubles: "Exakt" 0.
    // Absent (a new user, or settings from before the switch was stored) is
    // exact; a stored 1 is exact too.
    m_state.exact = StoredSwitch(kEntryExact, kDefaultArithmetic == Arithmetic::kExact);

    // The rows: the chosen ones ("Waehrungen") in their order, or else the
    // thirteen; with "Spaetere" 1 the later currencies they lack follow.
    // Both absent in older settings: the window's thirteen rows as always. A
    // stored choice that names no currency (emptied, or written by something
    // else) counts as none. Shown before the remembered amount is put back,
    // so that it can go into one of their fields.
    m_state.laterCurrencies = StoredSwitch(kEntryLater);
    m_state.legalUnits = StoredSwitch(kEntryUnits);
    m_state.chosen = ReadCurrencyCodes(m_settings.ReadListText(kSection, kEntryCurrencies, ""));
    m_state.shownRows = m_state.laterCurrencies ? m_state.BaseRowsWithLater() : m_state.BaseRows();
    if (m_state.shownRows != CurrencySelection::FirstRows(kCurrencyCount)) {
        m_view.ShowRows(m_state.shownRows.Rows());
    }

    const int storedPlaces = static_cast<int>(m_settings.ReadNumber(kSection, kEntryPlaces, 2));
    m_state.places = std::clamp(storedPlaces, kMinPlaces, kMaxPlaces);

    ShowTexts();

    // The amount as it was typed, every character of it.
    const std::string amount(
        FirstCharacters(m_settings.ReadUtf8Text(kSection, kEntryAmount, ""), kRestoredLength));

    // "ID" holds the field number of the row typed into last, as it always
    // has; 0 means none was. Any other number falls back to the default, the
    // EUR field, so a stray number never puts the amount anywhere else.
    const unsigned storedId = m_settings.ReadNumber(kSection, kEntryId, kIdEuroField);
    int lastRow = RowOfField(static_cast<int>(storedId));
    if (storedId != 0 && lastRow < 0) lastRow = kEuroRow;
    m_state.typedRow = storedId == 0 ? ConverterState::kNoTypedRow : lastRow;
    m_state.typedText = amount;
    const bool lastShown = m_state.shownRows.Contains(m_state.typedRow);
    if (m_state.typedRow != ConverterState::kNoTypedRow) {
        // The amount goes back into its field, and everything is computed
        // from it. A field whose row is hidden keeps the amount, and the
        // shown rows are computed from it as before: none is lost.
        if (lastShown) m_view.ShowAmount(m_state.typedRow, m_state.typedText);
        Recalculate();
    }

    RestorePosition();

    if (lastShown) {
        m_view.FocusAmount(m_state.typedRow);
    } else {
        m_view.FocusFirstField();
    }
}

void Converter::RestorePosition() {
    std::optional<WindowPosition> position = LoadWindowPosition(m_settings);
    if (!position) return;
    // Keep the remembered top-left corner and the window's own size.
    const Rect current = m_view.Frame();
    position->normal.right = AddClamped(position->normal.left, current.Width());
    position->normal.bottom = AddClamped(position->normal.top, current.Height());
    m_view.MoveTo(*position);
}

void Converter::Close() {
    StorePosition();
    m_view.CloseWindow();
}

void Converter::StorePosition() {
    // A minimised window's place says nothing of where the user wants it.
    if (m_view.IsMinimised()) return;
    if (std::optional<WindowPosition> position = m_view.Position()) {
        position->flags = m_view.IsMaximised() ? kComesBackMaximised : 0;
        SaveWindowPosition(m_settings, *position);
    }
}

// The action carries the row and its text; the state keeps both, and the
// conversion runs forward from there. What the view shows raises no action,
// so nothing re-enters and nothing is read back.
void Converter::TypeInto(int row, std::string_view text) {
    // Only the shown amount fields take typing; anything else is not ours.
    if (!m_state.shownRows.Contains(row)) return;
    m_state.typedRow = row;
    // A field's text ends at its first zero byte, as the window has always read it.
    m_state.typedText.assign(text.substr(0, text.find('\0')));
    Recalculate();
}

// The texts come from the one conversion (core/conversion.h); this shows its
// outcome in the window's order and stores the amount.
void Converter::Recalculate() {
    const int typedRow = m_state.typedRow;
    if (typedRow < 0 || typedRow >= kAllCurrencyCount) return;
    const bool typedShown = m_state.shownRows.Contains(typedRow);

    // The outcome keeps the working of every field, for the tooltips.
    Convert(m_state.typedText, typedRow, m_state.Recalc(), m_outcome, true);
    const Outcome& outcome = m_outcome;

    // The field keeps what it shows; each character the filter does not take
    // beeps, at this and every later change for as long as it stays. A hidden
    // field's amount is only carried on: it was heard when it was typed.
    if (typedShown && outcome.beeps > 0) m_view.Beep(outcome.beeps);

    // Whatever fails in showing the value, the value is blanked and the
    // fields are filled from 0, as the window has always done.
    try {
        if (outcome.HasValue()) {
            // The value shows the code of the row typed into (hidden or not).
            m_view.ShowValue(kCurrencyTable[static_cast<std::size_t>(typedRow)].code,
                             outcome.valueText);
        } else {
            m_view.ShowNoValue();
        }
    } catch (...) {
        ConvertAmount(0, typedRow, m_state.Recalc(), m_outcome, true);
        // The blank may fail as the value before it did; the conversion goes on.
        try {
            m_view.ShowNoValue();
        } catch (...) {
        }
    }

    // Why there is no value, in its place; the amounts that follow are provisional.
    if (typedShown) m_view.ShowValueProblem(typedRow, NoValueText(outcome, m_view.Texts()));

    try {
        if (typedRow != kEuroRow && m_state.shownRows.Contains(kEuroRow)) {
            m_view.ShowAmount(kEuroRow, outcome.fields[kEuroRow]);
        }
        // The typed field is never rewritten; hidden rows are not shown at
        // all. The others in display order (table order unless chosen).
        for (const int row : m_state.shownRows.Rows()) {
            if (row == typedRow || row == kEuroRow) continue;
            m_view.ShowAmount(row, outcome.fields[static_cast<std::size_t>(row)]);
        }

        // The amount means nothing without the field it was typed into: the
        // two reach the disk together or not at all. Every character as
        // typed, "12,99 лв." too.
        const std::string stored(FirstCharacters(m_state.typedText, kKeptLength));
        const SettingsWrites together(m_settings);
        m_settings.WriteUtf8Text(kSection, kEntryAmount, stored.c_str());
        m_settings.WriteNumber(kSection, kEntryId, AmountFieldId(typedRow));
    } catch (...) {
        // Fields already shown keep their texts; the settings not yet written stay as they were.
    }
}

bool Converter::StoredSwitch(const char* entry, bool absent) const {
    const int stored = static_cast<int>(m_settings.ReadNumber(kSection, entry, absent ? 1 : 0));
    return std::clamp(stored, 0, 1) == 1;
}

}  // namespace tarvex
