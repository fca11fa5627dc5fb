// Settings files as users and other programs leave them: a hand edit, a
// file of another user, a temporary folder that takes nothing, copies a
// killed write left behind. In every case the values that can be read are
// read, and every later change reaches the file; nothing of the user's is
// lost (what the program will not change in place is kept as a dated
// backup beside it).
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <optional>

#include "app/platform/settings_store.h"
#include "app/platform/stale_settings_copies.h"

namespace tarvex {
namespace {

QByteArray SettingsBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool PutSettingsBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList BackupsOf(const QString& path) {
    const QFileInfo info(path);
    return info.absoluteDir().entryList({info.fileName() + QStringLiteral(".*.bak")}, QDir::Files);
}

// Sets a file's or folder's time `seconds` into the past.
void AgeBy(const QString& path, int seconds) {
    const timeval now{::time(nullptr) - seconds, 0};
    const timeval times[2] = {now, now};
    ASSERT_EQ(::lutimes(QFile::encodeName(path).constData(), times), 0);
}

class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
        : m_name(name), m_saved(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                               : std::nullopt) {
        Set(value);
    }
    ~ScopedEnvironment() { Set(m_saved); }

  private:
    void Set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(m_name, *value);
        } else {
            qunsetenv(m_name);
        }
    }
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

const QByteArray kHandStored = "[Einstellungen]\nKommastellen=3\nID=1003\n";

struct HandEditCase {
    const char* name;
    QByteArray text;
    bool keptAside;       // the original goes to a backup and the file is written anew
    const char* survivor;  // a line of the edit that stays in the file, if any
};

const HandEditCase kHandEditCases[] = {
    {"hash_note", "# prices of 2001\n" + kHandStored, false, "# prices of 2001"},
    {"semicolon_note", kHandStored + "; last checked\n", false, "; last checked"},
    {"byte_order_mark", "\xEF\xBB\xBF" + kHandStored, false, nullptr},
    {"line_without_equals", kHandStored + "Waehrungen\n", true, nullptr},
    {"unclosed_section", kHandStored + "[Notizen\nText=1\n", true, nullptr},
    {"binary_junk", kHandStored + QByteArray("\x00\x01\x02\xFF junk\n", 11), true, nullptr},
};

class HandEditedSettings : public ::testing::TestWithParam<HandEditCase> {};

// The values are read, a change reaches the file, and the next start reads
// both the change and the values it did not touch.
TEST_P(HandEditedSettings, ValuesAreReadAndChangesSaved) {
    const HandEditCase& edit = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = SettingsStore::FilePathFor(dir.path(), QStringLiteral("tarvex"));
    ASSERT_TRUE(PutSettingsBytes(path, edit.text));
    {
        SettingsStore store(path);
        EXPECT_EQ(store.ReadNumber(kSection, kEntryPlaces, 2), 3u);
        EXPECT_TRUE(store.WriteNumber(kSection, kEntryPlaces, 5));
        EXPECT_TRUE(store.FlushNow());
    }
    const QByteArray written = SettingsBytes(path);
    EXPECT_TRUE(written.contains("Kommastellen=5\n")) << written.constData();
    if (edit.survivor != nullptr) {
        EXPECT_TRUE(written.contains(edit.survivor)) << written.constData();
    }

    const QStringList backups = BackupsOf(path);
    if (edit.keptAside) {
        ASSERT_EQ(backups.size(), 1);
        EXPECT_EQ(SettingsBytes(QFileInfo(path).absoluteDir().filePath(backups[0])), edit.text);
    } else {
        EXPECT_TRUE(backups.isEmpty()) << backups.join(QLatin1Char(' ')).toStdString();
    }

    SettingsStore next(path);
    EXPECT_EQ(next.ReadNumber(kSection, kEntryPlaces, 2), 5u);
    EXPECT_EQ(next.ReadNumber(kSection, kEntryId, 1000), 1003u);
    // Written anew once: the next change finds a file of its own and keeps no more backups.
    EXPECT_TRUE(next.WriteNumber(kSection, kEntryPlaces, 6));
    EXPECT_TRUE(next.FlushNow());
    EXPECT_EQ(BackupsOf(path).size(), backups.size());
}

