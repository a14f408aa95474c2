// The window as it was designed, in numbers that both window programs (the
// Qt one and the Win32 one) scale from: the density, font and text height
// its stored places were made for, and its outer place and size.
#pragma once

namespace rs {

// The density, font height and height of "0" for which the layout was made.
inline constexpr int kDesignedDpi = 96;
inline constexpr int kDesignedFontPixels = 19;
inline constexpr int kDesignedTextHeight = 21;
// An edit box is as high as its text plus this border allowance.
inline constexpr int kEditBorderAllowance = 8;

// Screen position and size of the outer window, frame and title bar
// included, as the window description stores them.
inline constexpr int kOuterLeft = 338;
inline constexpr int kOuterTop = 123;
inline constexpr int kOuterWidth = 728;
inline constexpr int kOuterHeight = 453;

}  // namespace rs
