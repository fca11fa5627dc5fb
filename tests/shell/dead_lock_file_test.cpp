// The judgement on a lock file that QLockFile could not take: a live copy's
// lock (its flock held, or naming a process that runs on this machine since
// its last boot) stays; anything else goes. A fresh lock whose maker has not
// yet taken its flock is looked at again before it is judged.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "app/shell/dead_lock_file.h"

namespace tarvex {
namespace {

void WriteLock(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Moves the file's modification time back, as a lock left some time ago has it.
void Age(const QString& path, int seconds) {
    timeval times[2] = {};
    ::gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
}

QByteArray LockText(const QByteArray& host, const QByteArray& machine, const QByteArray& boot) {
    QByteArray text = QByteArray::number(::getpid()) + "\ntarvex\n" + host + "\n";
    if (!machine.isNull()) text += machine + "\n";
    if (!boot.isNull()) text += boot + "\n";
    return text;
}

struct LockTextCase {
    const char* name;
    QByteArray (*text)();
    bool live;
};

QByteArray Host() { return QSysInfo::machineHostName().toUtf8(); }

const LockTextCase kTexts[] = {
    {"ThisMachineThisBoot",
     [] { return LockText(Host(), QSysInfo::machineUniqueId(), QSysInfo::bootUniqueId()); }, true},
    {"OlderFormWithoutIds", [] { return LockText(Host(), QByteArray(), QByteArray()); }, true},
    // A shared or cloned home: the same host name, another machine.
    {"SameHostNameOtherMachine",
     [] { return LockText(Host(), "0123456789abcdef0123456789abcdef", QSysInfo::bootUniqueId()); },
     false},
    // Written before the last reboot: the process id now names another process.
    {"ThisMachineEarlierBoot",
     [] {
         return LockText(Host(), QSysInfo::machineUniqueId(),
                         "00000000-0000-0000-0000-000000000000");
     },
     false},
    {"OtherHost",
     [] { return LockText("elsewhere.example", QSysInfo::machineUniqueId(), QByteArray()); },
     false},
    {"ProcessIdOutOfRange", [] { return QByteArray("99999999999999\ntarvex\n\n"); }, false},
};

class LockTextJudged : public ::testing::TestWithParam<LockTextCase> {};

TEST_P(LockTextJudged, LiveOnlyWhenItNamesAProcessOfThisMachineAndBoot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TarvexMutex"));
    WriteLock(path, GetParam().text());
    Age(path, 60);
    EXPECT_EQ(ClearLockFileUnlessLive(path),
              GetParam().live ? LockFileVerdict::HeldByLiveCopy : LockFileVerdict::Cleared);
    EXPECT_EQ(QFile::exists(path), GetParam().live);
}

INSTANTIATE_TEST_SUITE_P(Texts, LockTextJudged, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy paused between creating its lock and taking the flock: the file is
// empty and free. The maker takes the flock a moment later, while the other
// copy looks again, and keeps its lock.
TEST(FreshLock, WhoseMakerTakesTheFlockLateStays) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TarvexMutex"));
    WriteLock(path, "");
    const int maker = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(maker, 0);
    std::atomic<bool> judged{false};
    std::atomic<bool> taken{false};
    // Resumes after the judge's first look, then tries for the flock until
    // it has it: whenever the judge is not holding it.
    std::thread resumes([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (!judged && ::flock(maker, LOCK_EX | LOCK_NB) != 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        taken = !judged;
    });
    const LockFileVerdict verdict = ClearLockFileUnlessLive(path);
    judged = true;
    resumes.join();
    ::close(maker);
    ASSERT_TRUE(taken) << "the maker never got its flock";
    EXPECT_EQ(verdict, LockFileVerdict::HeldByLiveCopy);
    EXPECT_TRUE(QFile::exists(path));
}

// The same empty, free file left long ago is a dead copy's: it goes.
TEST(FreshLock, AnOldEmptyFreeLockGoes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("TarvexMutex"));
    WriteLock(path, "");
    Age(path, 60);
    EXPECT_EQ(ClearLockFileUnlessLive(path), LockFileVerdict::Cleared);
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace tarvex
