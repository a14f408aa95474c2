// Every number the page writes itself, in one place: counts, the numbers of
// the counters, captions and explanations, the rows of the table of sign
// changes, and the labels of the plots' axes. Written with the decimal
// separator the page reads the boxes with, counts grouped by threes with
// narrow no-break spaces (the same in every language, and never mistaken
// for a decimal mark), and one minus sign, "−". The files and the desktop's
// messages are never written here: they keep their own format. Needs no
// page.

export const MINUS = '\u2212';
export const GROUP = '\u202f';
const NO_NUMBER = '—';

// The digits of a whole number's text grouped by threes.
function groupedDigits(digits) {
  return digits.replace(/\B(?=(\d{3})+(?!\d))/g, GROUP);
}

// A count (a whole number of terms, bytes, rows...) grouped by threes.
export function groupedCount(value) {
  const text = String(value);
  const match = /^(-?)(\d+)$/.exec(text);
  if (!match) return text.replaceAll('-', MINUS);
  return (match[1] ? MINUS : '') + groupedDigits(match[2]);
}

// Turns a number's text as JavaScript writes it ("-1234.5", "1.5e-7") into
// the page's: the separator, the minus sign, the whole part grouped.
function localized(text, separator) {
  const match = /^(-?)(\d+)(\.\d+)?(e[+-]?\d+)?$/.exec(text);
  if (!match) return text.replaceAll('-', MINUS);
  const [, sign, whole, fraction = '', exponent = ''] = match;
  return (
    (sign ? MINUS : '') +
    groupedDigits(whole) +
    (fraction ? separator + fraction.slice(1) : '') +
    exponent.replace('+', '').replace('-', MINUS)
  );
}

// A double as its shortest text that reads back as the same double (what
// String gives), in the page's way; '—' for no number.
export function numberText(value, separator) {
  return Number.isFinite(value) ? localized(String(value), separator) : NO_NUMBER;
}

// A double rounded to `digits` significant digits, written as numberText
// writes it (six by default, for a distance).
export function roughlyText(value, separator, digits = 6) {
  return Number.isFinite(value) ? numberText(Number(value.toPrecision(digits)), separator) : NO_NUMBER;
}

// The names the views used before the formatter had a module of its own.
export const readerNumber = numberText;
export function roughNumber(value, separator, digits = 3) {
  return roughlyText(value, separator, digits);
}
export const grouped = groupedCount;

// ---------------------------------------------------------------------------
// The axes' labels

// 10 to a whole power, exactly as the text "1e<power>" reads.
function tenTo(power) {
  return Number('1e' + power);
}

// count·mantissa·10^power with the step's own decimals and no float noise,
// in JavaScript's notation.
function plainSteps(count, { mantissa, power }) {
  const digits = count * mantissa;
  if (power >= 0) return String(digits * tenTo(power));
  const decimals = -power;
  const sign = digits < 0 ? '-' : '';
  const text = String(Math.abs(digits)).padStart(decimals + 1, '0');
  return sign + text.slice(0, text.length - decimals) + '.' + text.slice(text.length - decimals);
}

// The same for a distance from the reference: "4e-14", "-2e-14", "0", or
// "30" and "0.02" where that is shorter.
function offsetSteps(count, { mantissa, power }) {
  const digits = count * mantissa;
  if (digits === 0) return '0';
  if (power >= 0 && power <= 6) return String(digits * tenTo(power));
  if (power < 0 && power >= -4) return (digits / tenTo(-power)).toFixed(-power);
  return digits + 'e' + power;
}

// Labels of the term axis: whole numbers, grouped; where the room is short
// (compact) the thousands from 10 000 on as "94k", "94,1k" or "94,05k", with
// as many decimals as every tick of the axis needs to be written exactly, so
// that no two ticks read the same. Ticks that are no whole tens stay whole
// numbers.
function termLabels(ticks, compact, separator) {
  const large = ticks.filter((tick) => tick >= 10000);
  const decimals =
    compact && large.length > 0 ? [0, 1, 2].find((d) => large.every((tick) => tick % tenTo(3 - d) === 0)) : undefined;
  return ticks.map((tick) => {
    const whole = Math.round(tick);
    if (decimals === undefined || whole < 10000) return groupedCount(whole);
    return localized((whole / 1000).toFixed(decimals), separator) + 'k';
  });
}

// A power of ten as the distance axis writes it, the same at every zoom:
// 1000 down to 0.001 written out, beyond them 1e4, 1e−4.
function powerOfTen(power, separator) {
  if (power >= 0 && power <= 3) return groupedCount(tenTo(power));
  if (power < 0 && power >= -3) return '0' + separator + '0'.repeat(-power - 1) + '1';
  return '1e' + String(power).replace('-', MINUS);
}

// ---------------------------------------------------------------------------
// The formatter of one page: every function above with the page's separator.

export function numberFormat(separator = '.') {
  return {
    separator,
    count: groupedCount,
    number: (value) => numberText(value, separator),
    roughly: (value, digits = 6) => roughlyText(value, separator, digits),
    // Exactly `digits` significant digits, trailing zeros kept (a sum beside
    // the play control, whose width stays as it plays).
    significant: (value, digits) =>
      Number.isFinite(value) ? localized(value.toPrecision(digits), separator) : NO_NUMBER,
    // The term axis's ticks (scales.js termTicks).
    termLabels: (ticks, compact) => termLabels(ticks, compact, separator),
    // The partial-sum axis's ticks (scales.js valueTicks): plain values, or
    // signed distances from the reference ("+2e−14").
    valueLabels: ({ counts, step, offset }) =>
      counts.map((count) => {
        if (!offset) return localized(plainSteps(count, step), separator);
        const text = localized(offsetSteps(count, step), separator);
        return count > 0 ? '+' + text : text;
      }),
    // The distance axis's ticks (scales.js distanceTicks).
    powerLabels: ({ powers }) => powers.map((power) => powerOfTen(power, separator)),
  };
}
