#include <QImage>

#include <gtest/gtest.h>

#include "app/window/flood_fill.h"
#include "app/window/qt_dialog_host.h"
#include "app/window/screen_fit.h"

namespace {

const QRgb kGrey = qRgb(192, 192, 192);
const QRgb kGold = qRgb(200, 160, 0);
const QRgb kFace = qRgb(239, 239, 239);

// An 8 x 6 grey image with a gold ring enclosing grey at (3..4, 2..3).
QImage RingImage() {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(kGrey);
    for (int x = 2; x <= 5; ++x) {
        image.setPixel(x, 1, kGold);
        image.setPixel(x, 4, kGold);
    }
    for (int y = 1; y <= 4; ++y) {
        image.setPixel(2, y, kGold);
        image.setPixel(5, y, kGold);
    }
    return image;
}

TEST(FloodFill, FillsOnlyTheAreaConnectedToTheStart) {
    QImage image = RingImage();
    const QRect changed = tarvex::FloodFillSurface(image, {0, 0}, kGrey, kFace);
    EXPECT_EQ(changed, image.rect());
    EXPECT_EQ(image.pixel(0, 0), kFace);
    EXPECT_EQ(image.pixel(7, 5), kFace);
    EXPECT_EQ(image.pixel(2, 1), kGold);
    // Grey inside the ring is not connected and stays grey.
    EXPECT_EQ(image.pixel(3, 2), kGrey);
    EXPECT_EQ(image.pixel(4, 3), kGrey);
}

TEST(FloodFill, DiagonalNeighboursAreNotConnected) {
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(kGold);
    image.setPixel(0, 0, kGrey);
    image.setPixel(1, 1, kGrey);
    tarvex::FloodFillSurface(image, {0, 0}, kGrey, kFace);
    EXPECT_EQ(image.pixel(0, 0), kFace);
    EXPECT_EQ(image.pixel(1, 1), kGrey);
}

TEST(FloodFill, NothingHappensWhenTheStartIsAnotherColourOrOutside) {
    for (const QPoint start : {QPoint(2, 1), QPoint(-1, 0), QPoint(8, 0), QPoint(0, 6)}) {
        QImage image = RingImage();
        const QImage before = image;
        EXPECT_TRUE(tarvex::FloodFillSurface(image, start, kGrey, kFace).isEmpty());
        EXPECT_EQ(image, before);
    }
}

TEST(FloodFill, AConcaveAreaIsFilledCompletely) {
    // A U shape of grey: the fill must come back up the far arm.
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(kGold);
    for (int y = 0; y < 4; ++y) {
        image.setPixel(0, y, kGrey);
        image.setPixel(4, y, kGrey);
    }
    for (int x = 0; x < 5; ++x) {
        image.setPixel(x, 3, kGrey);
    }
    tarvex::FloodFillSurface(image, {0, 0}, kGrey, kFace);
    EXPECT_EQ(image.pixel(4, 0), kFace);
    EXPECT_EQ(image.pixel(2, 1), kGold);
}

struct FitCase {
    const char* name;
    QRect window;
    QPoint expected;
};

class ScreenFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, MovesOnlyWindowsThatNoScreenShows) {
    // Two screens side by side; the right one's top 30 pixels hold a panel.
    const std::vector<QRect> areas{QRect(0, 0, 1920, 1080), QRect(1920, 30, 1280, 994)};
    EXPECT_EQ(tarvex::FitOntoScreens(GetParam().window, areas), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placement, ScreenFit,
    ::testing::Values(FitCase{"OnTheFirstScreen", QRect(100, 200, 230, 480), QPoint(100, 200)},
                      FitCase{"PartlyOffStaysPut", QRect(-100, -50, 230, 480), QPoint(-100, -50)},
                      FitCase{"FarRight", QRect(9000, 100, 230, 480), QPoint(2970, 100)},
                      FitCase{"FarLeftAndAbove", QRect(-5000, -5000, 230, 480), QPoint(0, 0)},
                      FitCase{"BelowTheSecond", QRect(2500, 4000, 230, 480), QPoint(2500, 544)},
                      FitCase{"LargerThanTheScreen", QRect(-9000, 0, 4000, 480), QPoint(0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageId, OnlyGermanGivesSeven) {
    struct Case {
        const char* locale;
        unsigned primary;
    };
    for (const Case& c : {Case{"de_DE", 7}, Case{"de_AT", 7}, Case{"de_CH", 7}, Case{"en_US", 9},
                          Case{"en_GB", 9}, Case{"fr_FR", 0x0C}, Case{"nl_NL", 0x13}}) {
        EXPECT_EQ(tarvex::LanguageIdOf(QLocale(c.locale)) & 0x3FF, c.primary) << c.locale;
    }
}

}  // namespace
