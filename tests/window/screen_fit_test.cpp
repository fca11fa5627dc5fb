// Where a restored window goes when no screen shows it any more.

#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/screen_fit.h"

namespace {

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

}  // namespace
