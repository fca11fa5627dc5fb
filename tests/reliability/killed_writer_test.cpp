// The recalculation stores "Betrag" and then "ID" at every keystroke, and the
// places arrows store "Kommastellen". The store writes behind: a process
// killed at any instant may lose the changes of the last moments, but no
// more than the write-behind delay's worth, and it leaves a file that parses
// and holds a state the settings once had, in the order they were written:
// never a newer "Betrag" with an "ID" that never went with it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include "tests/support/fresh_settings.h"
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/settings_store.h"
#include "app/platform/settings_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

long long NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

// Each "Betrag" carries its number at both ends, the time it was written
// (the monotonic clock, shared by parent and child) and a run of filler
// whose length depends on the number, so a torn or mixed text cannot pass.
std::string AmountText(long n, long long micros) {
    return std::to_string(n) + "@" + std::to_string(micros) + "+" +
           std::string(static_cast<std::size_t>(40 + n % 50), '0') + "*" + std::to_string(n);
}

int PlacesOf(long n) { return static_cast<int>(n % 10); }
int IdOf(long n) { return static_cast<int>(1000 + n % 13); }

// One keystroke after another, as the window stores them, a few thousand a second.
// Tells the parent on `readyFd` once the store is made, so that its clock of
// kill instants starts with the typing, not with the program's start.
[[noreturn]] void StoreKeystrokesForever(const QString& path, long first, int readyFd) {
    tarvex::SettingsStore store(path);
    const char ready = 'r';
    if (::write(readyFd, &ready, 1) != 1) ::_exit(3);
    ::close(readyFd);
    for (long n = first;; ++n) {
        store.WriteNumber(tarvex::kSection, tarvex::kEntryPlaces, PlacesOf(n));
        store.WriteText(tarvex::kSection, tarvex::kEntryAmount, AmountText(n, NowMicros()).c_str());
        store.WriteNumber(tarvex::kSection, tarvex::kEntryId, IdOf(n));
        ::usleep(200);
    }
}

struct FileState {
    long n = 0;
    long long micros = 0;
    int places = 0;
    int id = 0;
};

// Reads the file as the next start would; fails the test when it does not
// parse or its "Betrag" is not whole.
::testing::AssertionResult ReadState(const QString& path, FileState* state) {
    const FreshSettings file(path);
    if (file.status() != QSettings::NoError) return ::testing::AssertionFailure() << "no parse";
    const std::string amount =
        file.value(QStringLiteral("Einstellungen/Betrag")).toString().toStdString();
    const std::size_t at = amount.find('@');
    const std::size_t plus = amount.find('+');
    if (at == std::string::npos || plus == std::string::npos) {
        return ::testing::AssertionFailure() << "Betrag '" << amount << "'";
    }
    state->n = std::stol(amount.substr(0, at));
    state->micros = std::stoll(amount.substr(at + 1, plus - at - 1));
    if (amount != AmountText(state->n, state->micros)) {
        return ::testing::AssertionFailure() << "torn Betrag '" << amount << "'";
    }
    bool placesOk = false;
    bool idOk = false;
    state->places = file.value(QStringLiteral("Einstellungen/Kommastellen")).toInt(&placesOk);
    state->id = file.value(QStringLiteral("Einstellungen/ID")).toInt(&idOk);
    if (!placesOk || !idOk) return ::testing::AssertionFailure() << "Kommastellen or ID missing";
    return ::testing::AssertionSuccess();
}

// Whether the file's state is one the child's settings passed through. The
// child started from `before` and wrote, for n = first, first + 1, ...:
// Kommastellen(n), Betrag(n), ID(n). With Betrag(n) in the file, the state
// was taken after Betrag(n) and before Betrag(n + 1).
bool OnceCurrent(const FileState& s, const FileState& before, long first) {
    if (s.n == before.n) {
        // Nothing of this round but perhaps its first Kommastellen.
        return s.id == before.id && (s.places == before.places || s.places == PlacesOf(first));
    }
    if (s.n < first) return false;
    const int idBefore = s.n == first ? before.id : IdOf(s.n - 1);
    return (s.places == PlacesOf(s.n) && (s.id == idBefore || s.id == IdOf(s.n))) ||
           (s.places == PlacesOf(s.n + 1) && s.id == IdOf(s.n));
}

// Waits, for ten seconds at the most, until the file holds a "Betrag" the
// writer started at `first` wrote.
void WaitForWrite(const QString& path, long first) {
    for (int waited = 0; waited < 10000; ++waited) {
        FileState state;
        if (ReadState(path, &state) && state.n >= first) return;
        ::usleep(1000);
    }
}

// The writer's file and first number, for the writer's program.
constexpr char kWriterJob[] = "TARVEX_TEST_KEYSTROKE_WRITER";
// Where the writer's program says it is ready.
constexpr int kReadyFd = 3;

