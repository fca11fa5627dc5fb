// A typed text that the amount reader does not take whole gives no value:
// the value field says why, and the fields show the number the text begins
// with, marked provisional. Texts that were read right before read the
// same; characters the filter ignores still beep and are still ignored.
#include <string>
#include <vector>

#include "tests/ui/recalculation_fixture.h"
#include "ui/working_text.h"
#include "tests/support/window_catalogs.h"

namespace tarvex::test {
namespace {

struct TypedTextCase {
    const char* name;
    const char* typed;      // into DEM, under German conventions
    const char* valueText;  // " " when there is no value
    const char* euroText;
    const char* problem;  // "" for none
    int beeps = 0;
};

const TypedTextCase kTypedTextCases[] = {
    {"Grouped", "1.234,56", "1.234,56", "631,22", ""},
    {"Plain", "123", "123,00", "62,89", ""},
    {"IgnoredLetterStillIgnored", "12a3", "123,00", "62,89", "", 1},
    {"PointAsDecimalMark", "12.99", " ", "6,14", "a thousands separator out of place"},
    {"FirstGroupOfFour", "1234.567", " ", "630,93", "a thousands separator out of place"},
    {"EnglishGrouping", "1,234.56", " ", "0,63", "a thousands separator out of place"},
    {"TwoDecimalMarks", "12,34,56", " ", "6,31", "a second decimal mark"},
    {"TwoNumbersOfAnInvoiceLine", "4711: 1.234,56", " ", "24.087,47",
     "a thousands separator out of place", 2},
    {"IncompleteExpression", "12+", " ", "6,14", "not a complete expression"},
    {"DivisionByZero", "5/0", " ", "2,56", "division by zero"},
    {"Empty", "", " ", "0,00", ""},
};

class TypedTexts : public RecalcFixture, public ::testing::WithParamInterface<TypedTextCase> {};

TEST_P(TypedTexts, GiveAValueOrSayWhyNot) {
    const TypedTextCase& c = GetParam();
    Type(kDem, c.typed);
    EXPECT_EQ(host.Text(kValueField), c.valueText);
    EXPECT_EQ(host.Text(kEur), c.euroText);
    EXPECT_EQ(host.ValueProblem(), c.problem);
    EXPECT_EQ(host.ProvisionalFrom(), *c.problem != '\0' ? kDem : 0);
    EXPECT_EQ(static_cast<int>(host.Beeps().size()), c.beeps);
    // The field keeps what was typed.
    EXPECT_EQ(host.Text(kDem), c.typed);
}

INSTANTIATE_TEST_SUITE_P(German, TypedTexts, ::testing::ValuesIn(kTypedTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A value typed right after a refused text clears the reason and the look.
TEST_F(RecalcFixture, AValueAfterAProblemLooksAsUsual) {
    Type(kDem, "12.99");
    ASSERT_FALSE(host.ValueProblem().empty());
    Type(kDem, "12,99");
    EXPECT_EQ(host.Text(kValueField), "12,99");
    EXPECT_EQ(host.ValueProblem(), "");
    EXPECT_EQ(host.ProvisionalFrom(), 0);
}

// Where the group mark is the no-break space, the ordinary space a user
// types groups too, without a beep.
TEST_F(RecalcFixture, AnOrdinarySpaceGroupsUnderBulgarianConventions) {
    static constexpr NumericConv kBulgarian{",", "\xA0"};
    State().SetConventions(kBulgarian);
    Type(kDem, "1 234,56");
    EXPECT_TRUE(host.Beeps().empty());
    EXPECT_EQ(host.Text(kValueField), "1\xA0" "234,56");
    EXPECT_EQ(host.ValueProblem(), "");
    Type(kDem, "12 34");
    EXPECT_EQ(host.ValueProblem(), "two numbers without an operator");
    EXPECT_EQ(host.Text(kEur), "6,14");
}

// The reason speaks the window's language.
TEST_F(RecalcFixture, TheReasonIsInTheWindowsLanguage) {
    host.SetCatalogs(WindowCatalogs());
    host.UseLanguage("de");
    Type(kDem, "12.99");
    EXPECT_EQ(host.ValueProblem(), "Tausendertrennzeichen an falscher Stelle");
}

}  // namespace
}  // namespace tarvex::test

namespace tarvex::test {
namespace {

// The working's note on the exact result starts where the recalculation
// did: from the number a refused text begins with, not from its filtered
// digits. "0,42.5" into EUR is refused and carries 0,42, as "0,42" does.
TEST_F(RecalcFixture, TheExactNoteOfARefusedTextStartsFromItsLeadingNumber) {
    const auto grdLines = [this](const char* typed) {
        Type(kEur, typed);
        return RecalcWorking(dlg.LastRecalculation()).Lines(RowOfField(kGrd));
    };
    const std::vector<std::string> refused = grdLines("0,42.5");
    ASSERT_EQ(host.ValueProblem(), "a thousands separator out of place");
    const std::vector<std::string> plain = grdLines("0,42");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(refused, plain);
}

}  // namespace
}  // namespace tarvex::test
