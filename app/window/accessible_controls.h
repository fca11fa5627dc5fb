#pragma once

class QDialog;
class QWidget;

// What assistive technology (a screen reader over AT-SPI) sees of the
// converter window where Qt's own accessibility does not say enough:
//
//   decimal places scroll bar -> a scroll bar whose value is the text of its
//                                buddy label ("3 Dezimalstellen") and whose
//                                number is the decimal places (0 to 9); its two
//                                arrows are buttons of their own, named by
//                                ArrowScrollBar::SetArrowNames, pressed like a
//                                click
//   logo frame (hidden)       -> a link at the logo's place with the frame's
//                                accessible name; pressing it is a click there
//   decorative pictures       -> left out of the dialog's children, so the
//                                flags are never announced
//
// Widgets opt in through MarkLogoLink, MarkDecorative and the dialog's
// MarkFiltersDecorative; everything else keeps Qt's own interfaces.
// InstallAccessibleControls() registers the factory once per process; call it
// before the widgets' interfaces are first asked for.

namespace tarvex {

void InstallAccessibleControls();

void MarkLogoLink(QWidget& frame);
void MarkDecorative(QWidget& picture);
void MarkFiltersDecorative(QDialog& dialog);

}  // namespace tarvex