// The writer is this test program started anew with only the writer's test
// below: a fork of this process, which has Qt's and the store's threads,
// could inherit a lock one of them held at that instant and never write.
// Returns once the writer's store is made; -1 when it could not start.
pid_t StartWriter(const QString& path, long first) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return -1;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // The writer runs its one test whatever shard this run is.
        if (text.starts_with("GTEST_") || text.starts_with(kWriterJob)) continue;
        environment.emplace_back(text);
    }
    environment.push_back(std::string(kWriterJob) + "=" + std::to_string(first) + ":" +
                          path.toStdString());
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=KilledWriterProgram.DISABLED_TypesUntilKilled";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], kReadyFd);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    char byte = 0;
    const bool up = spawned == 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (spawned != 0) return -1;
    if (!up) {
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

class KilledWriter : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = tarvex::SettingsStore::FilePathFor(dir.path(), QStringLiteral("tarvex"));
        // A completed first write: from here on the file must always hold a value.
        tarvex::SettingsStore store(path);
        store.WriteNumber(tarvex::kSection, tarvex::kEntryPlaces, PlacesOf(0));
        store.WriteText(tarvex::kSection, tarvex::kEntryAmount, AmountText(0, NowMicros()).c_str());
        store.WriteNumber(tarvex::kSection, tarvex::kEntryId, IdOf(0));
        ASSERT_TRUE(store.FlushNow());
        ASSERT_TRUE(ReadState(path, &last));
    }

    QTemporaryDir dir;
    QString path;
    FileState last;
};

// Kills at random instants, from before the first write behind to well
// after several: the file is whole, once current, and never goes back.
TEST_F(KilledWriter, FileHoldsAStateOnceCurrentInWriteOrder) {
    constexpr int kRounds = 60;
    std::mt19937 random(1103);
    std::uniform_int_distribution<int> delayMicros(
        0, static_cast<int>(3 * std::chrono::microseconds(tarvex::kWriteBehindDelay).count()));
    int changed = 0;
    for (int round = 0; round < kRounds; ++round) {
        const long first = last.n + 1;
        const pid_t child = StartWriter(path, first);
        ASSERT_GE(child, 0);
        // Every fourth kill waits for a write behind to have landed first, so
        // that kills after writes are tested however slow the machine is.
        if (round % 4 == 0) WaitForWrite(path, first);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        Kill(child);

        FileState now;
        ASSERT_TRUE(ReadState(path, &now)) << "round " << round;
        EXPECT_TRUE(OnceCurrent(now, last, first))
            << "round " << round << ": n " << now.n << " places " << now.places << " id " << now.id
            << "; before: n " << last.n << " places " << last.places << " id " << last.id;
        if (now.n != last.n) ++changed;
        last = now;
    }
    // The kills did land after writes, not only before the first.
    EXPECT_GT(changed, kRounds / 4);
}

// A writer that has been typing for a while and is killed loses at most the
// last moments: what the file holds was current a short time before the
// kill. The bound is the delay plus a generous allowance for a slow disk; it
// keeps a store that writes only at the end from passing.
TEST_F(KilledWriter, LossIsBoundedByTheDelay) {
    constexpr auto kAllowance = std::chrono::milliseconds(1500);
    constexpr auto kTyping = std::chrono::milliseconds(2500);
    for (int round = 0; round < 2; ++round) {
        const long first = last.n + 1;
        const pid_t child = StartWriter(path, first);
        ASSERT_GE(child, 0);
        // The typing starts once the writer is up: a loaded machine (a
        // sanitized build beside other tests) may take seconds to start it.
        WaitForWrite(path, first);
        ::usleep(static_cast<useconds_t>(std::chrono::microseconds(kTyping).count()));
        const long long killedAt = NowMicros();
        Kill(child);

        FileState now;
        ASSERT_TRUE(ReadState(path, &now));
        EXPECT_GE(now.n, first);
        const auto age = std::chrono::microseconds(killedAt - now.micros);
        EXPECT_LE(age, tarvex::kWriteBehindDelay + kAllowance)
            << "the file held a state " << age.count() << " us old";
        last = now;
    }
}

// The writer's program: run only when a test above starts it, with its job
// in the environment; it types until it is killed.
TEST(KilledWriterProgram, DISABLED_TypesUntilKilled) {
    const char* job = std::getenv(kWriterJob);
    if (job == nullptr) GTEST_SKIP() << "started only by the killed-writer tests";
    const std::string_view text(job);
    const std::size_t colon = text.find(':');
    ASSERT_NE(colon, std::string_view::npos);
    const long first = std::stol(std::string(text.substr(0, colon)));
    StoreKeystrokesForever(QString::fromUtf8(text.substr(colon + 1)), first, kReadyFd);
}

}  // namespace