INSTANTIATE_TEST_SUITE_P(Edits, HandEditedSettings, ::testing::ValuesIn(kHandEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings never pass through a temporary folder: one that takes no
// files (full, read-only, missing) changes nothing.
TEST(SettingsWithoutATemporaryFolder, AreReadAndWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = SettingsStore::FilePathFor(dir.path(), QStringLiteral("tarvex"));
    ASSERT_TRUE(PutSettingsBytes(path, "[Einstellungen]\nWaehrungen=\"EUR,DEM,BGN\"\n"));
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    ASSERT_TRUE(PutSettingsBytes(blocker, "x"));
    const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(blocker + QStringLiteral("/tmp")));
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    {
        SettingsStore store(path);
        EXPECT_EQ(store.ReadText(kSection, kEntryCurrencies, ""), "EUR,DEM,BGN");
        EXPECT_TRUE(store.WriteText(kSection, kEntryAmount, "12"));
        EXPECT_TRUE(store.FlushNow());
    }
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_TRUE(SettingsBytes(path).contains("Betrag=12")) << SettingsBytes(path).constData();
}

// A value of someone else's is carried as its text: written back byte for
// byte through the program's own changes.
TEST(ForeignSettingsValues, AreCarriedAsTheyStand) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = SettingsStore::FilePathFor(dir.path(), QStringLiteral("tarvex"));
    const QByteArray picture = "Bild=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\nQImage" +
                               QByteArray(137 * 1024, 'Q') + ")\n";
    ASSERT_TRUE(PutSettingsBytes(path, "[Fremd]\n" + picture + "[Einstellungen]\nID=1002\n"));
    {
        SettingsStore store(path);
        EXPECT_EQ(store.ReadText("Fremd", "Bild", "none"), "none");
        EXPECT_TRUE(store.WriteNumber(kSection, kEntryId, 1004));
        EXPECT_TRUE(store.FlushNow());
    }
    EXPECT_EQ(SettingsBytes(path), "[Fremd]\n" + picture + "[Einstellungen]\nID=1004\n");
}

// A file of another user that the user may not read (as a run as root
// leaves it): the run starts from the defaults, and the first change keeps
// that file aside and gives the user a file of their own. Run as the user
// the test runs as, or as "nobody" when that is root.
TEST(UnreadableSettingsFile, IsKeptAsideAndReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = SettingsStore::FilePathFor(dir.path(), QStringLiteral("tarvex"));
    ASSERT_TRUE(PutSettingsBytes(path, "[Einstellungen]\nKommastellen=4\n"));
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chmod(name.constData(), 0600), 0);

    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(name.constData(), 0), 0);
        if (QFile(path).open(QIODevice::ReadOnly)) GTEST_SKIP() << "a mode of 0 does not keep reads out";
        SettingsStore store(path);
        EXPECT_EQ(store.ReadNumber(kSection, kEntryPlaces, 2), 2u);
        EXPECT_TRUE(store.WriteNumber(kSection, kEntryPlaces, 7));
        EXPECT_TRUE(store.FlushNow());
    } else {
        // The file stays root's; the folders become nobody's, who then runs
        // this same case's other half.
        const QString folder = QFileInfo(path).absolutePath();
        for (const QString& owned : {dir.path(), folder}) {
            ASSERT_EQ(::chown(QFile::encodeName(owned).constData(), 65534, 65534), 0);
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TARVEX_TEST_UNREADABLE_SETTINGS"), path);
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups"), QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                     QStringLiteral("--gtest_filter=UnreadableSettingsFile.AsAnotherUser")});
        if (!child.waitForStarted(5000)) GTEST_SKIP() << "setpriv is not here";
        ASSERT_TRUE(child.waitForFinished(20000));
        const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
        ASSERT_EQ(child.exitCode(), 0) << output.constData();
        ASSERT_TRUE(output.contains("[       OK ] UnreadableSettingsFile.AsAnotherUser"))
            << output.constData();
    }
    struct stat now {};
    ASSERT_EQ(::stat(name.constData(), &now), 0);
    EXPECT_EQ(now.st_uid, ::geteuid() == 0 ? 65534u : ::geteuid());
    EXPECT_TRUE(SettingsBytes(path).contains("Kommastellen=7")) << SettingsBytes(path).constData();
    const QStringList backups = BackupsOf(path);
    ASSERT_EQ(backups.size(), 1);
    const QString backup = QFileInfo(path).absoluteDir().filePath(backups[0]);
    if (::geteuid() != 0) ::chmod(QFile::encodeName(backup).constData(), 0600);
    EXPECT_EQ(SettingsBytes(backup), "[Einstellungen]\nKommastellen=4\n");
}

