// The one German/English decision: by the primary language alone, the low
// ten bits of a language identifier. The identifiers are the system's
// published ones; the rows with a foreign primary language whose low bits
// end in 7 catch a decision that looks at too few bits.

#include <gtest/gtest.h>

#include <cstring>

#include "layer/memory_dialog_host.h"
#include "layer/memory_profile_store.h"
#include "ui/converter_dialog.h"
#include "ui/converter_state.h"
#include "ui/language.h"

namespace tarvex::test {
namespace {

TEST(Language, GermanIsThePrimaryLanguageSevenWhateverTheSublanguage) {
    struct Case {
        unsigned id;
        const char* language;
        bool german;
    };
    const Case cases[] = {
        {0x0407, "German (Germany)", true},
        {0x0807, "German (Switzerland)", true},
        {0x0C07, "German (Austria)", true},
        {0x1007, "German (Luxembourg)", true},
        {0x1407, "German (Liechtenstein)", true},
        {0x0007, "German, no sublanguage", true},
        {0x0409, "English (United States)", false},
        {0x040C, "French (France)", false},
        {0x0413, "Dutch (Netherlands)", false},
        {0x0417, "Romansh (Switzerland): 0x17", false},
        {0x0447, "Gujarati (India): 0x47", false},
        {0x0487, "Kinyarwanda (Rwanda): 0x87", false},
        {0x0000, "none", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsGermanLanguageId(c.id), c.german) << c.language;
    }
    EXPECT_EQ(PrimaryLanguageOf(0x0C07), 0x07);
    EXPECT_EQ(PrimaryLanguageOf(0x0487), 0x87);
}

TEST(Language, TheWindowsTextsFollowTheLanguageTheSetUpRead) {
    EXPECT_FALSE(ConverterState().german);  // before the set-up: English
    struct Case {
        unsigned short id;
        bool german;
    };
    for (const Case c : {Case{0x0807, true}, Case{0x0409, false}, Case{0x0417, false}}) {
        MemoryDialogHost host;
        MemoryProfileStore store;
        ConverterDialog dlg(host, store);
        host.SetUserDefaultLangID(c.id);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.State().german, c.german) << c.id;
        EXPECT_EQ(std::strcmp(dlg.ExactArithmeticMenuText(), "Exact decimal arithmetic") != 0,
                  c.german)
            << c.id;
    }
}

}  // namespace
}  // namespace tarvex::test
