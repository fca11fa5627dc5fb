#pragma once

#include <QUrl>

namespace tarvex {

// Opens `url` in the user's browser through the desktop's launcher. Under
// Wayland the browser gets an activation token (XDG_ACTIVATION_TOKEN) asked
// of the compositor for the click or key that led here, so its window comes
// to the front instead of opening behind ours.
void OpenInBrowser(const QUrl& url);

}  // namespace tarvex
