#include "app/shell/display_check.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tarvex {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
    // The context's category points into Qt's own strings; a copy stays.
    QByteArray category;
};

QtMessageHandler g_previous = nullptr;
std::vector<HeldMessage> g_held;
void (*g_beforeEnding)() = nullptr;

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt gives up only when no platform could be opened; its advice is
        // about plugins, not about the missing display the user can mend.
        std::fputs("tarvex: cannot open the window: no display could be reached "
                   "(DISPLAY or WAYLAND_DISPLAY)\n",
                   stderr);
        if (g_beforeEnding != nullptr) g_beforeEnding();
        std::_Exit(1);
    }
    g_held.push_back({type, text, QByteArray(context.category)});
}

}  // namespace

DisplayCheck::DisplayCheck(void (*beforeEnding)()) {
    g_beforeEnding = beforeEnding;
    g_previous = qInstallMessageHandler(HoldBack);
}

DisplayCheck::~DisplayCheck() {
    qInstallMessageHandler(g_previous);
    g_beforeEnding = nullptr;
    for (const HeldMessage& held : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        if (g_previous != nullptr) {
            g_previous(held.type, context, held.text);
        } else {
            qt_message_output(held.type, context, held.text);
        }
    }
    g_held.clear();
}

}  // namespace tarvex
