#include "res/resource_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "res/resource_ids.h"

namespace tarvex {
namespace {

TEST(ResourceTable, EveryProgramPictureHasAnEntryOfItsKind) {
    std::set<std::string> paths;
    // The flags, the logo and the later currencies' flags.
    for (int id = 129; id <= kIdLastLaterFlagBitmap; ++id) {
        const ResourceEntry* e = FindResource(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->id, id);
        EXPECT_EQ(e->kind, ResourceKind::Bitmap) << id;
        EXPECT_EQ(std::string(e->path).rfind(":/res/", 0), 0u) << e->path;
        paths.insert(e->path);
    }
    // Twenty-three different files: no two bitmaps share a picture by mistake.
    EXPECT_EQ(paths.size(), 23u);

    const ResourceEntry* icon = FindResource(kIdAppIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->kind, ResourceKind::Icon);
    ASSERT_NE(icon->smallPath, nullptr);
    EXPECT_STRNE(icon->path, icon->smallPath);

    const ResourceEntry* hand = FindResource(kIdHandCursor);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->kind, ResourceKind::Cursor);
    EXPECT_EQ(hand->hotSpotX, 14);
    EXPECT_EQ(hand->hotSpotY, 5);
}

TEST(ResourceTable, NumbersOutsideTheProgramGiveNull) {
    for (int id : {0, 1, 100, 102, 127, 152, 217, 219, 1000, -129}) {
        EXPECT_EQ(FindResource(id), nullptr) << id;
    }
}

// The pictures the windows show by number: every row's flag and the logo as
// bitmaps, the icon of the About box as an icon.
TEST(ResourceTable, EveryPictureTheWindowsShowResolves) {
    std::vector<std::pair<int, ResourceKind>> shown{{kIdLogoBitmap, ResourceKind::Bitmap},
                                                     {kIdAppIcon, ResourceKind::Icon}};
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        shown.emplace_back(FlagBitmapId(row), ResourceKind::Bitmap);
    }
    for (const auto& [id, kind] : shown) {
        const ResourceEntry* e = FindResource(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->kind, kind) << id;
    }
}

// Every row's flag is its code's two files, by the number FlagBitmapId gives.
TEST(ResourceTable, EveryRowsFlagIsNamedAfterItsCode) {
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        std::string code = kCurrencyTable[static_cast<std::size_t>(row)].code;
        for (char& c : code) c = static_cast<char>(c - 'A' + 'a');
        const ResourceEntry* e = FindResource(FlagBitmapId(row));
        ASSERT_NE(e, nullptr) << code;
        EXPECT_EQ(std::string(e->path), ":/res/flag-" + code + ".bmp");
        ASSERT_NE(e->path2x, nullptr) << code;
        EXPECT_EQ(std::string(e->path2x), ":/res/flag-" + code + "@2x.png");
    }
}

// The picture script cannot include the table; its copy of the flags'
// numbers and codes, one tuple a line as (129, "dem", ...), is held to it here.
TEST(ResourceTable, ThePictureScriptDrawsTheTablesFlags) {
    std::ifstream file(TARVEX_RES_DIR "/draw_pictures.py");
    ASSERT_TRUE(file.good());
    std::set<std::pair<int, std::string>> drawn;
    for (std::string line; std::getline(file, line);) {
        const std::size_t open = line.find_first_not_of(' ');
        if (open == std::string::npos || line[open] != '(') continue;
        const std::size_t digits = line.find_first_not_of("0123456789", open + 1);
        const std::size_t code = digits + 3;  // after ', "'
        if (digits == open + 1 || line.compare(digits, 3, ", \"") != 0 || line.size() < code + 5 ||
            line.compare(code + 3, 2, "\",") != 0) {
            continue;
        }
        drawn.emplace(std::stoi(line.substr(open + 1, digits - open - 1)), line.substr(code, 3));
    }
    std::set<std::pair<int, std::string>> table;
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        std::string code = kCurrencyTable[static_cast<std::size_t>(row)].code;
        for (char& c : code) c = static_cast<char>(c - 'A' + 'a');
        table.emplace(FlagBitmapId(row), code);
    }
    EXPECT_EQ(drawn, table);
}

}  // namespace
}  // namespace tarvex

namespace tarvex {
namespace {

// The name the application reports must be the one the desktop entry is
// installed under, or desktops show a generic icon for its window.
TEST(DesktopIntegration, ApplicationReportsTheInstalledDesktopFileName) {
    const std::string entry = std::string(TARVEX_RES_DIR) + "/" + kDesktopFileName + ".desktop";
    EXPECT_TRUE(std::ifstream(entry).good()) << entry;
}

}  // namespace
}  // namespace tarvex
