// The sign changes of a walk: where a run of terms of one sign gives way to
// the other, the partial sum just before (the one that crossed the target)
// and how many terms the run that ended had. Needs no page.

// steps: the core's {indices, sums}; an odd index is a positive term.
// Returns {count, terms, sums, lengths}: term numbers from 1 of the first
// term of each new run, the sum after the term before it, and the length of
// the run it ends.
export function signChanges({ indices, sums }) {
  let count = 0;
  for (let step = 1; step < indices.length; ++step) {
    if (((indices[step] ^ indices[step - 1]) & 1) === 1) count += 1;
  }
  const terms = new Int32Array(count);
  const before = new Float64Array(count);
  const lengths = new Int32Array(count);
  let row = 0;
  let runStart = 0;
  for (let step = 1; step < indices.length; ++step) {
    if (((indices[step] ^ indices[step - 1]) & 1) === 0) continue;
    terms[row] = step + 1;
    before[row] = sums[step - 1];
    lengths[row] = step - runStart;
    runStart = step;
    row += 1;
  }
  return { count, terms, sums: before, lengths };
}

// The two forms of the table as a CSV file. The universal one (comma, point)
// is what programs read; the spreadsheet one is what a spreadsheet set to a
// language that writes a decimal comma reads into cells: ";" between the
// fields, a decimal comma, and a byte order mark so that it takes the file
// as UTF-8.
export const UNIVERSAL_CSV = { field: ',', decimal: '.', mark: '' };
export const SPREADSHEET_CSV = { field: ';', decimal: ',', mark: '\ufeff' };

// The spreadsheet form for a reader whose numbers have this decimal
// separator, or null when the universal file is that form already.
export function spreadsheetFormFor(separator) {
  return separator === ',' ? SPREADSHEET_CSV : null;
}

// A field as it stands, or quoted (its quotes doubled) when it holds the
// field separator, a quote or a line break.
function csvField(text, form) {
  return text.includes(form.field) || /["\r\n]/.test(text) ? '"' + text.replaceAll('"', '""') + '"' : text;
}

// The table as CSV in the form {field, decimal, mark}, one row a line (CR
// LF, as the format's own description has it): the header row, then the
// term numbers and run lengths in digits alone and the sums as the shortest
// text that reads back as the same double, with the form's decimal mark.
export function changesAsCsv(changes, header, form = UNIVERSAL_CSV) {
  const lines = [header.map((text) => csvField(text, form)).join(form.field)];
  for (let row = 0; row < changes.count; ++row) {
    const sum = String(changes.sums[row]).replace('.', form.decimal);
    lines.push(changes.terms[row] + form.field + sum + form.field + changes.lengths[row]);
  }
  return form.mark + lines.join('\r\n') + '\r\n';
}

// The rows a scrolled list of `count` rows of `rowHeight` shows at
// `scrollTop` in a view `viewHeight` high, with `spare` rows more at each
// end: {first, last} (last excluded).
export function visibleRows(scrollTop, viewHeight, rowHeight, count, spare = 8) {
  if (count === 0 || !(rowHeight > 0)) return { first: 0, last: 0 };
  const first = Math.max(0, Math.floor(scrollTop / rowHeight) - spare);
  const last = Math.min(count, Math.ceil((scrollTop + viewHeight) / rowHeight) + spare);
  return { first: Math.min(first, last), last };
}

// How many of the sign changes lie between the terms from and to (from 1,
// both included): those whose new run starts after `from`, up to `to`.
export function changesBetween(changes, from, to) {
  return lowerBound(changes.terms, to + 1) - lowerBound(changes.terms, from + 1);
}

// The first index whose value is not below `value` in a sorted list.
function lowerBound(values, value) {
  let low = 0;
  let high = values.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (values[middle] < value) low = middle + 1;
    else high = middle;
  }
  return low;
}
