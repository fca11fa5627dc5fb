#pragma once

#include <QByteArray>

#include "app/shell/wayland_activation_module.h"

class QWindow;

namespace tarvex {

// A small client of the compositor's xdg-activation-v1 protocol, on the
// connection Qt's Wayland platform has open but with an event queue of its
// own, so waiting for the compositor's answers never runs Qt's handlers. The
// protocol's code is the module tarvex_wayland (wayland_activation_module.h),
// loaded only when Qt runs on Wayland.
// A Wayland client cannot bring its window forward by itself: it asks the
// compositor with a token. The compositor focuses the window when the token
// comes from a user's action (a launcher, a click), and otherwise at least
// marks it urgent.
class XdgActivation {
  public:
    // The client of this process's connection, made on first use and kept
    // until the application object goes. It binds the compositor's
    // activation global once: the protocol has no request that frees a
    // registry, so the compositor keeps each one a client asks for until the
    // client disconnects, and a client per request would grow it every time.
    // Nothing is bound when Qt is not on Wayland, the module is missing or
    // the compositor offers no activation (then IsAvailable is false and
    // both calls below do nothing).
    static XdgActivation& OfThisConnection();

    ~XdgActivation();
    XdgActivation(const XdgActivation&) = delete;
    XdgActivation& operator=(const XdgActivation&) = delete;

    bool IsAvailable() const { return m_client != nullptr; }

    // Asks the compositor for a token. With the seat and serial of the
    // latest input Qt has seen (a key or a click in `origin`) the token
    // carries the user's action; without them it only lets the compositor
    // mark the activated window urgent. `origin` may be null (a copy with no
    // window). Empty when the compositor gave none.
    QByteArray RequestToken(QWindow* origin);

    // Asks the compositor to activate `window` with `token`. False when the
    // window has no Wayland surface or the request could not be sent.
    bool Activate(QWindow& window, const QByteArray& token);

  private:
    XdgActivation();

    ActivationClient* m_client = nullptr;
    activation_module::Close m_close = nullptr;
    activation_module::RequestToken m_requestToken = nullptr;
    activation_module::Activate m_activate = nullptr;
};

}  // namespace tarvex
