// Start-up inside the test process: the application's run with its settings
// location and main window, the private runtime folder, and what a raise request does
// to the window it finds.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/application.h"
#include "app/shell/private_runtime_dir.h"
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

TEST(ApplicationTest, RunsTheConverterAsMainWindowWithTheSettingsInPlaceAndFreesTheLock) {
    tarvex::Application application;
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
        QWidget* main = application.MainWindow();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->windowTitle(), "Tarvex");
        EXPECT_TRUE(main->isVisible());
        EXPECT_TRUE(QFile::exists(lockPath));
        EXPECT_EQ(QCoreApplication::organizationName(), "Pellmor");
        seen = true;
        QTest::keyClick(main, Qt::Key_Escape);
    });
    application.Run();
    EXPECT_TRUE(seen);
    EXPECT_EQ(application.MainWindow(), nullptr);
    // The set-up read and stored its settings in the place given before it;
    // they are on disk by the time the program ends.
    EXPECT_TRUE(QFile::exists(settingsPath));
    EXPECT_FALSE(QFile::exists(lockPath)) << "the lock is released when the window has ended";

    // A later start runs as the first copy again.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(application.MainWindow(), nullptr);
        QTest::keyClick(application.MainWindow(), Qt::Key_Escape);
    });
    application.Run();
}

// Where the private folder ends up: in the runtime folder, in the state
// folder when the runtime folder's entry cannot be had, or nowhere.
enum class Where { Runtime, State, None };

struct RuntimeCase {
    const char* name;
    // Prepares the hostile set-up under `base`; returns the value for
    // XDG_RUNTIME_DIR, or the empty string when the case cannot be set up
    // here. The state folder is always <base>/state.
    std::function<QString(const QString& base)> prepare;
    Where where;
};

void MakeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// A runtime folder nothing can be made in. Root passes over modes, so for
// root it is one of the kernel's folders that take no new entries.
QString ReadOnlyRuntimeFolder(const QString& base) {
    const QString folder = base + "/read-only";
    QDir(base).mkdir("read-only");
    ::chmod(QFile::encodeName(folder).constData(), 0500);
    if (QDir(folder).mkdir("probe")) {
        QDir(folder).rmdir("probe");
        return QStringLiteral("/sys");
    }
    return folder;
}

// The runtime folder's entry is a plain file: taken, as a shared /tmp allows.
QString TakenRuntimeEntry(const QString& base) {
    MakeFile(base + "/tarvex");
    return base;
}

class PrivateRuntimeDirTest : public ::testing::TestWithParam<RuntimeCase> {};

