// Start-up inside the test process: InitInstance with its settings location
// and main window, the private runtime folder, and what a raise request does
// to the window it finds.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/shell/private_runtime_dir.h"
#include "app/shell/tarvex_app.h"
#include "app/shell/window_raise.h"

namespace {

mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

class EnvironmentScope {
  public:
    EnvironmentScope(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentScope() {
        if (m_had) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }

  private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(InitInstanceTest, RunsTheConverterAsMainWindowWithTheSettingsInPlaceAndFreesTheLock) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    EnvironmentScope config("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
    EnvironmentScope runtime("XDG_RUNTIME_DIR", QFile::encodeName(root.path()));
    const QString lockPath = root.filePath("tarvex/TarvexMutex");
    const QString settingsPath = root.filePath(
        "config/Pellmor/" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
        ".conf");

    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* main = theApp.m_pMainWnd;
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->windowTitle(), "Tarvex");
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(QFile::exists(lockPath));
        EXPECT_EQ(QCoreApplication::organizationName(), "Pellmor");
        seen = true;
        QTest::keyClick(main, Qt::Key_Escape);
    });
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_TRUE(seen);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    // The set-up read and stored its settings in the place given before it;
    // they are on disk by the time the program ends.
    EXPECT_TRUE(QFile::exists(settingsPath));
    EXPECT_FALSE(QFile::exists(lockPath)) << "the lock is released when the window has ended";

    // A later start runs as the first copy again.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(theApp.m_pMainWnd, nullptr);
        QTest::keyClick(theApp.m_pMainWnd, Qt::Key_Escape);
    });
    EXPECT_FALSE(theApp.InitInstance());
}

struct RuntimeCase {
    const char* what;
    std::function<void(const QString& base)> prepare;
    bool usable;
};

class PrivateRuntimeDirTest : public ::testing::TestWithParam<RuntimeCase> {};

TEST_P(PrivateRuntimeDirTest, GivesAFolderOnlyThisUserCanEnterOrNone) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    GetParam().prepare(base.path());
    EnvironmentScope runtime("XDG_RUNTIME_DIR", QFile::encodeName(base.path()));
    const QString dir = tarvex::PrivateRuntimeDir();
    if (!GetParam().usable) {
        EXPECT_TRUE(dir.isEmpty()) << GetParam().what;
        return;
    }
    EXPECT_EQ(dir, base.filePath("tarvex")) << GetParam().what;
    const mode_t mode = ModeOf(dir);
    EXPECT_TRUE(S_ISDIR(mode)) << GetParam().what;
    EXPECT_EQ(mode & 07777, 0700u) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateRuntimeDirTest,
    ::testing::Values(RuntimeCase{"absent, made", [](const QString&) {}, true},
                      RuntimeCase{"ours but open to all, narrowed",
                                  [](const QString& base) {
                                      QDir(base).mkdir("tarvex");
                                      ::chmod(QFile::encodeName(base + "/tarvex").constData(),
                                              0777);
                                  },
                                  true},
                      RuntimeCase{"a link to another folder, refused",
                                  [](const QString& base) {
                                      QDir(base).mkdir("elsewhere");
                                      QFile::link(base + "/elsewhere", base + "/tarvex");
                                  },
                                  false},
                      RuntimeCase{"a plain file, refused",
                                  [](const QString& base) {
                                      QFile file(base + "/tarvex");
                                      file.open(QIODevice::WriteOnly);
                                  },
                                  false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PrivateRuntimeDirTest, WithoutARuntimeFolderTheUsersOwnTmpFolderServes) {
    EnvironmentScope runtime("XDG_RUNTIME_DIR", "relative/path");
    const QString dir = tarvex::PrivateRuntimeDir();
    EXPECT_EQ(dir, QStringLiteral("/tmp/tarvex-%1").arg(::getuid()));
    EXPECT_EQ(ModeOf(dir) & 07777, 0700u);
}

class BringWindowForwardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_log = std::make_unique<EnvironmentScope>("TARVEX_TEST_LOG",
                                                   QFile::encodeName(m_dir.filePath("log")));
    }
    QByteArray Log() const {
        QFile file(m_dir.filePath("log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<EnvironmentScope> m_log;
};

TEST_F(BringWindowForwardTest, FindsOnlyAShownWindowWithExactlyThatTitle) {
    QDialog other;
    other.setWindowTitle("Tarvex ");
    other.show();
    QDialog hidden;
    hidden.setWindowTitle("Tarvex");
    EXPECT_FALSE(tarvex::BringWindowForward("Tarvex"));
    EXPECT_TRUE(Log().isEmpty());

    QDialog window;
    window.setWindowTitle("Tarvex");
    window.show();
    EXPECT_TRUE(tarvex::BringWindowForward("Tarvex"));
    EXPECT_EQ(Log(), "raised\n");
}

TEST_F(BringWindowForwardTest, AMinimisedWindowStaysMinimised) {
    QDialog window;
    window.setWindowTitle("Tarvex");
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    EXPECT_TRUE(tarvex::BringWindowForward("Tarvex"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isMinimized());
    EXPECT_EQ(Log(), "minimised\n");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
