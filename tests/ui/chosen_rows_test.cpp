// The rows the user chose ("Waehrungen"): read at the set-up (a hostile value
// clamps to something sound, an absent one leaves the window as it always
// was), shown in their order, only they computed and written; the chooser
// and the later-currencies shortcut change them; an amount typed into a row
// that goes is kept and no shown amount changes.
#include <string>
#include <vector>

#include "core/number_conventions.h"
#include "tests/test_name.h"
#include "tests/ui/handler_fixture.h"
#include "ui/memory_converter.h"

namespace {

std::vector<int> FirstRows(int count) {
    std::vector<int> rows;
    for (int row = 0; row < count; ++row) rows.push_back(row);
    return rows;
}

class ChosenRowsTest : public GermanLaterRowsTest {
  protected:
    static std::string CodeOf(int row) { return tarvex::kCurrencyTable[row].code; }
    std::vector<int> Shown() const {
        return {State().shownRows.Rows().begin(), State().shownRows.Rows().end()};
    }
};

struct SetUpCase {
    const char* name;
    const char* stored;  // nullptr: no "Waehrungen"
    int later;           // "Spaetere"
    std::vector<int> rows;
    bool asked;  // whether the window is asked for other rows than its thirteen
};

std::string LongValue() {
    std::string text;
    while (text.size() < 10000) text += "HRK,XXX,hrk,,";
    text.resize(10000);
    return text;
}
const std::string kLongValue = LongValue();

const SetUpCase kSetUpCases[] = {
    {"Absent", nullptr, 0, FirstRows(13), false},
    {"AbsentWithLater", nullptr, 1, FirstRows(22), true},
    {"Bulgaria", "EUR,BGN", 0, {0, 21}, true},
    {"LaterFollowTheChoice", "BGN,EUR", 1, {21, 0, 13, 14, 15, 16, 17, 18, 19, 20}, true},
    {"TheThirteenChosen", "EUR,DEM,BEF,ESP,FRF,IEP,ITL,LUF,NLG,ATS,PTE,FIM,GRD", 0, FirstRows(13),
     false},
    {"UnknownCodesAndDuplicates", "XXX,BGN,usd,BGN,eur,EUR", 0, {21, 0}, true},
    {"EmptyIsNoChoice", "", 1, FirstRows(22), true},
    {"NothingKnownIsNoChoice", "USD,,GBP", 0, FirstRows(13), false},
    {"TenThousandCharacters", kLongValue.c_str(), 0, {20}, true},
};

class ChosenRowsSetUpTest : public ChosenRowsTest,
                            public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(ChosenRowsSetUpTest, ReadsTheRowsAndConvertsIntoThemAlone) {
    const SetUpCase& c = GetParam();
    if (c.stored != nullptr) m_store.WriteText("Einstellungen", "Waehrungen", c.stored);
    if (c.later != 0) m_store.WriteNumber("Einstellungen", "Spaetere", c.later);
    m_converter.Start();
    EXPECT_EQ(Shown(), c.rows);
    EXPECT_EQ(m_view.RowRequests(), c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(m_view.ShownRows(), c.rows);
    }
    // Typing into the first row shown shows every other shown row, in
    // display order (the euro first), and nothing else.
    const int first = c.rows.front();
    m_view.ClearRecords();
    Type(first, "100");
    std::vector<std::string> expected = {CodeOf(first), "value code", "value"};
    if (first != 0 && State().shownRows.Contains(0)) expected.push_back("EUR");
    for (const int row : c.rows) {
        if (row != 0 && row != first) expected.push_back(CodeOf(row));
    }
    EXPECT_EQ(ShownPlaces(), expected);
    // The setting itself is left as it was found.
    EXPECT_EQ(StoredText("Waehrungen"), c.stored != nullptr ? c.stored : "<absent>");
}

INSTANTIATE_TEST_SUITE_P(Stored, ChosenRowsSetUpTest, ::testing::ValuesIn(kSetUpCases),
                         [](const auto& info) { return TestNameOf(info.param.name); });

TEST_F(ChosenRowsTest, TypingIntoBgnWithTwoRows) {
    m_store.WriteText("Einstellungen", "Waehrungen", "EUR,BGN");
    m_converter.Start();
    Type(kBgnRow, "100");
    EXPECT_EQ(m_view.Amount(kEurRow), "51,13");
    EXPECT_EQ(m_view.ValueCode(), "BGN");
    EXPECT_EQ(m_view.Value(), "100,00");
    EXPECT_EQ(m_view.Amount(kDemRow), "");  // hidden: never written
    EXPECT_EQ(StoredText("Betrag"), "100");
    EXPECT_EQ(StoredInt("ID"), static_cast<unsigned>(StoredIdOf(kBgnRow)));
    Type(kEurRow, "100");
    EXPECT_EQ(m_view.Amount(kBgnRow), "195,58");
}

TEST_F(ChosenRowsTest, TheChooserStoresShowsAndKeepsTheAmounts) {
    m_converter.Start();
    Type(kDemRow, "250");
    EXPECT_EQ(m_view.Amount(2), "5.156,37");

    // Cancelled: nothing changes.
    EXPECT_EQ(m_converter.ChooseCurrenciesMenuText(), "Währun&gen auswählen...");
    m_converter.ChooseRows();
    EXPECT_EQ(m_view.ChooserRuns(), 1);
    EXPECT_EQ(StoredText("Waehrungen"), "<absent>");
    EXPECT_EQ(m_view.RowRequests(), 0);

    // BGN before EUR, DEM (typed into) hidden: its amount stays the input.
    tarvex::CurrencySelection chosen;
    chosen.Add(21);
    chosen.Add(0);
    m_view.SetChooserAnswer(chosen);
    m_converter.ChooseRows();
    EXPECT_EQ(StoredText("Waehrungen"), "BGN,EUR");
    EXPECT_EQ(m_view.ShownRows(), (std::vector<int>{21, 0}));
    EXPECT_EQ(m_view.Amount(kEurRow), "127,82");
    EXPECT_EQ(m_view.Amount(kBgnRow), "250,00");
    EXPECT_EQ(State().typedRow, kDemRow);
    EXPECT_EQ(StoredInt("ID"), static_cast<unsigned>(StoredIdOf(kDemRow)));
    EXPECT_EQ(StoredText("Betrag"), "250");

    // The chooser never leaves the window without a row.
    m_view.SetChooserAnswer(tarvex::CurrencySelection());
    m_converter.ChooseRows();
    EXPECT_EQ(StoredText("Waehrungen"), "BGN,EUR");

    // DEM back: its amount returns into it.
    chosen.Add(1);
    m_view.SetChooserAnswer(chosen);
    m_view.ClearRecords();
    m_converter.ChooseRows();
    EXPECT_EQ(m_view.Amount(kDemRow), "250");
    EXPECT_EQ(ShownPlaces(),
              (std::vector<std::string>{"DEM", "value code", "value", "EUR", "BGN"}));
    EXPECT_EQ(m_view.Amount(kBgnRow), "250,00");
}

// The later-currencies switch adds the nine that the user's rows lack and
// takes away just those: a chosen currency never leaves by it, and the
// stored choice stays as the user made it, across a restart too.
struct LaterSwitchCase {
    const char* name;
    const char* chosen;  // nullptr: no choice, the thirteen
    const char* ticked;  // the rows shown after the tick
};
const LaterSwitchCase kLaterSwitchCases[] = {
    {"Bulgaria", "EUR,BGN", "EUR,BGN,SIT,CYP,MTL,SKK,EEK,LVL,LTL,HRK"},
    {"CroatiaFirst", "HRK,EUR", "HRK,EUR,SIT,CYP,MTL,SKK,EEK,LVL,LTL,BGN"},
    {"NoChoice", nullptr,
     "EUR,DEM,BEF,ESP,FRF,IEP,ITL,LUF,NLG,ATS,PTE,FIM,GRD,SIT,CYP,MTL,SKK,EEK,LVL,LTL,HRK,BGN"},
};

class LaterSwitchTest : public ChosenRowsTest,
                        public ::testing::WithParamInterface<LaterSwitchCase> {};

TEST_P(LaterSwitchTest, TakesAwayOnlyWhatItAdded) {
    const LaterSwitchCase& c = GetParam();
    if (c.chosen != nullptr) m_store.WriteText("Einstellungen", "Waehrungen", c.chosen);
    m_converter.Start();
    const std::string before = tarvex::CurrencyCodesText(State().shownRows);
    EXPECT_FALSE(m_converter.IsLaterCurrenciesChecked());
    EXPECT_TRUE(m_converter.IsLaterCurrenciesEnabled());
    Type(kEurRow, "100");

    ClickLater();
    EXPECT_TRUE(m_converter.IsLaterCurrenciesChecked());
    EXPECT_EQ(tarvex::CurrencyCodesText(State().shownRows), c.ticked);
    EXPECT_EQ(StoredInt("Spaetere"), 1u);
    EXPECT_EQ(m_view.Amount(kBgnRow), "195,58");
    if (c.chosen != nullptr) {
        EXPECT_EQ(StoredText("Waehrungen"), c.chosen);
    }

    // A restart shows the same rows, and the untick still knows the choice.
    tarvex::RecordingView view;
    view.SetUserConventions(kGerman);
    tarvex::Converter again(view, m_store);
    again.Start();
    EXPECT_EQ(tarvex::CurrencyCodesText(again.State().shownRows), c.ticked);
    again.ShowLaterCurrencies(!again.IsLaterCurrenciesChecked());
    EXPECT_FALSE(again.IsLaterCurrenciesChecked());
    EXPECT_EQ(tarvex::CurrencyCodesText(again.State().shownRows), before);
    EXPECT_EQ(StoredInt("Spaetere"), 0u);
    if (c.chosen != nullptr) {
        EXPECT_EQ(StoredText("Waehrungen"), c.chosen);
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, LaterSwitchTest, ::testing::ValuesIn(kLaterSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A choice that holds all nine is the user's: the switch shows it ticked and
// can take none of them away.
TEST_F(ChosenRowsTest, AChoiceOfAllNineDisablesTheSwitch) {
    m_store.WriteText("Einstellungen", "Waehrungen", "SIT,CYP,MTL,SKK,EEK,LVL,LTL,HRK,BGN");
    m_converter.Start();
    EXPECT_TRUE(m_converter.IsLaterCurrenciesChecked());
    EXPECT_FALSE(m_converter.IsLaterCurrenciesEnabled());
    ClickLater();
    EXPECT_EQ(Shown(), (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(StoredText("Waehrungen"), "SIT,CYP,MTL,SKK,EEK,LVL,LTL,HRK,BGN");
}

// What the chooser gives after the switch added rows is the user's choice
// whole: the switch is off, and its untick no longer removes them.
TEST_F(ChosenRowsTest, TheChooserTakesOverTheRowsTheSwitchAdded) {
    m_store.WriteText("Einstellungen", "Waehrungen", "EUR,BGN");
    m_converter.Start();
    ClickLater();
    tarvex::CurrencySelection chosen = State().shownRows;
    chosen.Remove(tarvex::kAllCurrencyCount - 2);  // HRK
    m_view.SetChooserAnswer(chosen);
    m_converter.ChooseRows();
    EXPECT_EQ(StoredText("Waehrungen"), "EUR,BGN,SIT,CYP,MTL,SKK,EEK,LVL,LTL");
    EXPECT_EQ(StoredInt("Spaetere"), 0u);
    EXPECT_FALSE(m_converter.IsLaterCurrenciesChecked());
    // The tick adds HRK alone, the untick takes HRK alone away.
    ClickLater();
    EXPECT_EQ(tarvex::CurrencyCodesText(State().shownRows), "EUR,BGN,SIT,CYP,MTL,SKK,EEK,LVL,LTL,HRK");
    ClickLater();
    EXPECT_EQ(tarvex::CurrencyCodesText(State().shownRows), "EUR,BGN,SIT,CYP,MTL,SKK,EEK,LVL,LTL");
}

}  // namespace
