#pragma once

#include <QString>

namespace tarvex {

// A directory that only the current user can enter, for the single-instance
// lock and the socket over which a second copy reaches the first:
// $XDG_RUNTIME_DIR/tarvex, or /tmp/tarvex-<uid> when the runtime directory is
// not set. It is created with mode 0700; an existing one is accepted only
// when it is a real directory (not a link) owned by this user, and its mode is
// narrowed to 0700 if it was wider. Returns the empty string when no such
// directory can be had.
QString PrivateRuntimeDir();

}  // namespace tarvex
