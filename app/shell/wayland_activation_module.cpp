// The module tarvex_wayland: the compositor's xdg-activation-v1 on the
// connection Qt's Wayland platform has open (wayland_activation_module.h).

#include "app/shell/wayland_activation_module.h"

#include <wayland-client.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "xdg-activation-v1-client-protocol.h"

namespace tarvex {

struct ActivationClient {
    wl_display* display = nullptr;
    wl_display* wrapper = nullptr;
    wl_event_queue* queue = nullptr;
    wl_registry* registry = nullptr;
    xdg_activation_v1* activation = nullptr;
    std::string token;
};

namespace {

// Answers to wait for: two rounds are plenty, a third means the compositor
// will not answer at all.
constexpr int kMaxRoundTrips = 3;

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
    std::string* value;
    bool done = false;
};

void OnTokenDone(void* data, xdg_activation_token_v1*, const char* token) {
    auto* pending = static_cast<PendingToken*>(data);
    pending->value->assign(token);
    pending->done = true;
}

const xdg_activation_token_v1_listener kTokenListener = {OnTokenDone};

void FreeClient(ActivationClient* client) {
    if (client->activation != nullptr) xdg_activation_v1_destroy(client->activation);
    if (client->registry != nullptr) wl_registry_destroy(client->registry);
    if (client->wrapper != nullptr) wl_proxy_wrapper_destroy(client->wrapper);
    if (client->queue != nullptr) {
        wl_display_flush(client->display);
        wl_event_queue_destroy(client->queue);
    }
    delete client;
}

}  // namespace

}  // namespace tarvex

using tarvex::ActivationClient;

extern "C" {

// The protocol has no request that frees a registry: the compositor keeps
// each one a client asks for until the client disconnects, so the shell
// opens one client per connection and keeps it.
__attribute__((visibility("default"))) ActivationClient* tarvex_activation_open(
    wl_display* display) {
    auto* client = new ActivationClient;
    client->display = display;
    client->queue = wl_display_create_queue(display);
    // The registry and everything bound from it answer on our queue only.
    client->wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(client->wrapper), client->queue);
    client->registry = wl_display_get_registry(client->wrapper);
    wl_registry_add_listener(client->registry, &tarvex::kRegistryListener, &client->activation);
    wl_display_roundtrip_queue(display, client->queue);
    if (client->activation == nullptr) {
        tarvex::FreeClient(client);
        return nullptr;
    }
    return client;
}

__attribute__((visibility("default"))) void tarvex_activation_close(ActivationClient* client) {
    if (client != nullptr) tarvex::FreeClient(client);
}

__attribute__((visibility("default"))) const char* tarvex_activation_request_token(
    ActivationClient* client, wl_seat* seat, uint32_t serial, wl_surface* surface,
    const char* appId) {
    client->token.clear();
    tarvex::PendingToken pending{&client->token};
    xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(client->activation);
    xdg_activation_token_v1_add_listener(token, &tarvex::kTokenListener, &pending);
    // The serial of the latest input event and its seat: the proof of a
    // user's action the compositor needs before it hands focus on.
    if (seat != nullptr && serial != 0) xdg_activation_token_v1_set_serial(token, serial, seat);
    if (surface != nullptr) xdg_activation_token_v1_set_surface(token, surface);
    xdg_activation_token_v1_set_app_id(token, appId);
    xdg_activation_token_v1_commit(token);
    for (int round = 0; round < tarvex::kMaxRoundTrips && !pending.done; ++round) {
        if (wl_display_roundtrip_queue(client->display, client->queue) < 0) break;
    }
    xdg_activation_token_v1_destroy(token);
    return client->token.c_str();
}

__attribute__((visibility("default"))) bool tarvex_activation_activate(ActivationClient* client,
                                                                        const char* token,
                                                                        wl_surface* surface) {
    xdg_activation_v1_activate(client->activation, token, surface);
    // The round trip makes sure the compositor has the request before we report it sent.
    return wl_display_roundtrip_queue(client->display, client->queue) >= 0;
}

}  // extern "C"

// The shell calls these through the types of the module's header.
static_assert(std::is_same_v<decltype(&tarvex_activation_open), tarvex::activation_module::Open>);
static_assert(std::is_same_v<decltype(&tarvex_activation_close), tarvex::activation_module::Close>);
static_assert(std::is_same_v<decltype(&tarvex_activation_request_token),
                             tarvex::activation_module::RequestToken>);
static_assert(
    std::is_same_v<decltype(&tarvex_activation_activate), tarvex::activation_module::Activate>);
