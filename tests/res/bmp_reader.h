#pragma once

// A minimal reader for uncompressed palette BMP files, so the committed
// pictures can be checked header field by header field without any image
// library between the test and the bytes.

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarvex::test {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

struct Bmp {
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;  // positive: rows stored bottom-up
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t headerSize = 0;
    std::vector<Rgb> palette;
    std::vector<std::vector<int>> index;  // [y][x], top row first

    Rgb At(int x, int y) const { return palette.at(index.at(y).at(x)); }
};

inline std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
inline std::uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline Bmp ReadBmp(const std::string& path) {
    Bmp bmp;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        bmp.error = "not a BMP file: " + path;
        return bmp;
    }
    if (Le32(b, 2) != b.size()) {
        bmp.error = "file size field does not match";
        return bmp;
    }
    const std::uint32_t pixelOffset = Le32(b, 10);
    bmp.headerSize = Le32(b, 14);
    bmp.width = static_cast<std::int32_t>(Le32(b, 18));
    bmp.height = static_cast<std::int32_t>(Le32(b, 22));
    const int planes = Le16(b, 26);
    bmp.bitCount = Le16(b, 28);
    bmp.compression = Le32(b, 30);
    bmp.colorsUsed = Le32(b, 46);
    if (planes != 1 || bmp.width <= 0 || bmp.height <= 0 ||
        (bmp.bitCount != 4 && bmp.bitCount != 8)) {
        bmp.error = "unexpected header";
        return bmp;
    }
    const std::size_t colours = bmp.colorsUsed ? bmp.colorsUsed : (1u << bmp.bitCount);
    const std::size_t paletteAt = 14 + bmp.headerSize;
    if (paletteAt + colours * 4 > pixelOffset) {
        bmp.error = "palette overlaps the pixels";
        return bmp;
    }
    for (std::size_t i = 0; i < colours; ++i) {
        const std::size_t at = paletteAt + i * 4;
        bmp.palette.push_back({b[at + 2], b[at + 1], b[at]});
    }
    const std::size_t stride = ((bmp.width * bmp.bitCount + 31) / 32) * 4;
    if (pixelOffset + stride * bmp.height > b.size()) {
        bmp.error = "pixel data truncated";
        return bmp;
    }
    bmp.index.assign(bmp.height, std::vector<int>(bmp.width));
    for (int row = 0; row < bmp.height; ++row) {
        const std::size_t at = pixelOffset + stride * row;
        auto& line = bmp.index[bmp.height - 1 - row];
        for (int x = 0; x < bmp.width; ++x) {
            line[x] = bmp.bitCount == 8 ? b[at + x]
                                        : (x % 2 == 0 ? b[at + x / 2] >> 4 : b[at + x / 2] & 15);
            if (static_cast<std::size_t>(line[x]) >= colours) {
                bmp.error = "pixel index outside the palette";
                return bmp;
            }
        }
    }
    bmp.ok = true;
    return bmp;
}

}  // namespace tarvex::test