TEST_P(PrivateRuntimeDirTest, GivesAFolderOnlyThisUserCanEnterOrNone) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString runtimeBase = GetParam().prepare(base.path());
    if (runtimeBase.isEmpty()) {
        GTEST_SKIP() << "this set-up needs root";
    }
    EnvironmentScope runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtimeBase));
    EnvironmentScope state("XDG_STATE_HOME", QFile::encodeName(base.filePath("state")));
    const QString dir = tarvex::PrivateRuntimeDir();
    switch (GetParam().where) {
        case Where::None:
            EXPECT_TRUE(dir.isEmpty()) << dir.toStdString();
            return;
        case Where::Runtime:
            EXPECT_EQ(dir, QDir(runtimeBase).filePath("tarvex"));
            break;
        case Where::State:
            EXPECT_EQ(dir, base.filePath("state/tarvex"));
            break;
    }
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(dir).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    // Nothing hostile was changed on the way: the link's target keeps its mode.
    if (QFileInfo::exists(base.filePath("elsewhere"))) {
        EXPECT_EQ(ModeOf(base.filePath("elsewhere")) & 07777, 0755u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateRuntimeDirTest,
    ::testing::Values(
        RuntimeCase{"AbsentSoMade", [](const QString& base) { return base; }, Where::Runtime},
        RuntimeCase{"OursButOpenToAllSoNarrowed",
                    [](const QString& base) {
                        QDir(base).mkdir("tarvex");
                        ::chmod(QFile::encodeName(base + "/tarvex").constData(), 0777);
                        return base;
                    },
                    Where::Runtime},
        RuntimeCase{"ALinkToAnotherFolderSoTheStateFolder",
                    [](const QString& base) {
                        QDir(base).mkdir("elsewhere");
                        ::chmod(QFile::encodeName(base + "/elsewhere").constData(), 0755);
                        QFile::link(base + "/elsewhere", base + "/tarvex");
                        return base;
                    },
                    Where::State},
        RuntimeCase{"APlainFileSoTheStateFolder", TakenRuntimeEntry, Where::State},
        RuntimeCase{"AnotherUsersFolderSoTheStateFolder",
                    [](const QString& base) {
                        QDir(base).mkdir("tarvex");
                        const QByteArray path = QFile::encodeName(base + "/tarvex");
                        // Only root can hand a folder to another user.
                        return ::chown(path.constData(), 65534, 65534) == 0 ? base : QString();
                    },
                    Where::State},
        RuntimeCase{"AReadOnlyRuntimeFolderSoTheStateFolder", ReadOnlyRuntimeFolder, Where::State},
        RuntimeCase{"TakenAndTheStateEntryALinkSoNone",
                    [](const QString& base) {
                        QDir(base).mkpath("state");
                        QDir(base).mkdir("elsewhere");
                        ::chmod(QFile::encodeName(base + "/elsewhere").constData(), 0755);
                        QFile::link(base + "/elsewhere", base + "/state/tarvex");
                        return TakenRuntimeEntry(base);
                    },
                    Where::None},
        RuntimeCase{"TakenAndTheStateFolderAPlainFileSoNone",
                    [](const QString& base) {
                        MakeFile(base + "/state");
                        return TakenRuntimeEntry(base);
                    },
                    Where::None}),
    [](const auto& info) { return std::string(info.param.name); });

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
    std::vector<QWidget*> alerted;
    EXPECT_TRUE(
        tarvex::BringWindowForward("Tarvex", {}, [&](QWidget& w) { alerted.push_back(&w); }));
    EXPECT_EQ(Log(), "raised\n");
    // A window brought forward needs no flashing taskbar entry.
    EXPECT_TRUE(alerted.empty());
}

// Minimised, the window stays so, as the user left it, and demands attention.
TEST_F(BringWindowForwardTest, AMinimisedWindowStaysMinimisedAndDemandsAttention) {
    QDialog other;
    other.setWindowTitle("Other");
    other.showMinimized();
    QDialog window;
    window.setWindowTitle("Tarvex");
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    std::vector<QWidget*> alerted;
    EXPECT_TRUE(
        tarvex::BringWindowForward("Tarvex", {}, [&](QWidget& w) { alerted.push_back(&w); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isMinimized());
    EXPECT_EQ(Log(), "minimised\n");
    EXPECT_EQ(alerted, std::vector<QWidget*>{&window});
}

// SIGTERM inside the program: whatever nested loop runs (here the About box
// over the window), the window ends as its close box ends it, and a window
// that is minimised stores no placement, as the close box does.
class PoliteEndInProcessTest : public ::testing::TestWithParam<bool> {};

TEST_P(PoliteEndInProcessTest, SigtermEndsTheAboutBoxAndTheWindowAsTheCloseBoxDoes) {
    const bool minimised = GetParam();
    tarvex::Application application;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    EnvironmentScope config("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
    EnvironmentScope runtime("XDG_RUNTIME_DIR", QFile::encodeName(root.path()));
    const QString settingsPath = root.filePath(
        "config/Pellmor/" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
        ".conf");

    bool aboutBoxSeen = false;
    QTimer::singleShot(0, [&] {
        QWidget* main = application.MainWindow();
        ASSERT_NE(main, nullptr);
        if (minimised) {
            main->setWindowState(Qt::WindowMinimized);
        }
        QTimer::singleShot(100, [&] {
            aboutBoxSeen = QApplication::activeModalWidget() != main;
            ::kill(::getpid(), SIGTERM);
        });
        // F1 opens the About box in its own loop; it returns when the box ends.
        QTest::keyClick(main, Qt::Key_F1);
    });
    application.Run();
    EXPECT_TRUE(aboutBoxSeen);
    EXPECT_EQ(application.MainWindow(), nullptr);
    EXPECT_FALSE(QFile::exists(root.filePath("tarvex/TarvexMutex")));
    const QVariant stored =
        QSettings(settingsPath, QSettings::IniFormat).value("Einstellungen/WindowPosition1");
    EXPECT_EQ(stored.isValid(), !minimised);
}

INSTANTIATE_TEST_SUITE_P(Window, PoliteEndInProcessTest, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "Minimised" : "Shown");
                         });

}  // namespace
