// Which launcher token a second copy passes on, and the launch time an X11
// startup id lends to the raise.

#include "app/shell/launcher_token.h"

#include <gtest/gtest.h>

#include "tests/test_name.h"

namespace {

struct PlatformCase {
    const char* name;
    const char* platform;
    QByteArray expected;
};

class LauncherTokenTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(LauncherTokenTest, EachPlatformPassesItsOwnKind) {
    EXPECT_EQ(tarvex::LauncherTokenFor(QString::fromLatin1(GetParam().platform), "wl-token",
                                       "x-id_TIME5"),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, LauncherTokenTest,
    ::testing::Values(PlatformCase{"wayland", "wayland", "wl-token"},
                      PlatformCase{"wayland with EGL", "wayland-egl", "wl-token"},
                      PlatformCase{"x11", "xcb", "x-id_TIME5"},
                      PlatformCase{"offscreen", "offscreen", ""}, PlatformCase{"vnc", "vnc", ""}),
    [](const auto& info) { return TestNameOf(info.param.name); });

TEST(StartupTimeTest, IsTheNumberAfterTheLastTimeMark) {
    struct Case {
        QByteArray id;
        std::optional<quint32> time;
    };
    const Case cases[] = {
        {"launcher-42-host-tarvex-0_TIME1234", 1234u},
        {"a_TIME9_TIME77", 77u},
        {"_TIME0", 0u},
        {"x_TIME4294967295", 4294967295u},
        {"x_TIME4294967296", std::nullopt},
        {"x_TIME99999999999", std::nullopt},
        {"x_TIME", std::nullopt},
        {"x_TIME12a", std::nullopt},
        {"x_TIME-5", std::nullopt},
        {"no time here", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tarvex::StartupTimeOf(c.id), c.time) << c.id.constData();
    }
}

}  // namespace