// The half of the case above that runs as "nobody", started by it.
TEST(UnreadableSettingsFile, AsAnotherUser) {
    const QString path = qEnvironmentVariable("TARVEX_TEST_UNREADABLE_SETTINGS");
    if (path.isEmpty()) GTEST_SKIP() << "started only by IsKeptAsideAndReplaced";
    SettingsStore store(path);
    EXPECT_EQ(store.ReadNumber(kSection, kEntryPlaces, 2), 2u);
    EXPECT_TRUE(store.WriteNumber(kSection, kEntryPlaces, 7));
    EXPECT_TRUE(store.FlushNow());
}

// What killed writes of this and earlier builds left: copies beside the
// file and scratch folders. Only the user's own, of the exact form, and
// older than a running write could be, are removed.
TEST(StaleSettingsCopies, AreRemovedAndNothingElse) {
    QTemporaryDir dir;
    QTemporaryDir temporary;
    ASSERT_TRUE(dir.isValid() && temporary.isValid());
    const ScopedEnvironment tmp("TMPDIR", QFile::encodeName(temporary.path()));
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", QFile::encodeName(temporary.path()));
    const QString path = SettingsStore::FilePathFor(dir.path(), QStringLiteral("tarvex"));
    ASSERT_TRUE(PutSettingsBytes(path, kHandStored));
    const QString folder = QFileInfo(path).absolutePath();

    struct Entry {
        QString path;
        bool folder;
        int age;
        bool removed;
    };
    const QString scratch = temporary.filePath(QStringLiteral("tarvex-a1B2c3"));
    const QString runtimeScratch = temporary.filePath(QStringLiteral("tarvex-settings-Zz9Yy8"));
    const QString busyScratch = temporary.filePath(QStringLiteral("tarvex-q1W2e3"));
    const Entry entries[] = {
        {path + QStringLiteral(".Ab12Cd"), false, 600, true},
        {path + QStringLiteral(".Xy34Zw"), false, 5, false},        // a write may be under way
        {path + QStringLiteral(".toolong1"), false, 600, false},    // not the form of a copy
        {path + QStringLiteral(".Ab12C"), false, 600, false},       // one short
        {path + QStringLiteral(".Ab1-Cd"), false, 600, false},      // not mkstemp's characters
        {path + QStringLiteral(".\u00c4b12Cd"), false, 600, false}, // a letter, but not ASCII
        {path + QStringLiteral(".20261201-101010.bak"), false, 600, false},
        {scratch + QStringLiteral("/settings.conf"), false, 600, true},
        {runtimeScratch + QStringLiteral("/settings.conf.lock"), false, 600, true},
        {busyScratch + QStringLiteral("/settings.conf"), false, 600, false},
        {busyScratch + QStringLiteral("/notes.txt"), false, 600, false},  // not only a copy
    };
    for (const Entry& entry : entries) ASSERT_TRUE(PutSettingsBytes(entry.path, "x"));
    for (const Entry& entry : entries) AgeBy(entry.path, entry.age);
    for (const QString& old : {scratch, runtimeScratch, busyScratch}) AgeBy(old, 600);

    EXPECT_EQ(RemoveStaleSettingsCopies(path), 3);
    for (const Entry& entry : entries) {
        EXPECT_EQ(QFileInfo::exists(entry.path), !entry.removed) << entry.path.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(scratch));
    EXPECT_FALSE(QFileInfo::exists(runtimeScratch));
    EXPECT_TRUE(QFileInfo::exists(busyScratch));
    EXPECT_TRUE(QFileInfo::exists(path));

    // Opening the store does it too, behind the caller.
    ASSERT_TRUE(PutSettingsBytes(path + QStringLiteral(".Qq77Rr"), "x"));
    AgeBy(path + QStringLiteral(".Qq77Rr"), 600);
    { SettingsStore store(path); }
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".Qq77Rr")));
    EXPECT_TRUE(QFileInfo::exists(folder));
}

}  // namespace
}  // namespace tarvex
