#include "app/platform/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <limits>

#include "app/platform/oversized_settings.h"
#include "app/platform/settings_file_check.h"
#include "layer/cp1252.h"

namespace tarvex {
namespace {

constexpr const char* kOrganisation = "Pellmor";

// "section/entry", with the slashes QSettings would drop dropped here too,
// so a value reads back under the name it was written with.
QString KeyOf(const char* section, const char* entry) {
    const QString key =
        QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(entry);
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

QString ToUnicode(const char* text) {
    const std::u16string wide = Cp1252ToUtf16(text != nullptr ? text : "");
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

std::string FromUnicode(const QString& text) {
    return Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

// Flushes a folder's entries, so that a rename inside it survives a crash.
void SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Creates an empty file only the user may read, where nothing is yet; the
// replacement keeps the mode of the file it replaces. O_EXCL makes this
// touch nothing that exists, a link included.
void CreatePrivateFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace

SettingsStore::SettingsStore(const QString& filePath) : m_path(filePath) {
    m_usesFile = MoveAsideOversizedSettings(m_path) != OversizedSettings::kLeftInPlace &&
                 CheckSettingsFile(m_path) == SettingsFileUse::kReadAndWrite;
    if (m_usesFile) Load();
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::FilePathFor(const QString& configDir, const QString& programPath) {
    const QString baseName = QFileInfo(programPath).completeBaseName();
    return configDir + QLatin1Char('/') + QLatin1String(kOrganisation) + QLatin1Char('/') +
           baseName + QLatin1String(".conf");
}

QString SettingsStore::UserConfigDir() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + QLatin1String("/.config");
}

void SettingsStore::Load() {
    const QSettings file(m_path, QSettings::IniFormat);
    for (const QString& key : file.allKeys()) m_values.insert(key, file.value(key));
}

unsigned SettingsStore::GetProfileInt(const char* section, const char* entry, int defaultValue) {
    const QVariant value = m_values.value(KeyOf(section, entry));
    // A number written in this run is held as one; a number read from the
    // file arrives as its text.
    bool ok = false;
    qlonglong number = 0;
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            number = value.toLongLong(&ok);
            break;
        case QMetaType::QString:
            number = value.toString().trimmed().toLongLong(&ok, 10);
            break;
        default:
            break;
    }
    // A 32-bit number, whether it was written signed or unsigned.
    if (!ok || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<unsigned>::max()) {
        return static_cast<unsigned>(defaultValue);
    }
    return static_cast<unsigned>(number);
}

std::string SettingsStore::GetProfileString(const char* section, const char* entry,
                                            const char* defaultValue) {
    const QVariant value = m_values.value(KeyOf(section, entry));
    if (value.typeId() != QMetaType::QString) return defaultValue != nullptr ? defaultValue : "";
    return FromUnicode(value.toString());
}

bool SettingsStore::WriteProfileInt(const char* section, const char* entry, int value) {
    return Store(KeyOf(section, entry), static_cast<qlonglong>(static_cast<unsigned>(value)));
}

bool SettingsStore::WriteProfileString(const char* section, const char* entry, const char* value) {
    return Store(KeyOf(section, entry), ToUnicode(value));
}

bool SettingsStore::Store(const QString& key, const QVariant& value) {
    // "ID" is written at every keystroke but seldom changes. When the file
    // already holds this very value, writing it again would only cost two
    // disk flushes; the file on disk is the same either way.
    if (m_usesFile && m_unsaved.isEmpty()) {
        const QVariant held = m_values.value(key);
        const bool plain =
            held.typeId() == QMetaType::QString || held.typeId() == QMetaType::LongLong;
        if (plain && held.toString() == value.toString()) return true;
    }
    m_values.insert(key, value);
    if (!m_usesFile) return false;
    m_unsaved.insert(key, value);
    if (!Persist()) return false;
    m_unsaved.clear();
    return true;
}

void SettingsStore::PrepareFile() {
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder)) {
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    // A link whose target is missing is written through, as QSettings does;
    // the target it creates is the user's alone too.
    CreatePrivateFile(info.isSymLink() ? info.symLinkTarget() : m_path);
}

// Writes every value not yet on disk over the file's current content.
bool SettingsStore::Persist() {
    PrepareFile();
    QSettings file(m_path, QSettings::IniFormat);
    for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it) {
        file.setValue(it.key(), it.value());
    }
    file.sync();
    if (file.status() != QSettings::NoError) return false;
    // The rename happened beside the file written, the link's target if a link.
    const QFileInfo info(m_path);
    SyncFolder(QFileInfo(info.isSymLink() ? info.symLinkTarget() : m_path).absolutePath());
    return true;
}

}  // namespace tarvex
