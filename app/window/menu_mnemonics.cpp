#include "app/window/menu_mnemonics.h"

namespace tarvex {
namespace {

struct Mnemonic {
    const char16_t* text;      // the entry as shown
    const char16_t* withMark;  // with "&" before its letter
};

constexpr Mnemonic kMnemonics[] = {
    {u"Exact decimal arithmetic", u"E&xact decimal arithmetic"},
    {u"Show later euro currencies", u"Show &later euro currencies"},
    {u"Copy all amounts", u"Copy all &amounts"},
    {u"Copy the working", u"Copy the &working"},
    {u"About Tarvex...", u"A&bout Tarvex..."},
    {u"Choose currencies...", u"C&hoose currencies..."},
    {u"More decimal places", u"&More decimal places"},
    {u"Fewer decimal places", u"&Fewer decimal places"},
    {u"Exakt rechnen (Dezimalarithmetik)", u"E&xakt rechnen (Dezimalarithmetik)"},
    {u"Sp\u00e4tere Euro-W\u00e4hrungen anzeigen", u"&Sp\u00e4tere Euro-W\u00e4hrungen anzeigen"},
    {u"Alle Betr\u00e4ge kopieren", u"Alle &Betr\u00e4ge kopieren"},
    {u"Rechenweg kopieren", u"Rechen&weg kopieren"},
    {u"Info \u00fcber Tarvex...", u"&Info \u00fcber Tarvex..."},
    {u"W\u00e4hrungen ausw\u00e4hlen...", u"W\u00e4hrun&gen ausw\u00e4hlen..."},
    {u"Mehr Dezimalstellen", u"&Mehr Dezimalstellen"},
    {u"Weniger Dezimalstellen", u"We&niger Dezimalstellen"},
};

}  // namespace

QString WithMnemonic(const QString& text) {
    for (const Mnemonic& m : kMnemonics) {
        if (text == QStringView(m.text)) return QString::fromUtf16(m.withMark);
    }
    return text;
}

}  // namespace tarvex
