// Loads every numbered picture through the compiled-in Qt resources, the way
// the window does, and checks what arrives.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include "res/resource_ids.h"
#include "res/resource_table.h"

namespace tarvex {
namespace {

QImage Load(const char* path) { return QImage(QString::fromLatin1(path)); }

TEST(ResourceLoading, EveryNumberGivesAPictureOfItsSize) {
    struct Case {
        int id;
        int width, height;
    };
    std::vector<Case> cases;
    for (int id = kIdFirstFlagBitmap; id <= kIdLastFlagBitmap; ++id) cases.push_back({id, 50, 28});
    cases.push_back({kIdLogoBitmap, 61, 31});
    cases.push_back({kIdAppIcon, 32, 32});
    cases.push_back({kIdHandCursor, 32, 32});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ResourceEntry* e = FindResource(c.id);
        ASSERT_NE(e, nullptr);
        const QImage image = Load(e->path);
        ASSERT_FALSE(image.isNull()) << e->path;
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        const QPixmap pixmap(QString::fromLatin1(e->path));
        EXPECT_FALSE(pixmap.isNull()) << e->path;
    }
}

TEST(ResourceLoading, LogoCornerIsLightGrey) {
    const QImage logo = Load(FindResource(kIdLogoBitmap)->path);
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.pixelColor(0, 0), QColor(192, 192, 192));
}

TEST(ResourceLoading, IconImagesAreOpaqueSixteenColourDrawings) {
    const ResourceEntry* icon = FindResource(kIdAppIcon);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->smallPath, nullptr);
    const QSet<QRgb> standard = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    for (auto [path, size] : {std::pair{icon->path, 32}, std::pair{icon->smallPath, 16}}) {
        SCOPED_TRACE(path);
        const QImage image = Load(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        int yellow = 0, blue = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = image.pixel(x, y);
                ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
                EXPECT_TRUE(standard.contains(p | 0xFF000000u)) << x << "," << y;
                yellow += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 60;
                blue += qBlue(p) > 100 && qRed(p) < 60 && qGreen(p) < 60;
            }
        }
        // A yellow sign on a blue square: blue dominates, the sign is visible.
        EXPECT_GT(yellow, size * size / 10);
        EXPECT_GT(blue, size * size / 2);
        EXPECT_GT(blue, yellow);
    }
}

TEST(ResourceLoading, HandPointsUpWithItsTipAtTheHotSpot) {
    const ResourceEntry* hand = FindResource(kIdHandCursor);
    ASSERT_NE(hand, nullptr);
    const QImage image = Load(hand->path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    const int hx = hand->hotSpotX, hy = hand->hotSpotY;
    const QRgb tip = image.pixel(hx, hy);
    EXPECT_EQ(qAlpha(tip), 255);
    EXPECT_EQ(tip & 0xFFFFFFu, 0u) << "the fingertip's outline is black";
    // Nothing of the hand above the tip: the hot spot is the topmost point.
    for (int y = 0; y < hy; ++y) {
        for (int x = 0; x < 32; ++x) EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
    }
    // Only black, white and transparent pixels; white inside, black cuff below.
    int white = 0, black = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ASSERT_EQ(qAlpha(p), 255);
            const QRgb rgb = p & 0xFFFFFFu;
            ASSERT_TRUE(rgb == 0u || rgb == 0xFFFFFFu) << x << "," << y;
            (rgb == 0u ? black : white)++;
        }
    }
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 60);
    EXPECT_EQ(qAlpha(image.pixel(hx, hy + 3)), 255);
    EXPECT_EQ(image.pixel(hx + 1, hy + 3) & 0xFFFFFFu, 0xFFFFFFu) << "the finger is white inside";
}

}  // namespace
}  // namespace tarvex

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
