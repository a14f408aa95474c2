/*
 * Lays out a dialog from its stored template and scrolls it when the client area is too small.
 * ReadStoredPlaces walks the template's bytes and yields rectangles; PlaceControls scales them by
 * the measured text height and returns the extent they reach, the measure ClientScroller works
 * from. Resized then sets the ranges of the bars, and Scroll moves the controls by the difference
 * between the new position and the offset it keeps. The template reader holds nothing but a
 * position, so fields must be read or skipped in stored order.
 */
#include "form_support.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rs {
namespace {

// A reader of the extended dialog template (DLGTEMPLATEEX and its
// DLGITEMTEMPLATEEX items) as the resource compiler stores it.
class TemplateReader {
public:
    explicit TemplateReader(const std::uint8_t* data) : data_(data) {}

    std::uint16_t Word() { return Read<std::uint16_t>(); }
    std::uint32_t DoubleWord() { return Read<std::uint32_t>(); }
    std::int16_t Short() { return Read<std::int16_t>(); }
    void Skip(std::size_t bytes) { offset_ += bytes; }
    // Rounds up to the next multiple of 4, counted from the template's start: 26 becomes 28, and
    // 28 stays.
    void AlignToDoubleWord() { offset_ = (offset_ + 3) & ~std::size_t{3}; }

    // A text or ordinal field: 0x0000 (none), 0xFFFF and an ordinal, or a
    // zero-terminated UTF-16 text.
    void SkipTextOrOrdinal() {
        const std::uint16_t first = Word();
        if (first == 0xFFFF) {
            Word();
        } else if (first != 0) {
            // The word already read was the text's first character, so the loop goes on from the
            // second up to the terminating zero.
            while (Word() != 0) {
            }
        }
    }
    void SkipText() {
        while (Word() != 0) {
        }
    }

    RECT Place() {
        // Declarators are evaluated from left to right, so the four reads follow the stored order;
        // as arguments of one function call they would have no fixed order.
        const int x = Short(), y = Short(), width = Short(), height = Short();
        return RECT{x, y, x + width, y + height};
    }

private:
    template <class T>
    T Read() {
        T value;
        // Copied bytewise because a double word may lie at an offset that is not a multiple of 4.
        std::memcpy(&value, data_ + offset_, sizeof value);
        offset_ += sizeof value;
        return value;
    }

    const std::uint8_t* data_;
    std::size_t offset_ = 0;
};

// MulDiv keeps a 64-bit product and rounds to the nearest integer, where plain integer division
// would cut the fraction off.
int MulDivRounded(int value, int numerator, int denominator) { return ::MulDiv(value, numerator, denominator); }

}  // namespace

std::vector<StoredPlace> ReadStoredPlaces(HINSTANCE instance, int dialogId) {
    std::vector<StoredPlace> places;
    const HRSRC resource = ::FindResourceA(instance, MAKEINTRESOURCEA(dialogId), reinterpret_cast<LPCSTR>(RT_DIALOG));
    // A missing resource or a template of the older format gives an empty list, not an error.
    if (resource == nullptr) return places;
    const HGLOBAL loaded = ::LoadResource(instance, resource);
    const auto* data = static_cast<const std::uint8_t*>(::LockResource(loaded));
    if (data == nullptr) return places;

    TemplateReader reader(data);
    reader.Word();                               // version
    if (reader.Word() != 0xFFFF) return places;  // not an extended template
    reader.DoubleWord();                         // help identifier
    reader.DoubleWord();                         // extended style
    const std::uint32_t style = reader.DoubleWord();
    const int count = reader.Word();
    places.push_back({0, reader.Place()});
    reader.SkipTextOrOrdinal();  // menu
    reader.SkipTextOrOrdinal();  // window class
    reader.SkipText();           // caption
    // The font fields are stored only when the style announces them; a wrong decision here would
    // shift the reading of all items that follow.
    if (style & (DS_SETFONT | DS_SHELLFONT)) {
        reader.Skip(2 + 2 + 1 + 1);  // point size, weight, italic, character set
        reader.SkipText();           // typeface
    }
    for (int item = 0; item < count; ++item) {
        reader.AlignToDoubleWord();
        reader.Skip(4 + 4 + 4);  // help identifier, extended style, style
        const RECT place = reader.Place();
        const int id = static_cast<int>(reader.DoubleWord());
        reader.SkipTextOrOrdinal();  // class
        reader.SkipTextOrOrdinal();  // text
        // The inner call first moves past the size word, then the skip passes that many bytes of
        // data.
        reader.Skip(reader.Word());  // creation data
        places.push_back({id, place});
    }
    return places;
}

int ScreenDpi() {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // A density of 0 or less falls back to the designed one, so the font size never becomes zero
    // from it.
    return dpi > 0 ? dpi : kDesignedDpi;
}

HFONT CreateFormFont(int dpi) {
    const int pixels =
        dpi == kDesignedDpi ? kDesignedFontPixels : MulDivRounded(kDesignedFontPixels, dpi, kDesignedDpi);
    // The negative height asks for the character height without internal leading. With 19 pixels
    // at 96 dots per inch, 144 gives 28.5, rounded to 29.
    return ::CreateFontA(-pixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_ROMAN, "MS Serif");
}

