#include "app/shell/xdg_activation.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstring>

#include "app/window/window_system.h"
#include "xdg-activation-v1-client-protocol.h"

namespace tarvex {

namespace {

// Answers to wait for: two rounds are plenty, a third means the compositor
// will not answer at all.
constexpr int kMaxRoundTrips = 3;

QPlatformNativeInterface* NativeInterface() {
    return RunsOnWayland() ? QGuiApplication::platformNativeInterface() : nullptr;
}

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto** activation = static_cast<xdg_activation_v1**>(data);
    if (*activation == nullptr && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        *activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

struct PendingToken {
    QByteArray value;
    bool done = false;
};

void OnTokenDone(void* data, xdg_activation_token_v1*, const char* token) {
    auto* pending = static_cast<PendingToken*>(data);
    pending->value = QByteArray(token);
    pending->done = true;
}

const xdg_activation_token_v1_listener kTokenListener = {OnTokenDone};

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
    m_display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    if (m_display == nullptr) return;
    m_queue = wl_display_create_queue(m_display);
    // The registry and everything bound from it answer on our queue only.
    m_wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(m_display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(m_wrapper), m_queue);
    m_registry = wl_display_get_registry(m_wrapper);
    wl_registry_add_listener(m_registry, &kRegistryListener, &m_activation);
    wl_display_roundtrip_queue(m_display, m_queue);
}

XdgActivation::~XdgActivation() {
    if (m_activation != nullptr) xdg_activation_v1_destroy(m_activation);
    if (m_registry != nullptr) wl_registry_destroy(m_registry);
    if (m_wrapper != nullptr) wl_proxy_wrapper_destroy(m_wrapper);
    if (m_queue != nullptr) {
        wl_display_flush(m_display);
        wl_event_queue_destroy(m_queue);
    }
}

QByteArray XdgActivation::RequestToken(QWindow* origin) {
    if (!IsAvailable()) return {};
    QPlatformNativeInterface* native = NativeInterface();
    PendingToken pending;
    xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(m_activation);
    xdg_activation_token_v1_add_listener(token, &kTokenListener, &pending);
    // The serial of the latest input event and its seat: the proof of a
    // user's action the compositor needs before it hands focus on.
    auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
    const auto serial = static_cast<uint32_t>(
        reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")));
    if (seat != nullptr && serial != 0) {
        xdg_activation_token_v1_set_serial(token, serial, seat);
    }
    if (origin != nullptr && origin->handle() != nullptr) {
        if (auto* surface =
                static_cast<wl_surface*>(native->nativeResourceForWindow("surface", origin))) {
            xdg_activation_token_v1_set_surface(token, surface);
        }
    }
    xdg_activation_token_v1_set_app_id(token, TARVEX_APP_ID);
    xdg_activation_token_v1_commit(token);
    for (int round = 0; round < kMaxRoundTrips && !pending.done; ++round) {
        if (wl_display_roundtrip_queue(m_display, m_queue) < 0) break;
    }
    xdg_activation_token_v1_destroy(token);
    return pending.value;
}

bool XdgActivation::Activate(QWindow& window, const QByteArray& token) {
    if (!IsAvailable() || token.isEmpty() || window.handle() == nullptr) return false;
    auto* surface =
        static_cast<wl_surface*>(NativeInterface()->nativeResourceForWindow("surface", &window));
    if (surface == nullptr) return false;
    xdg_activation_v1_activate(m_activation, token.constData(), surface);
    // The round trip makes sure the compositor has the request before we report it sent.
    return wl_display_roundtrip_queue(m_display, m_queue) >= 0;
}

}  // namespace tarvex
