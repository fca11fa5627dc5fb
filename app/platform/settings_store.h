#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "layer/profile_store.h"

class QSettings;

// The per-user settings on QSettings: organisation "Pellmor", the
// application named after the program file's base name, so on Linux the
// values live in $XDG_CONFIG_HOME/Pellmor/<name>.conf, section
// "Einstellungen" as an INI group.
//
// Numbers are stored as numbers and texts as texts (Windows-1252 bytes
// become Unicode, so the file reads as ordinary UTF-8). A value that does not
// read as its type gives the default. Every write is on disk when the call
// returns: QSettings replaces the file through a temporary file and a rename,
// the data is flushed before the rename and the folder after it, so a killed
// process leaves either the old file or the new one. The file is readable by
// its user only. A store that cannot be written fails silently and goes on
// with the values it holds.

namespace tarvex {

class SettingsStore : public ProfileStore {
  public:
    explicit SettingsStore(const QString& filePath);
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // <configDir>/Pellmor/<base name of programPath>.conf; the base name is the
    // file name without its folder and without the part from its last dot on.
    static QString FilePathFor(const QString& configDir, const QString& programPath);
    // The user's config folder: $XDG_CONFIG_HOME when set and absolute, else ~/.config.
    static QString UserConfigDir();

    const QString& FilePath() const { return m_path; }

    unsigned GetProfileInt(const char* section, const char* entry, int defaultValue) override;
    std::string GetProfileString(const char* section, const char* entry,
                                 const char* defaultValue) override;
    bool WriteProfileInt(const char* section, const char* entry, int value) override;
    bool WriteProfileString(const char* section, const char* entry, const char* value) override;

  private:
    bool Store(const QString& key, const QVariant& value);
    bool Persist();
    void PrepareFile();

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
    // Whether everything this store holds has reached the file.
    bool m_onDisk = false;
};

}  // namespace tarvex
