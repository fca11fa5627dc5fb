#include <QImage>
#include <QLabel>

#include "app/window/pictures.h"
#include "res/resource_table.h"
#include "tests/window/window_fixture.h"

// Run twice by CTest: on an ordinary screen (device pixel ratio 1), where the
// window must show the pictures exactly as the normal files hold them, and
// with QT_SCALE_FACTOR=2, where it must show the drawings at twice the size
// in the same places.

namespace {

QImage Comparable(const QImage& image) {
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    copy.setDevicePixelRatio(1.0);
    return copy;
}

// The file the window should show for a picture at this screen's ratio.
QImage ExpectedFile(int bitmapId, qreal ratio) {
    const tarvex::ResourceEntry* entry = tarvex::FindResource(bitmapId);
    EXPECT_NE(entry, nullptr);
    const char* path = ratio > 1.0 ? entry->path2x : entry->path;
    return QImage(QString::fromLatin1(path));
}

TEST_F(ScaledWindowTest, FlagsAreTheFilesForTheScreensPixelRatio) {
    // A screen high enough for one column at either scale.
    m_availableHeight = [] { return 1024; };
    auto& window = Open(true);
    const qreal ratio = window.devicePixelRatioF();
    const int scale = qEnvironmentVariable("QT_SCALE_FACTOR") == "2" ? 2 : 1;
    ASSERT_EQ(ratio, scale) << "the test's screen does not have the ratio it was started for";

    int flags = 0;
    for (int row = 0; row < tarvex::kCurrencyCount; ++row) {
        SCOPED_TRACE(tarvex::kCurrencyTable[row].code);
        const auto* label = qobject_cast<const QLabel*>(window.Controls().FlagOf(row));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        const QPixmap shown = label->pixmap();
        EXPECT_EQ(shown.devicePixelRatio(), scale);
        EXPECT_EQ(shown.size(), QSize(50, 28) * scale);
        EXPECT_EQ(label->size(), QSize(50, 28));
        EXPECT_EQ(Comparable(shown.toImage()),
                  Comparable(ExpectedFile(tarvex::FlagBitmapId(row), ratio)));
        ++flags;
    }
    EXPECT_EQ(flags, 13);
}

TEST_F(ScaledWindowTest, LogoIsPaintedFromTheFileForTheScreensPixelRatio) {
    auto& window = Open(true);
    const qreal ratio = window.devicePixelRatioF();
    QImage logo = ExpectedFile(tarvex::kIdLogoBitmap, ratio).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(logo.isNull());
    logo.setDevicePixelRatio(1.0);
    EXPECT_EQ(logo.size(), QSize(61, 31) * ratio);

    const QImage shot = Comparable(window.grab().toImage());
    const QPoint origin = window.LogoFrame().topLeft() * ratio;
    const QColor face = window.palette().color(QPalette::Button);
    int coin = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb drawn = logo.pixel(x, y);
            const QRgb seen = shot.pixel(origin + QPoint(x, y));
            if (qAlpha(drawn) == 0) {
                // The transparent background around the coin shows the face colour.
                EXPECT_EQ(seen, face.rgb()) << x << "," << y;
            } else {
                EXPECT_EQ(seen, drawn | 0xFF000000u) << x << "," << y;
                ++coin;
            }
        }
    }
    EXPECT_GT(coin, logo.width() * logo.height() / 4);
    EXPECT_EQ(shot.pixel(origin), face.rgb());
}

}  // namespace

namespace {

// A picture is read once for its scale and kept in the form the screen
// draws: the logo, painted with every paint of the window, is not read
// (decoded, converted) again each time.
TEST(PictureKeeping, EachPictureIsReadOnceAndKeptAsTheScreenDrawsIt) {
    struct Case {
        const char* name;
        int id;
        QImage::Format form;
    };
    const Case cases[] = {
        {"logo", tarvex::kIdLogoBitmap, QImage::Format_ARGB32_Premultiplied},
        {"a flag", tarvex::FlagBitmapId(1), QImage::Format_RGB32},
    };
    for (const Case& c : cases) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(ratio));
            const QImage first = tarvex::LoadBitmapImage(c.id, ratio);
            const QImage again = tarvex::LoadBitmapImage(c.id, ratio);
            ASSERT_FALSE(first.isNull());
            EXPECT_EQ(first.format(), c.form);
            EXPECT_EQ(first.devicePixelRatio(), ratio);
            EXPECT_EQ(first.constBits(), again.constBits()) << "read a second time";
            EXPECT_EQ(Comparable(first), Comparable(ExpectedFile(c.id, ratio)));
        }
    }
}

}  // namespace
