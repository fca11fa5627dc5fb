#include "res/resource_table.h"

#include <algorithm>
#include <array>

#include "core/ascii.h"
#include "res/resource_ids.h"

namespace tarvex {
namespace {

// A flag's two files are named after its row's code in lower case:
// ":/res/flag-dem.bmp" and ":/res/flag-dem@2x.png".
struct FlagPaths {
    std::array<char, 24> bitmap{};
    std::array<char, 24> twice{};
};

constexpr void Append(std::array<char, 24>& out, std::size_t& at, const char* text) {
    while (*text != '\0') out[at++] = *text++;
}

constexpr FlagPaths PathsOf(const char* code) {
    char lower[4] = {};
    for (int i = 0; i < 3; ++i) lower[i] = AsciiLower(code[i]);
    FlagPaths paths;
    std::size_t at = 0;
    Append(paths.bitmap, at, ":/res/flag-");
    Append(paths.bitmap, at, lower);
    Append(paths.bitmap, at, ".bmp");
    at = 0;
    Append(paths.twice, at, ":/res/flag-");
    Append(paths.twice, at, lower);
    Append(paths.twice, at, "@2x.png");
    return paths;
}

constexpr std::array<FlagPaths, kAllCurrencyCount> kFlagPaths = [] {
    std::array<FlagPaths, kAllCurrencyCount> paths{};
    for (std::size_t row = 0; row < paths.size(); ++row)
        paths[row] = PathsOf(kCurrencyTable[row].code);
    return paths;
}();

// Paths follow the file names under res/pictures/, which the resource library
// compiles in under the prefix "/res": the icon, a flag for every row of the
// currency table (FlagBitmapId), the logo and the hand cursor.
constexpr std::array<ResourceEntry, kAllCurrencyCount + 3> kResources = [] {
    std::array<ResourceEntry, kAllCurrencyCount + 3> table{};
    std::size_t i = 0;
    table[i++] = {kIdAppIcon, ResourceKind::Icon,    ":/res/tarvex-32.bmp", 0,
                  0,          ":/res/tarvex-16.bmp", ":/res/tarvex-64.bmp"};
    for (std::size_t row = 0; row < kFlagPaths.size(); ++row) {
        table[i++] = {FlagBitmapId(static_cast<int>(row)),
                      ResourceKind::Bitmap,
                      kFlagPaths[row].bitmap.data(),
                      0,
                      0,
                      nullptr,
                      kFlagPaths[row].twice.data()};
    }
    table[i++] = {kIdLogoBitmap, ResourceKind::Bitmap, ":/res/logo.bmp", 0, 0,
                  nullptr,       ":/res/logo@2x.png"};
    // The hot spot is the tip of the raised index finger.
    table[i++] = {kIdHandCursor, ResourceKind::Cursor, ":/res/hand.png", 14, 5, nullptr, nullptr};
    return table;
}();

}  // namespace

const ResourceEntry* FindResource(int id) {
    const auto* it = std::find_if(kResources.begin(), kResources.end(),
                                  [id](const ResourceEntry& e) { return e.id == id; });
    return it == kResources.end() ? nullptr : &*it;
}

}  // namespace tarvex
