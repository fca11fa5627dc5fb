#include "app/platform/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <limits>

#include "layer/cp1252.h"

namespace tarvex {
namespace {

constexpr const char* kOrganisation = "Pellmor";

QString KeyOf(const char* section, const char* entry) {
    return QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(entry);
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

}  // namespace

SettingsStore::SettingsStore(const QString& filePath)
    : m_path(filePath), m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {
    // A file left by an older run keeps its mode across QSettings' replacements;
    // make sure it is the user's alone.
    const QByteArray name = QFile::encodeName(m_path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0 && (info.st_mode & 0777) != 0600) {
        ::chmod(name.constData(), 0600);
    }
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

unsigned SettingsStore::GetProfileInt(const char* section, const char* entry, int defaultValue) {
    const QVariant value = m_settings->value(KeyOf(section, entry));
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
    const QVariant value = m_settings->value(KeyOf(section, entry));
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
    if (m_onDisk) {
        const QVariant held = m_settings->value(key);
        const bool plain =
            held.typeId() == QMetaType::QString || held.typeId() == QMetaType::LongLong;
        if (plain && held.toString() == value.toString()) return true;
    }
    m_settings->setValue(key, value);
    m_onDisk = Persist();
    return m_onDisk;
}

void SettingsStore::PrepareFile() {
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder)) {
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    // The replacement keeps the mode of the file it replaces, so the first
    // write creates an empty file that only the user may read.
    const QByteArray name = QFile::encodeName(m_path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

bool SettingsStore::Persist() {
    PrepareFile();
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) return false;
    SyncFolder(QFileInfo(m_path).absolutePath());
    return true;
}

}  // namespace tarvex
