// Complete recalculations against the published conversion table: 100 DEM
// and 100 EUR at two places, 1000 ITL at four, with and without the
// triangulation switch.
#include <array>
#include <string>
#include <vector>

#include "tests/recalc/recalc_fixture.h"

namespace tarvex::test {
namespace {

struct FullCase {
    const char* name;
    int field;
    const char* typed;
    int places;
    int round;
    const char* valueText;
    const char* code;
    std::array<const char*, 13> fields;  // EUR..GRD; nullptr marks the edited field
};

const FullCase kFullCases[] = {
    {"DemSwitchOff",
     kDem,
     "100",
     2,
     0,
     "100,00",
     "DEM",
     {"51,13", nullptr, "2.062,55", "8.507,18", "335,39", "40,27", "98.999,91", "2.062,55",
      "112,67", "703,55", "10.250,48", "304,00", "17.422,27"}},
    {"DemSwitchOn",
     kDem,
     "100",
     2,
     1,
     "100,00",
     "DEM",
     {"51,13", nullptr, "2.062,54", "8.507,15", "335,38", "40,27", "98.999,55", "2.062,54",
      "112,67", "703,55", "10.250,44", "304,00", "17.422,21"}},
    {"EurSwitchOff",
     kEur,
     "100",
     2,
     0,
     "100,00",
     "EUR",
     {nullptr, "195,58", "4.033,99", "16.638,60", "655,96", "78,76", "193.627,00", "4.033,99",
      "220,37", "1.376,03", "20.048,20", "594,57", "34.075,00"}},
    // A typed euro amount is carried on unrounded: the switch changes nothing.
    {"EurSwitchOn",
     kEur,
     "100",
     2,
     1,
     "100,00",
     "EUR",
     {nullptr, "195,58", "4.033,99", "16.638,60", "655,96", "78,76", "193.627,00", "4.033,99",
      "220,37", "1.376,03", "20.048,20", "594,57", "34.075,00"}},
    {"ItlFourPlacesSwitchOff",
     kItl,
     "1000",
     4,
     0,
     "1.000,0000",
     "ITL",
     {"0,5165", "1,0101", "20,8338", "85,9312", "3,3877", "0,4067", nullptr, "20,8338", "1,1381",
      "7,1066", "103,5403", "3,0707", "175,9827"}},
    // The euro field shows three places although four are chosen.
    {"ItlFourPlacesSwitchOn",
     kItl,
     "1000",
     4,
     1,
     "1.000,0000",
     "ITL",
     {"0,516", "1,0092", "20,8154", "85,8552", "3,3847", "0,4064", nullptr, "20,8154", "1,1371",
      "7,1003", "103,4487", "3,0680", "175,8270"}},
};

class FullRecalculation : public RecalcFixture, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullRecalculation, FillsEveryFieldAndStoresTheTypedText) {
    const FullCase& c = GetParam();
    g_nDecimalPlaces = c.places;
    g_bRoundEuro = c.round;

    Type(c.field, c.typed);

    EXPECT_EQ(host.Text(kValueField), c.valueText);
    EXPECT_EQ(host.Text(kValueLabel), c.code);
    for (int row = 0; row < kCurrencyCount; ++row) {
        const int id = AmountFieldId(row);
        const char* expected = c.fields[static_cast<std::size_t>(row)];
        EXPECT_EQ(host.Text(id), expected != nullptr ? expected : c.typed) << g_aCurrency[row].code;
    }
    EXPECT_EQ(store.GetProfileString(kSection, kEntryAmount, "unset"), c.typed);
    EXPECT_EQ(store.GetProfileInt(kSection, kEntryId, 0), static_cast<unsigned>(c.field));
    EXPECT_EQ(g_nLastEditId, c.field);
    EXPECT_EQ(g_bRecalcBusy, 0);
    EXPECT_TRUE(host.Beeps().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FullRecalculation, ::testing::ValuesIn(kFullCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One recalculation writes twelve amount fields whichever field was edited,
// in table order after the value field and its label, then the settings,
// and no write starts a recalculation of its own.
TEST_F(RecalcFixture, WritesTwelveFieldsInOrderWithoutNesting) {
    for (const int edited : {kEur, kDem, kGrd}) {
        host.ClearRecords();
        const std::size_t logBefore = store.WriteLog().size();
        notifications = 0;

        Type(edited, "12");

        // The typed write itself is the first amount write in the log.
        ASSERT_FALSE(host.Writes().empty());
        EXPECT_EQ(host.Writes()[0].id, edited);
        EXPECT_EQ(AmountFieldWritesAfter(1), 12) << edited;
        // Every notification but the first was turned away by the busy flag:
        // the settings were written once.
        EXPECT_EQ(notifications, 13);
        ASSERT_EQ(store.WriteLog().size(), logBefore + 2);
        EXPECT_EQ(store.WriteLog()[logBefore], "Einstellungen/Betrag");
        EXPECT_EQ(store.WriteLog()[logBefore + 1], "Einstellungen/ID");
        // Handed over as one change: a write to disk between them would
        // pair the new amount with the old field.
        ASSERT_FALSE(store.WriteGroups().empty());
        EXPECT_EQ(store.WriteGroups().back(),
                  (std::vector<std::string>{"Einstellungen/Betrag", "Einstellungen/ID"}));

        std::vector<int> order;
        for (std::size_t i = 1; i < host.Writes().size(); ++i) order.push_back(host.Writes()[i].id);
        std::vector<int> expected = {kValueLabel, kValueField};
        for (int id = kEur; id <= kGrd; ++id) {
            if (id != edited) expected.push_back(id);
        }
        EXPECT_EQ(order, expected) << edited;
        EXPECT_EQ(g_nLastEditId, edited);
    }
}

// A failed evaluation writes the blank value field only, then the fields.
TEST_F(RecalcFixture, FailedEvaluationSkipsTheLabel) {
    Type(kDem, "5/0");
    std::vector<int> order;
    for (std::size_t i = 1; i < host.Writes().size(); ++i) order.push_back(host.Writes()[i].id);
    std::vector<int> expected = {kValueField, kEur};
    for (int id = kBef; id <= kGrd; ++id) expected.push_back(id);
    EXPECT_EQ(order, expected);
}

TEST_F(RecalcFixture, BusyFlagTurnsTheNotificationAway) {
    g_nLastEditId = kEur;
    g_bRecalcBusy = 1;
    Type(kDem, "100");
    EXPECT_EQ(host.Writes().size(), 1u);  // only the typing itself
    EXPECT_EQ(g_nLastEditId, kEur);
    EXPECT_EQ(g_bRecalcBusy, 1);
    EXPECT_FALSE(store.Contains(kSection, kEntryAmount));
}

}  // namespace
}  // namespace tarvex::test
