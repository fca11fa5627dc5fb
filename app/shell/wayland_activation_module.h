#pragma once

#include <cstdint>

// The entry points of the module tarvex_wayland, the program's only code
// that speaks the Wayland protocol itself: a client of the compositor's
// xdg-activation-v1 on a connection Qt's Wayland platform has open. It is a
// module so that a session on X11 never loads libwayland-client; the shell
// loads it when Qt runs on Wayland (XdgActivation). The module has no Qt in
// it: it is handed the connection, seat and surfaces as Wayland objects.

struct wl_display;
struct wl_seat;
struct wl_surface;

namespace tarvex {

struct ActivationClient;

namespace activation_module {

// Binds the compositor's activation global on `display`, on an event queue
// of the client's own, so waiting for the compositor's answers never runs
// Qt's handlers. Null when the compositor offers no activation.
using Open = ActivationClient* (*)(wl_display* display);
inline constexpr const char* kOpen = "tarvex_activation_open";

// Frees the client's objects; the connection stays open.
using Close = void (*)(ActivationClient* client);
inline constexpr const char* kClose = "tarvex_activation_close";

// Asks the compositor for a token for `appId`. `seat` and `serial` (the
// latest input event) carry a user's action when given (serial 0: none);
// `surface` is the window it came from, or null. The text is the client's,
// valid until its next request; empty when the compositor gave none.
using RequestToken = const char* (*)(ActivationClient* client, wl_seat* seat,
                                     std::uint32_t serial, wl_surface* surface,
                                     const char* appId);
inline constexpr const char* kRequestToken = "tarvex_activation_request_token";

// Asks the compositor to activate `surface` with `token`; false when the
// request could not be sent.
using Activate = bool (*)(ActivationClient* client, const char* token, wl_surface* surface);
inline constexpr const char* kActivate = "tarvex_activation_activate";

}  // namespace activation_module
}  // namespace tarvex
