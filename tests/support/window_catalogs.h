#pragma once

// The window's own catalogs for the handlers over the in-memory dialog:
//   host.SetCatalogs(tarvex::test::WindowCatalogs());
//   host.SetSystemLanguage("de");   // the handlers speak German, as the window does
// One language is loaded at a time, as in the window.

#include <QString>

#include <functional>
#include <string>

#include "app/window/window_language.h"
#include "layer/text_catalog.h"

namespace tarvex::test {

inline std::function<const TextCatalog*(const std::string&)> WindowCatalogs() {
    return [](const std::string& code) -> const TextCatalog* {
        static WindowLanguage language;
        return language.Load(QString::fromStdString(code)) ? &language : nullptr;
    };
}

}  // namespace tarvex::test
