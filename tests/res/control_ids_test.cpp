// Which controls belong to which row of the currency table: the window's
// mapping, kept beside its other control numbers.

#include <gtest/gtest.h>

#include <set>

#include "res/resource_ids.h"

namespace tarvex {
namespace {

struct RowControls {
    int row;
    int field;
    int label;
};

// The window's numbers: EUR..GRD 1000..1012 with labels 1016..1028, then
// SIT..BGN 1040..1048 with labels 1056..1064.
constexpr RowControls kRows[] = {
    {0, 1000, 1016},  {1, 1001, 1017},  {12, 1012, 1028}, {13, 1040, 1056},
    {17, 1044, 1060}, {20, 1047, 1063}, {21, 1048, 1064},
};

TEST(RowControls, FieldAndLabelOfEachRow) {
    for (const RowControls& c : kRows) {
        EXPECT_EQ(AmountFieldId(c.row), c.field) << c.row;
        EXPECT_EQ(CodeLabelId(c.row), c.label) << c.row;
        EXPECT_EQ(RowOfField(c.field), c.row) << c.field;
    }
}

TEST(RowControls, EveryRowHasItsOwnFieldAndBackAgain) {
    std::set<int> ids;
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        ids.insert(AmountFieldId(row));
        ids.insert(CodeLabelId(row));
        EXPECT_EQ(RowOfField(AmountFieldId(row)), row);
    }
    EXPECT_EQ(ids.size(), 2u * kAllCurrencyCount);
    // No row's control is one of the dialog's other controls.
    for (const int other : {kIdPlacesLabel, kIdValueField, kIdValueCodeLabel, kIdLogoFrame,
                            kIdPlacesScrollBar, kIdRoundCheckBox}) {
        EXPECT_EQ(ids.count(other), 0u) << other;
    }
}

TEST(RowControls, NoRowOutsideTheTableAndNoFieldForOtherIds) {
    for (const int row : {-1, kAllCurrencyCount, 1000}) {
        EXPECT_EQ(AmountFieldId(row), -1) << row;
        EXPECT_EQ(CodeLabelId(row), -1) << row;
    }
    for (const int id :
         {999, 1013, 1014, 1015, 1016, 1029, 1030, 1031, 1039, 1049, 1056, 1128, 1129, 0, -1000}) {
        EXPECT_EQ(RowOfField(id), -1) << id;
    }
}

}  // namespace
}  // namespace tarvex
