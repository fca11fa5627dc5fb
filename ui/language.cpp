#include "ui/language.h"

#include "ui/globals.h"

bool GermanWindowTexts() {
    return tarvex::IsGermanLanguageId(static_cast<unsigned>(g_wPrimaryLang));
}
