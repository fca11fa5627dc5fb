#pragma once

// The converter window for screen readers and the keyboard, set up once
// after the window's own set-up has chosen its language, named again when
// the language changes (German / English shown):
//
//   amount field 1000 + row  name "Deutsche Mark (DEM)" / "Deutsche Mark (DEM)",
//                            "Euro (EUR)"; code label 1016 + row its buddy;
//                            the later currencies' fields 1040.. likewise
//                            ("Bulgarischer Lew (BGN)" / "Bulgarian lev (BGN)")
//   value field 1014         "Wert der Eingabe (DEM)" / "Value of the input (DEM)",
//                            the code as label 1015 (its buddy) shows it
//   scroll bar 1128          "Dezimalstellen" / "Decimal places", value the text
//                            of label 1013 (its buddy); arrows "eine
//                            Dezimalstelle weniger/mehr" / "one decimal place
//                            less/more"
//   check box 1129           its own text
//   logo frame 1031          the link "Homepage öffnen" / "Open the home page"
//   flags                    decorative: not announced
//   note of exact arithmetic "Exakt rechnen (Dezimalarithmetik) ist an" /
//                            "Exact decimal arithmetic is on" (ExactArithmeticNoteName)
//
// The scroll bar's tooltip and description name its keys, Ctrl+Plus and
// Ctrl+Minus (the window's "More/Fewer decimal places").

#include <QString>

class QDialog;

namespace tarvex {

class WindowControls;

// Right after the widgets are built, before anything asks for their
// accessible interfaces (Qt makes each once, at the first question): which
// widgets are the logo link and decoration.
void PrepareAccessibility(QDialog& window, const WindowControls& controls);
// After the window's set-up: names, descriptions, buddies and keys.
void SetUpAccessibility(const WindowControls& controls);
// The names and descriptions alone, in the window's language now: again
// after a change of language.
void NameControls(const WindowControls& controls);
// The amount fields' names, descriptions and label buddies alone, for every
// field the dialog has (again after the later currencies' rows appear), in
// the window's language.
void NameAmountFields(const WindowControls& controls);

// What the note of exact arithmetic says to screen readers and in its tooltip.
QString ExactArithmeticNoteName();

// The value field's description while it shows a value, in the window's language.
QString ValueFieldDescription();

// A currency's name by its table row, in the window's language:
// "Bulgarischer Lew" / "Bulgarian lev".
QString CurrencyName(int row);

}  // namespace tarvex
