#pragma once

#include <QByteArray>

// The window draws with Qt's raster engine; on Wayland its pixels reach the
// compositor in shared-memory buffers either way. Qt's default client-buffer
// integration (EGL) would still load Mesa and its shader compiler at the
// first window, about 50 MiB that nothing uses, so the program chooses no
// client-buffer integration: plain shared memory. A user who set
// QT_WAYLAND_CLIENT_BUFFER_INTEGRATION keeps the choice.

namespace tarvex {

inline constexpr const char* kBufferIntegrationVariable = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// No Qt plugin has this name, so Qt loads none and keeps to shared memory.
inline constexpr const char* kSharedMemoryOnly = "shm";

// Must run before the application object, which reads the variable.
void PreferSharedMemoryBuffers();

// Programs started from here (the browser) get the environment as the user
// left it: the variable this program set itself is taken out of theirs.
class UserEnvironmentForChildren {
  public:
    UserEnvironmentForChildren();
    ~UserEnvironmentForChildren();
    UserEnvironmentForChildren(const UserEnvironmentForChildren&) = delete;
    UserEnvironmentForChildren& operator=(const UserEnvironmentForChildren&) = delete;

  private:
    bool m_restore = false;
};

}  // namespace tarvex