namespace {

SIZE TextExtent(HFONT font, const char* text, int length) {
    const HDC screen = ::GetDC(nullptr);
    // The previous font goes back into the device context before its release, so the caller's font
    // is not left selected there.
    const HGDIOBJ previous = ::SelectObject(screen, font);
    SIZE size{0, 0};
    ::GetTextExtentPoint32A(screen, text, length, &size);
    ::SelectObject(screen, previous);
    ::ReleaseDC(nullptr, screen);
    return size;
}

bool IsClass(HWND control, const char* name) {
    // A longer class name is cut to 15 characters, which still cannot match the short names asked
    // for here.
    char className[16] = {};
    ::GetClassNameA(control, className, sizeof className);
    return ::lstrcmpiA(className, name) == 0;
}

}  // namespace

int TextHeight(HFONT font) { return TextExtent(font, "0", 1).cy; }

SIZE PlaceControls(HWND form, const std::vector<StoredPlace>& places, HFONT font) {
    const int textHeight = TextHeight(font);
    // Edges are scaled, not widths, so edges that coincide in the template still coincide
    // afterwards.
    const auto scale = [textHeight](LONG edge) {
        return textHeight == kDesignedTextHeight ? edge : MulDivRounded(edge, textHeight, kDesignedTextHeight);
    };
    SIZE extent{0, 0};
    for (const StoredPlace& stored : places) {
        const HWND control = ::GetDlgItem(form, stored.id);
        // The window's own entry and identifiers without a control are passed over and do not
        // count towards the extent.
        if (stored.id == 0 || control == nullptr) continue;
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        RECT place{scale(stored.place.left), scale(stored.place.top), scale(stored.place.right),
                   scale(stored.place.bottom)};
        if (IsClass(control, "Edit")) {
            place.bottom = place.top + textHeight + kEditBorderAllowance;
        } else if (IsClass(control, "Static")) {
            char text[256] = {};
            // At most 255 characters are fetched, so a longer label is measured by its beginning.
            const int length = ::GetWindowTextA(control, text, sizeof text);
            const SIZE size = TextExtent(font, text, length);
            place.right = place.left + size.cx;
            place.bottom = place.top + textHeight;
        }
        ::MoveWindow(control, place.left, place.top, place.right - place.left, place.bottom - place.top, FALSE);
        extent.cx = std::max(extent.cx, place.right);
        extent.cy = std::max(extent.cy, place.bottom);
    }
    return extent;
}

void ClientScroller::SetExtent(HWND form, SIZE extent) {
    extent_ = extent;
    Resized(form);
}

void ClientScroller::Resized(HWND form) {
    // Showing one bar narrows the client area, which may need the other:
    // two rounds settle it.
    for (int round = 0; round < 2; ++round) {
        RECT client;
        ::GetClientRect(form, &client);
        const struct {
            int bar;
            LONG extent;
            LONG page;
        } bars[] = {{SB_HORZ, extent_.cx, client.right}, {SB_VERT, extent_.cy, client.bottom}};
        for (const auto& b : bars) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE;
            info.nMin = 0;
            // With an extent of 400 and a page of 300 the range is 0 to 399. When everything fits,
            // the range 0 to 0 hides the bar.
            info.nMax = b.extent > b.page ? b.extent - 1 : 0;
            info.nPage = b.extent > b.page ? static_cast<UINT>(b.page) : 0;
            ::SetScrollInfo(form, b.bar, &info, TRUE);
        }
    }
    // A larger client area may leave the controls scrolled beyond the new
    // range: bring them back.
    Scroll(form, SB_HORZ, SB_ENDSCROLL);
    Scroll(form, SB_VERT, SB_ENDSCROLL);
}

void ClientScroller::Scroll(HWND form, int bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(form, bar, &info);
    int position = info.nPos;
    const int line = 16;
    switch (request) {
        case SB_LINEUP: position -= line; break;
        case SB_LINEDOWN: position += line; break;
        case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        // The track position comes from the scroll information in 32 bits; the scroll message
        // itself carries 16.
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        case SB_TOP: position = info.nMin; break;
        case SB_BOTTOM: position = info.nMax; break;
        // SB_ENDSCROLL from Resized ends up here: the position stays, and the clamp below corrects
        // it if the range has shrunk.
        default: break;
    }
    // The last position that still fills the page: 399 - 300 + 1 = 100. This also pulls SB_BOTTOM
    // back from nMax.
    const int limit = info.nPage == 0 ? 0 : info.nMax - static_cast<int>(info.nPage) + 1;
    position = std::clamp(position, 0, std::max(limit, 0));
    info.fMask = SIF_POS;
    info.nPos = position;
    ::SetScrollInfo(form, bar, &info, TRUE);
    // Compared with the offset the controls were really moved by, not with nPos, because Windows
    // may already have adjusted nPos when the range changed.
    LONG& offset = bar == SB_HORZ ? offset_.x : offset_.y;
    // Moving from offset 100 to position 40 gives 60, which shifts the controls right or down by
    // 60 pixels.
    const int delta = offset - position;
    if (delta == 0) return;
    offset = position;
    ::ScrollWindowEx(form, bar == SB_HORZ ? delta : 0, bar == SB_VERT ? delta : 0, nullptr, nullptr, nullptr, nullptr,
                     SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

}  // namespace rs
