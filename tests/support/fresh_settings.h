#pragma once

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// The settings file as the next start reads it, through QSettings, an
// independent reader. QSettings keeps what it has read of a file in a cache
// of its own, keyed by the path, and trusts it while the file's time and
// size look unchanged: a file rewritten within the same millisecond with the
// same size would read as before. Each read here goes through a copy at a
// path of its own.
class FreshSettings {
  public:
    explicit FreshSettings(const QString& path) {
        if (m_dir.isValid() && QFile::copy(path, m_dir.filePath(QStringLiteral("copy.conf")))) {
            m_settings = std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("copy.conf")),
                                                     QSettings::IniFormat);
        }
    }
    QVariant value(const QString& key) const {
        return m_settings ? m_settings->value(key) : QVariant();
    }
    QSettings::Status status() const {
        return m_settings ? m_settings->status() : QSettings::AccessError;
    }

  private:
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
};
