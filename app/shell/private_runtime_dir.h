#pragma once

#include <QString>

namespace tarvex {

// A directory that only the current user can enter, for the single-instance
// lock and the socket over which a second copy reaches the first. In order:
//   $XDG_RUNTIME_DIR/tarvex, or /tmp/tarvex-<uid> when the runtime directory
//     is not set;
//   when that cannot be had (another user made /tmp/tarvex-<uid> first, as a
//     folder, link or file; the runtime directory is read-only):
//     $XDG_STATE_HOME/tarvex, or ~/.local/state/tarvex, inside the user's own
//     home where nobody else can put anything first.
// Each is created with mode 0700; an existing one is accepted only when it is
// a real directory (not a link) owned by this user, and its mode is narrowed
// to 0700 if it was wider. Returns the empty string when none can be had.
QString PrivateRuntimeDir();

}  // namespace tarvex
