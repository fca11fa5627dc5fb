#pragma once

#include <QString>

// What the settings store may do with what it finds at its file's path when
// it opens. The path lies in the user's own config folder, but what is there
// need not be a file the program wrote: a link, a folder, a file of another
// user. The check acts only on a regular file the user owns, opened without
// following links, and never changes the mode of anything else.

namespace tarvex {

enum class SettingsFileUse {
    // Read the file (if any) and write it back as usual.
    kReadAndWrite,
    // Leave whatever is at the path alone: the settings live in memory for
    // this run, as for a store that cannot be written.
    kInMemoryOnly,
};

// Looks at the path without following a link there:
// - nothing there: kReadAndWrite (the first write creates the file 0600);
// - a regular file of the user's: its mode is narrowed to 0600; kReadAndWrite;
// - a regular file of another user: left as it is; kReadAndWrite (a write
//   replaces it with the user's own file, as the store always does);
// - a link to a regular file, or a link whose target is missing:
//   kReadAndWrite through the link; the target's mode is never changed;
// - a folder, a link to a folder, a fifo, a socket, a device or a link loop:
//   kInMemoryOnly, untouched.
SettingsFileUse CheckSettingsFile(const QString& path);

}  // namespace tarvex
