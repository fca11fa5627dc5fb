#pragma once

#include <QGuiApplication>
#include <QLatin1String>

namespace tarvex {

// Whether Qt draws through its Wayland platform (not X11, not offscreen).
// There the compositor places every window and decides which one comes
// forward: a client can neither move its window nor raise it by itself.
inline bool RunsOnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace tarvex
