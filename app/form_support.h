// What the window toolkit does for a form beyond Qt's defaults: the stored
// font and its density scaling, the keyboard behaviour of the controls, the
// first focus, and the placement of the outer window.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QPoint>
#include <QSize>

#include "application.h"

class QScrollArea;
class QWidget;

namespace rs {

// The density, font height and height of "0" for which the layout was made.
inline constexpr int kDesignedDpi = 96;
inline constexpr int kDesignedFontPixels = 19;
inline constexpr int kDesignedTextHeight = 21;
// Screen position and size of the outer window, frame and title bar included.
inline constexpr QPoint kOuterPosition{338, 123};
inline constexpr QSize kOuterSize{728, 453};
// An edit box is as high as its text plus this border allowance.
inline constexpr int kEditBorderAllowance = 8;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRounded(int a, int b, int c);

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

// Completes a form created from its description: font and scaling for the
// given density, keyboard behaviour, focus in the first control of the tab
// order with its text selected, and the outer place and size for showing.
void PrepareForm(QWidget* form, QScrollArea* scroller, QWidget* clientArea, double dpi);
// The same for the density of the primary screen (ScreenDpi).
void PrepareForm(QWidget* form, QScrollArea* scroller, QWidget* clientArea);

// Connects a button's click to a form's handler. The handler is called
// with the button as sender, through CallHandler.
template <class Form>
void ConnectClick(QAbstractButton* button, Form* form, void (Form::*handler)(QObject*)) {
    QObject::connect(button, &QAbstractButton::clicked, form, [button, form, handler] {
        CallHandler([&] { (form->*handler)(button); });
    });
}

}  // namespace rs
