// tarvex before it has a window: --help and --version answer without a
// display, and a start without any display ends in one line and status 1
// instead of Qt's abort, leaving no lock behind.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace {

struct StartCase {
    const char* name;
    QStringList args;
    const char* display;  // DISPLAY; nullptr: unset
    int status;
    const char* outStart;  // how stdout begins; "" for nothing at all
    const char* errStart;  // the one line on stderr; "" for none
};

const StartCase kStartCases[] = {
    {"HelpWithoutDisplay", {"--help"}, nullptr, 0, "usage: tarvex [--help | --version]\n", ""},
    {"VersionWithoutDisplay", {"--version"}, nullptr, 0, "tarvex " TARVEX_EXPECTED_VERSION "\n", ""},
    {"HelpAfterAnotherArgument", {"-style", "fusion", "-h"}, nullptr, 0, "usage: tarvex", ""},
    {"NoDisplayAtAll", {}, nullptr, 1, "", "tarvex: cannot open the window: no display"},
    // A display named but not there is no display either.
    {"ADisplayNobodyServes", {}, ":4711", 1, "", "tarvex: cannot open the window: no display"},
};

class StartWithoutWindow : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartWithoutWindow, AnswersInItsOwnWords) {
    const StartCase& c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        env.remove(QString::fromLatin1(name));
    }
    if (c.display != nullptr) env.insert("DISPLAY", c.display);
    // Whatever it did, it would do it here, not in the user's folders.
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_RUNTIME_DIR", home.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(TARVEX_PROGRAM, c.args);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.status);
    const std::string out = process.readAllStandardOutput().toStdString();
    const std::string err = process.readAllStandardError().toStdString();
    if (*c.outStart == '\0') {
        EXPECT_EQ(out, "");
    } else {
        EXPECT_EQ(out.rfind(c.outStart, 0), 0u) << out;
    }
    if (*c.errStart == '\0') {
        EXPECT_EQ(err, "");
    } else {
        EXPECT_EQ(err.rfind(c.errStart, 0), 0u) << err;
        // One line, nothing more.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    }
    // Whether it ended at once or for want of a display, no lock of a
    // copy of the program is left behind in the runtime folder.
    EXPECT_FALSE(QFileInfo::exists(home.filePath("tarvex/TarvexMutex")));
}

INSTANTIATE_TEST_SUITE_P(Starts, StartWithoutWindow, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
