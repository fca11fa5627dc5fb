#include "app/shell/xdg_activation.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QWindow>

#include "app/platform/program_module.h"
#include "app/window/window_system.h"

namespace tarvex {

namespace {

QPlatformNativeInterface* NativeInterface() {
    return RunsOnWayland() ? QGuiApplication::platformNativeInterface() : nullptr;
}

wl_surface* SurfaceOf(QPlatformNativeInterface& native, QWindow& window) {
    if (window.handle() == nullptr) return nullptr;
    return static_cast<wl_surface*>(native.nativeResourceForWindow("surface", &window));
}

XdgActivation* g_ofThisConnection = nullptr;

void ForgetTheConnectionsClient() {
    delete g_ofThisConnection;
    g_ofThisConnection = nullptr;
}

}  // namespace

XdgActivation& XdgActivation::OfThisConnection() {
    if (g_ofThisConnection == nullptr) {
        g_ofThisConnection = new XdgActivation;
        // Post routines run as the application object goes, before Qt's
        // platform closes the connection the client's objects belong to.
        qAddPostRoutine(ForgetTheConnectionsClient);
    }
    return *g_ofThisConnection;
}

XdgActivation::XdgActivation() {
    QPlatformNativeInterface* native = NativeInterface();
    if (native == nullptr) return;
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (display == nullptr) return;
    // Kept for the process's life, with the client's listeners in it.
    static ProgramModule module(TARVEX_WAYLAND_MODULE);
    const auto open = module.Resolve<activation_module::Open>(activation_module::kOpen);
    m_close = module.Resolve<activation_module::Close>(activation_module::kClose);
    m_requestToken =
        module.Resolve<activation_module::RequestToken>(activation_module::kRequestToken);
    m_activate = module.Resolve<activation_module::Activate>(activation_module::kActivate);
    if (open == nullptr || m_close == nullptr || m_requestToken == nullptr ||
        m_activate == nullptr) {
        qWarning("tarvex: no activation under Wayland: %s", qUtf8Printable(module.ErrorString()));
        return;
    }
    m_client = open(display);
}

XdgActivation::~XdgActivation() {
    if (m_client != nullptr) m_close(m_client);
}

QByteArray XdgActivation::RequestToken(QWindow* origin) {
    if (!IsAvailable()) return {};
    QPlatformNativeInterface* native = NativeInterface();
    // The seat and serial of the latest input event Qt has seen.
    auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
    const auto serial = static_cast<std::uint32_t>(
        reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")));
    wl_surface* surface = origin != nullptr ? SurfaceOf(*native, *origin) : nullptr;
    return QByteArray(m_requestToken(m_client, seat, serial, surface, TARVEX_APP_ID));
}

bool XdgActivation::Activate(QWindow& window, const QByteArray& token) {
    if (!IsAvailable() || token.isEmpty()) return false;
    wl_surface* surface = SurfaceOf(*NativeInterface(), window);
    if (surface == nullptr) return false;
    return m_activate(m_client, token.constData(), surface);
}

}  // namespace tarvex
