#pragma once

#include <QString>

#include "app/platform/settings_writer.h"

// One pass of the write-behind: the changes made since the last pass that
// reached the disk, put into the settings file. Everything at the path is
// looked at again first, as when the store opened: what is there may have
// been swapped since (a link to a device, a fifo, a file of a hundred
// megabytes), and what is no settings file is never written through or read.

namespace tarvex {

class SettingsFileUpdate {
  public:
    // `known`: every value the store holds when the writer starts.
    SettingsFileUpdate(QString path, SettingsValues known);

    // True when the file now holds the changes (and everything it held
    // before). False when the path holds something to leave alone, or the
    // write failed: then nothing at the path was changed but a file moved
    // aside, and the caller keeps the changes for the next pass.
    //
    // A file the program will not change in place is moved aside to its
    // dated backup first and written anew from every value held: one far
    // too large, one with lines that are no settings (a hand edit), one the
    // user may not read (another user's). Each is told in the log.
    bool operator()(const SettingsValues& changes);

  private:
    QString m_path;
    // Every value the store knows: the ones read at the start and every
    // change handed over since. A file that is gone, or was moved aside,
    // is written anew from these.
    SettingsValues m_known;
};

}  // namespace tarvex
