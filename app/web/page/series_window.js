// Which of the document's lines of terms the typeset series shows: a page of
// lines at a time, any page reachable, a term found by its number. Needs no
// page.

// The number of the first term on each display of the document, counted
// from the fractions ("\over") in its bytes, with the count of all terms at
// the end: firsts[k] is the first term of display k, firsts[k + 1] - firsts[k]
// its number of terms. displays: byte ranges {bytes, start, end}.
export function firstTerms(displays) {
  const firsts = new Int32Array(displays.length + 1);
  let counted = 1;
  displays.forEach((display, k) => {
    firsts[k] = counted;
    counted += fractionsIn(display.bytes, display.start, display.end);
  });
  firsts[displays.length] = counted;
  return firsts;
}

// "\over" in bytes[start, end).
function fractionsIn(bytes, start, end) {
  let count = 0;
  for (let at = bytes.indexOf(0x5c, start); at >= 0 && at + 4 < end; at = bytes.indexOf(0x5c, at + 1)) {
    if (bytes[at + 1] === 0x6f && bytes[at + 2] === 0x76 && bytes[at + 3] === 0x65 && bytes[at + 4] === 0x72)
      count += 1;
  }
  return count;
}

// The display that holds term `term` (from 1), by a binary search of firsts;
// a term past the end gives the last display.
export function displayOfTerm(firsts, term) {
  const displays = firsts.length - 1;
  if (displays <= 0) return 0;
  let low = 0;
  let high = displays - 1;
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if (firsts[middle] <= term) low = middle;
    else high = middle - 1;
  }
  return low;
}

// The page of `size` displays that starts at `first`, kept within the
// document: {first, last} (last excluded).
export function pageAt(first, size, displays) {
  const start = Math.max(0, Math.min(Math.floor(first), displays - size));
  return { first: start, last: Math.min(displays, start + size) };
}
