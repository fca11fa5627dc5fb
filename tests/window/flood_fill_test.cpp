// The flood fill that gives the logo the window's face colour: only the area
// connected to the start, four-connected, across any shape.

#include <QImage>

#include <gtest/gtest.h>

#include "app/window/flood_fill.h"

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

}  // namespace
