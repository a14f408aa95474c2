// The document's lines of terms, found in its bytes. Needs no page.

function blanksOnly(bytes, start, end) {
  for (let at = start; at < end; ++at) {
    if (bytes[at] !== 0x20 && bytes[at] !== 0x0d && bytes[at] !== 0x0a) return false;
  }
  return true;
}

// The displays of the document as byte ranges: the text between its "$$"
// marks from the display opener on, one display per line of terms (the
// first one starts with the target line). The blanks and line end between
// the two lines of a break are no display. Found by a byte search: the
// largest documents are more than two million bytes, and only the displays
// on screen are turned into text. With `most`, the search stops at that many
// displays (the first page of a series needs only its own, at once).
export function displaysOf(bytes, most = Infinity) {
  const displays = [];
  let opened = -1; // where the text after the last "$$" starts
  for (let at = bytes.indexOf(0x24); at >= 0 && at + 1 < bytes.length; at = bytes.indexOf(0x24, at + 1)) {
    if (bytes[at + 1] !== 0x24) continue;
    if (opened >= 0 && !blanksOnly(bytes, opened, at)) {
      displays.push({ bytes, start: opened, end: at, latex: null, terms: 0 });
      if (displays.length >= most) break;
    }
    opened = at + 2;
    at += 1;
  }
  return displays;
}

// A display's LaTeX text and its number of terms (every term is one
// fraction), read once. asciiText turns bytes into a string (the core's).
export function readDisplay(display, asciiText) {
  if (display.latex === null) {
    display.latex = asciiText(display.bytes.subarray(display.start, display.end)).trim();
    display.terms = display.latex.split('\\over').length - 1;
  }
  return display;
}
