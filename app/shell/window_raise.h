#pragma once

#include <QString>

namespace tarvex {

// What a second copy's request does in the first copy: finds the visible
// top-level window whose title is exactly `title` and brings it forward
// (raise and activate). A minimised window gets the request but stays
// minimised. Returns whether such a window exists.
//
// When the environment names a file in TARVEX_TEST_LOG, each request that
// found the window appends one line to it, "raised" or "minimised"; the
// process tests use it to see a request arrive. Nothing else reads it.
bool BringWindowForward(const QString& title);

}  // namespace tarvex
