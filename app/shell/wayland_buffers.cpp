#include "app/shell/wayland_buffers.h"

#include <QString>
#include <QtGlobal>

namespace tarvex {

namespace {

bool g_chosenHere = false;
QtMessageHandler g_nextHandler = nullptr;

// Qt says that it found no plugin of the chosen name, which is the point:
// those two lines are dropped, everything else goes on as before.
void QuietAboutTheChoice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool aboutTheChoice =
        qstrcmp(context.category, "qt.qpa.wayland") == 0 &&
        (text.startsWith(QLatin1String("Failed to load client buffer integration")) ||
         text.startsWith(QLatin1String("Available client buffer integrations")));
    if (aboutTheChoice) return;
    // Qt hands back its default handler when no other was installed.
    if (g_nextHandler != nullptr) g_nextHandler(type, context, text);
}

}  // namespace

void PreferSharedMemoryBuffers() {
    if (qEnvironmentVariableIsSet(kBufferIntegrationVariable)) return;
    qputenv(kBufferIntegrationVariable, kSharedMemoryOnly);
    g_chosenHere = true;
    g_nextHandler = qInstallMessageHandler(QuietAboutTheChoice);
}

UserEnvironmentForChildren::UserEnvironmentForChildren() {
    if (g_chosenHere && qgetenv(kBufferIntegrationVariable) == kSharedMemoryOnly) {
        qunsetenv(kBufferIntegrationVariable);
        m_restore = true;
    }
}

UserEnvironmentForChildren::~UserEnvironmentForChildren() {
    if (m_restore) qputenv(kBufferIntegrationVariable, kSharedMemoryOnly);
}

}  // namespace tarvex
