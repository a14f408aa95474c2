// The rearranged series, typeset (KaTeX, loaded by the page before
// showTheSeries) from the document's own displays, a page of lines at a
// time: the first page at once, then any page of the document by the
// buttons, PageUp and PageDown in the region, or a term's number. Only the
// lines in sight are ever turned into text and typeset.
import { view, page, afterNextPaint } from './view.js';
import { displaysOf, readDisplay } from './lines.js';
import { firstTerms, displayOfTerm, pageAt } from './series_window.js';
import { viewTexts, groupedCount, whenTheLanguageIsSet } from './view_texts.js';

const LINES_A_PAGE = 10;
const LINES_A_TASK = 5; // at a new result
const A_LINE_OF_THE_DOCUMENTS_KIND = 's = 1 + {1 \\over 3} - {1 \\over 2} + {1 \\over 5}';

const $ = (id) => document.getElementById(id);
const parts = {
  first: $('series-first'),
  previous: $('series-previous'),
  next: $('series-next'),
  last: $('series-last'),
  term: $('series-term'),
  go: $('series-go'),
  place: $('series-place'),
  nav: $('series-nav'),
};

function texts() {
  return viewTexts(document.documentElement.lang);
}

// Binds the series' controls; once, at start-up.
export function startTheSeries() {
  parts.first.addEventListener('click', () => turnTo(() => 0));
  parts.previous.addEventListener('click', () => turnTo((at) => at - LINES_A_PAGE));
  parts.next.addEventListener('click', () => turnTo((at) => at + LINES_A_PAGE));
  parts.last.addEventListener('click', () => turnTo(() => Infinity));
  parts.go.addEventListener('click', goToTheTerm);
  parts.term.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      goToTheTerm();
    }
  });
  whenTheLanguageIsSet(() => {
    const shown = page.shown;
    if (shown && shown.seriesPage) writeThePlace(shown, shown.seriesPage);
  });
  view.series.addEventListener('keydown', (event) => {
    if (event.key === 'PageDown') turnTo((at) => at + LINES_A_PAGE);
    else if (event.key === 'PageUp') turnTo((at) => at - LINES_A_PAGE);
    else return;
    event.preventDefault();
  });
}

// KaTeX's first line costs it several times what the ones after it do (its
// code compiled on first use): a line of the document's kind, typeset to a
// string at the reader's first use of the form, takes that cost before any
// press.
export function warmUpTheTypesetter() {
  katex.renderToString(A_LINE_OF_THE_DOCUMENTS_KIND, {
    displayMode: true,
    throwOnError: false,
    output: 'mathml',
  });
}

// The first typeset line the browser lays out with KaTeX's stylesheet costs
// it several times what the ones after it do: one is laid out out of sight,
// in one task, and let go, so nothing of it is painted.
export function layOutATypesetLine() {
  const element = document.createElement('div');
  element.className = 'display';
  element.style.cssText = 'position: absolute; left: -10000px; top: 0; visibility: hidden';
  katex.render(A_LINE_OF_THE_DOCUMENTS_KIND, element, {
    displayMode: true,
    throwOnError: false,
    output: 'mathml',
  });
  document.body.append(element);
  element.getBoundingClientRect();
  element.remove();
}

// Nothing of the series of an earlier run stays.
export function clearTheSeries() {
  view.series.replaceChildren();
  parts.place.textContent = '';
  parts.nav.hidden = true;
}

// The first page of the run's document, typeset a few lines a task, each
// part painted before the next is typeset: typesetting a line and laying
// out what it gives take the browser some milliseconds each, and a page at
// once made tasks of 50 ms and more. The buttons turn the page once it is
// all there.
export async function showTheSeries(shown) {
  shown.displays = displaysOf(shown.run.files[RearrangeCore.DOCUMENT]);
  shown.firstTerms = null; // counted when a page past the first is asked for
  shown.seriesPage = null;
  parts.nav.hidden = shown.displays.length <= LINES_A_PAGE;
  const lines = pageAt(0, LINES_A_PAGE, shown.displays.length);
  view.series.replaceChildren();
  for (let line = lines.first; line < lines.last; line += LINES_A_TASK) {
    if (line > lines.first) {
      await afterNextPaint();
      if (page.shown !== shown) return;
    }
    const end = Math.min(lines.last, line + LINES_A_TASK);
    for (let at = line; at < end; ++at) view.series.append(typesetDisplay(shown.displays[at], at));
  }
  showThePage(shown, lines);
}

function turnTo(where) {
  const shown = page.shown;
  if (!shown || !shown.displays || !shown.seriesPage) return;
  typesetThePage(shown, where(shown.seriesPage.first));
}

// The page that holds the term typed (digits, blanks and separators of
// thousands allowed), starting at its line.
function goToTheTerm() {
  const shown = page.shown;
  if (!shown || !shown.displays) return;
  const digits = parts.term.value.replace(/[\s.,'\u00a0\u202f]/g, '');
  const term = /^\d+$/.test(digits) ? Number(digits) : NaN;
  if (!(term >= 1 && term <= shown.walk.terms)) {
    parts.place.textContent = texts().noSuchTerm(groupedCount(shown.walk.terms));
    return;
  }
  typesetThePage(shown, displayOfTerm(firstTermsOf(shown), term));
}

// The first term of every line: a count of the whole document's fractions,
// made once, when a page other than the first is shown.
function firstTermsOf(shown) {
  if (!shown.firstTerms) shown.firstTerms = firstTerms(shown.displays);
  return shown.firstTerms;
}

// The first term of the page's first line and the last term of its last.
function termsOnThePage(shown, lines) {
  if (lines.first === 0) {
    let terms = 0;
    for (let line = 0; line < lines.last; ++line) terms += shown.displays[line].terms;
    return { first: 1, last: terms };
  }
  const firsts = firstTermsOf(shown);
  return { first: firsts[lines.first], last: firsts[lines.last] - 1 };
}

function typesetDisplay(display, line) {
  readDisplay(display, RearrangeCore.asciiText);
  const element = document.createElement('div');
  element.className = 'display';
  element.dataset.line = String(line + 1);
  katex.render(display.latex, element, { displayMode: true, throwOnError: false, output: 'mathml' });
  return element;
}

function typesetThePage(shown, first) {
  const displays = shown.displays;
  const lines = pageAt(first, LINES_A_PAGE, displays.length);
  const elements = [];
  for (let line = lines.first; line < lines.last; ++line) elements.push(typesetDisplay(displays[line], line));
  view.series.replaceChildren(...elements);
  showThePage(shown, lines);
}

// The page's place and the buttons that turn it, for the lines shown.
function showThePage(shown, lines) {
  const displays = shown.displays;
  shown.seriesPage = lines;
  writeThePlace(shown, lines);
  parts.first.disabled = parts.previous.disabled = lines.first === 0;
  parts.next.disabled = parts.last.disabled = lines.last >= displays.length;
}

// Which lines and terms the page shows, said under the buttons.
function writeThePlace(shown, lines) {
  const displays = shown.displays;
  const terms = termsOnThePage(shown, lines);
  parts.place.textContent =
    displays.length === 0
      ? ''
      : texts().seriesPlace({
          first: groupedCount(lines.first + 1),
          last: groupedCount(lines.last),
          lines: groupedCount(displays.length),
          firstTerm: groupedCount(Math.min(terms.first, shown.walk.terms)),
          lastTerm: groupedCount(terms.last),
          terms: groupedCount(shown.walk.terms),
        });
}
