// The form's font and its adaptation to the screen density: the stored font
// scaled by the density, and the controls' edges scaled by the height of
// the text "0" in that font.
#pragma once

#include <QFont>

#include "app/form/form_design.h"

class QWidget;

namespace rs {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRounded(int a, int b, int c);

// A length in pixels made for the designed density, scaled to another.
int ScaledToDpi(int designedPixels, double dpi);

// The density of the primary screen in dots per inch; the designed density
// when there is no screen.
double ScreenDpi();

// The form's font for a screen density: "MS Serif" bold, or where that is
// missing the nearest serif bold face, 19 pixels high at 96 dpi and
// round(19 * dpi / 96) pixels otherwise.
QFont FormFont(double dpi);

// The height of the text "0" in a font, in pixels.
int TextHeight(const QFont& font);

// Gives every control of the client area the font, scales the controls'
// edges by the measured text height over 21 when it differs, lets edit
// boxes take their font's height and labels their text's size, and sizes
// the client area to the controls' extent.
void ScaleControls(QWidget* clientArea, const QFont& font);

}  // namespace rs
