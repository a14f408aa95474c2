// Completes a form created from its description with what the window
// toolkit does beyond Qt's defaults: the font and its density scaling, the
// keyboard behaviour and first focus, and the outer window's place and size.
#pragma once

class QScrollArea;
class QWidget;

namespace rs {

// Completes a form for the given screen density.
void PrepareForm(QWidget* form, QScrollArea* scroller, QWidget* clientArea, double dpi);
// The same for the density of the primary screen (ScreenDpi).
void PrepareForm(QWidget* form, QScrollArea* scroller, QWidget* clientArea);

}  // namespace rs
