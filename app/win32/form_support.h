// What the form, a dialog made from the stored window description, needs
// beyond the dialog manager: the stored places read as pixels, the window's font and its density scaling, the
// outer place and size, and scrolling of a client area smaller than the
// controls.
#pragma once

#include <windows.h>

#include <vector>

#include "app/form/form_design.h"

namespace rs {

// A place of the window description, in pixels at 96 dots per inch.
struct StoredPlace {
    int id;  // the control's identifier; 0 for the window itself
    RECT place;
};

// The window's own place (outer size) and the controls' places as the
// dialog resource stores them, the window first.
std::vector<StoredPlace> ReadStoredPlaces(HINSTANCE instance, int dialogId);

// The screen's density in dots per inch.
int ScreenDpi();

// "MS Serif" bold, 19 pixels high at 96 dots per inch and
// round(19 * dpi / 96) pixels otherwise, Central European character set.
HFONT CreateFormFont(int dpi);

// The height of the text "0" in the font, in pixels.
int TextHeight(HFONT font);

// Gives every control the font and its place: the stored edges scaled by
// the measured text height over 21 when it differs, edit boxes as high as
// their text plus the border allowance, labels the size of their text.
// Returns the extent of the controls.
SIZE PlaceControls(HWND form, const std::vector<StoredPlace>& places, HFONT font);

// Scroll bars for a client area smaller than the controls' extent: shown
// and ranged after every size change, scrolling the controls when moved.
class ClientScroller {
public:
    void SetExtent(HWND form, SIZE extent);
    void Resized(HWND form);
    void Scroll(HWND form, int bar, WORD request);

private:
    SIZE extent_{0, 0};
    POINT offset_{0, 0};
};

}  // namespace rs
