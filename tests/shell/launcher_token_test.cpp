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

// A startup time is lent only when it is not after the X server's time now;
// "after" as X counts it, modulo 2^32 milliseconds.
TEST(StartupTimeTest, IsLentOnlyWhenNotAfterTheServersTime) {
    constexpr quint32 kElevenDays = 11u * 24 * 60 * 60 * 1000;
    constexpr quint32 kHalf = 1u << 31;
    struct Case {
        const char* name;
        QByteArray id;
        quint32 serverTime;
        std::optional<quint32> lent;
    };
    const Case cases[] = {
        {"a second ago", "x_TIME9000", 10000, 9000u},
        {"the server's time itself", "x_TIME10000", 10000, 10000u},
        {"a millisecond ahead", "x_TIME10001", 10000, std::nullopt},
        {"eleven days ahead", "x_TIME" + QByteArray::number(10000 + kElevenDays), 10000,
         std::nullopt},
        {"just before the wrap-around, the server just after it", "x_TIME4294967290", 5,
         4294967290u},
        {"just after the wrap-around, the server just before it", "x_TIME5", 4294967290u,
         std::nullopt},
        {"almost half the range ahead", "x_TIME" + QByteArray::number(kHalf - 1), 0, std::nullopt},
        {"half the range ahead counts as behind", "x_TIME" + QByteArray::number(kHalf), 0, kHalf},
        {"no time", "an id without a time", 10000, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tarvex::UsableStartupTime(c.id, c.serverTime), c.lent) << c.name;
    }
}

}  // namespace
