// The dialog host's language identifier of a Qt locale.

#include <QLocale>

#include <gtest/gtest.h>

#include "app/window/qt_dialog_host.h"

namespace {

TEST(LanguageId, OnlyGermanGivesSeven) {
    struct Case {
        const char* locale;
        unsigned primary;
    };
    for (const Case& c : {Case{"de_DE", 7}, Case{"de_AT", 7}, Case{"de_CH", 7}, Case{"en_US", 9},
                          Case{"en_GB", 9}, Case{"fr_FR", 0x0C}, Case{"nl_NL", 0x13}}) {
        EXPECT_EQ(tarvex::LanguageIdOf(QLocale(c.locale)) & 0x3FF, c.primary) << c.locale;
    }
}

}  // namespace
