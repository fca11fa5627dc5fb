// The recalculation stores "Betrag" and then "ID" at every keystroke. A
// process killed at any instant while doing so must leave a settings file
// that parses and holds a whole older or newer value: never empty once the
// first write has finished, never a mixture of two writes.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "app/platform/settings_store.h"

namespace {

constexpr int kRounds = 200;

// Each write carries its number at both ends and a run of filler whose
// length depends on the number, so a torn or mixed text cannot pass.
std::string AmountText(long n) {
    return std::to_string(n) + "+" + std::string(static_cast<std::size_t>(40 + n % 50), '0') + "*" +
           std::to_string(n);
}

[[noreturn]] void StoreKeystrokesForever(const QString& path, long first) {
    tarvex::SettingsStore store(path);
    for (long n = first;; ++n) {
        store.WriteProfileString(tarvex::kSection, tarvex::kEntryAmount, AmountText(n).c_str());
        store.WriteProfileInt(tarvex::kSection, tarvex::kEntryId, static_cast<int>(1000 + n % 13));
    }
}

TEST(KilledWriter, SettingsFileStaysWholeAcross200Kills) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = tarvex::SettingsStore::FilePathFor(dir.path(), QStringLiteral("tarvex"));
    {
        // A completed first write: from here on the file must always hold a value.
        tarvex::SettingsStore store(path);
        ASSERT_TRUE(store.WriteProfileString(tarvex::kSection, tarvex::kEntryAmount,
                                             AmountText(0).c_str()));
        ASSERT_TRUE(store.WriteProfileInt(tarvex::kSection, tarvex::kEntryId, 1000));
    }

    std::mt19937 random(1103);
    std::uniform_int_distribution<int> delayMicros(0, 40000);
    long lastSeen = 0;
    int lastId = 1000;
    for (int round = 0; round < kRounds; ++round) {
        const long first = lastSeen + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) StoreKeystrokesForever(path, first);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        QSettings file(path, QSettings::IniFormat);
        ASSERT_EQ(file.status(), QSettings::NoError) << "round " << round;
        const std::string amount =
            file.value(QStringLiteral("Einstellungen/Betrag")).toString().toStdString();
        ASSERT_FALSE(amount.empty()) << "round " << round;
        const long n = std::stol(amount.substr(0, amount.find('+')));
        ASSERT_EQ(amount, AmountText(n)) << "round " << round;
        // Never older than what an earlier round already found on disk.
        ASSERT_GE(n, lastSeen) << "round " << round;
        bool ok = false;
        const int id = file.value(QStringLiteral("Einstellungen/ID")).toInt(&ok);
        ASSERT_TRUE(ok) << "round " << round;
        // "ID" follows "Betrag": it is still what the file held before this
        // round, or this round wrote the ID of the amount found or of the one
        // just before it.
        const bool unchanged = id == lastId;
        const bool ofThisAmount = n >= first && id == 1000 + n % 13;
        const bool ofThePrevious = n - 1 >= first && id == 1000 + (n - 1) % 13;
        EXPECT_TRUE(unchanged || ofThisAmount || ofThePrevious)
            << "round " << round << " id " << id << " n " << n << " last id " << lastId;
        lastId = id;
        lastSeen = n;
    }
}

}  // namespace
