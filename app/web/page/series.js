// The rearranged series, typeset (KaTeX, loaded by the page before
// showTheSeries) from the document's own displays, a page of lines at a
// time: the first page at once, then any page of the document by the
// buttons, PageUp and PageDown in the region, or a term's number. Only the
// lines in sight are ever turned into text and typeset.
//
// createTheSeries(document, state) looks up the series' elements and binds
// its controls; it touches nothing before.
import { displaysOf, readDisplay } from './lines.js';
import { firstTerms, displayOfTerm, pageAt } from './series_window.js';
import { viewTexts } from './view_texts.js';

const LINES_A_PAGE = 10;
const TYPESETTING = { displayMode: true, throwOnError: false, output: 'mathml' };
const A_LINE_OF_THE_DOCUMENTS_KIND = 's = 1 + {1 \\over 3} - {1 \\over 2} + {1 \\over 5}';

// KaTeX's first line costs it several times what the ones after it do (its
// code compiled on first use): a line of the document's kind, typeset to a
// string at the reader's first use of the form, takes that cost before any
// press.
export function warmUpTheTypesetter() {
  katex.renderToString(A_LINE_OF_THE_DOCUMENTS_KIND, TYPESETTING);
}

// The first typeset line the browser lays out with KaTeX's stylesheet costs
// it several times what the ones after it do: one is laid out out of sight,
// in one task, and let go, so nothing of it is painted.
export function layOutATypesetLine(doc) {
  const element = doc.createElement('div');
  element.className = 'display';
  element.style.cssText = 'position: absolute; left: -10000px; top: 0; visibility: hidden';
  katex.render(A_LINE_OF_THE_DOCUMENTS_KIND, element, TYPESETTING);
  doc.body.append(element);
  element.getBoundingClientRect();
  element.remove();
}

// Finding a large document's lines, and typesetting the first page of them,
// cost several times as much the first times as later (the engine compiles
// the code better once it has run): page.js has both done with the core's
// warm-up run, the lines typeset to text and let go.
export function warmUpTheSearch(run) {
  displaysOf(run.files[RearrangeCore.DOCUMENT]);
}

export function warmUpTheTypesetterWith(run) {
  for (const display of displaysOf(run.files[RearrangeCore.DOCUMENT], LINES_A_PAGE)) {
    readDisplay(display, RearrangeCore.asciiText);
    katex.renderToString(display.latex, TYPESETTING);
  }
}

export function createTheSeries(doc, state) {
  const $ = (id) => doc.getElementById(id);
  const parts = {
    series: $('series'),
    first: $('series-first'),
    previous: $('series-previous'),
    next: $('series-next'),
    last: $('series-last'),
    term: $('series-term'),
    go: $('series-go'),
    place: $('series-place'),
    nav: $('series-nav'),
  };
  const texts = () => viewTexts(state.language);

  // Nothing of the series of an earlier run stays.
  function clearTheSeries() {
    parts.series.replaceChildren();
    parts.place.textContent = '';
    parts.nav.hidden = true;
  }

  // The first page of the run's document, typeset: its lines are found by
  // reading no further than they go, since finding all of a large document's
  // lines takes as long as typesetting a page. The buttons turn the page once
  // the rest are found too (findTheWholeSeries, in a task of its own).
  function showTheFirstPage(shown) {
    shown.displays = null;
    shown.firstTerms = null; // counted when a page past the first is asked for
    shown.seriesPage = null;
    shown.firstPage = displaysOf(shown.run.files[RearrangeCore.DOCUMENT], LINES_A_PAGE);
    parts.series.replaceChildren(...shown.firstPage.map(typesetDisplay));
  }

  // All the lines of the document, for the buttons and the place of the page;
  // those of the first page as already read.
  function findTheWholeSeries(shown) {
    shown.displays = displaysOf(shown.run.files[RearrangeCore.DOCUMENT]);
    shown.displays.splice(0, shown.firstPage.length, ...shown.firstPage);
    parts.nav.hidden = shown.displays.length <= LINES_A_PAGE;
    showThePage(shown, pageAt(0, LINES_A_PAGE, shown.displays.length));
  }

  function turnTo(where) {
    const shown = state.shown;
    if (!shown || !shown.displays || !shown.seriesPage) return;
    typesetThePage(shown, where(shown.seriesPage.first));
  }

  // The page that holds the term typed (digits, blanks and separators of
  // thousands allowed), starting at its line.
  function goToTheTerm() {
    const shown = state.shown;
    if (!shown || !shown.displays) return;
    const digits = parts.term.value.replace(/[\s.,'\u00a0\u202f]/g, '');
    const term = /^\d+$/.test(digits) ? Number(digits) : NaN;
    if (!(term >= 1 && term <= shown.walk.terms)) {
      parts.place.textContent = texts().noSuchTerm(state.format.count(shown.walk.terms));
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
    const element = doc.createElement('div');
    element.className = 'display';
    element.dataset.line = String(line + 1);
    katex.render(display.latex, element, TYPESETTING);
    return element;
  }

  function typesetThePage(shown, first) {
    const displays = shown.displays;
    const lines = pageAt(first, LINES_A_PAGE, displays.length);
    const elements = [];
    for (let line = lines.first; line < lines.last; ++line) elements.push(typesetDisplay(displays[line], line));
    parts.series.replaceChildren(...elements);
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
            first: state.format.count(lines.first + 1),
            last: state.format.count(lines.last),
            lines: state.format.count(displays.length),
            firstTerm: state.format.count(Math.min(terms.first, shown.walk.terms)),
            lastTerm: state.format.count(terms.last),
            terms: state.format.count(shown.walk.terms),
          });
  }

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
  parts.series.addEventListener('keydown', (event) => {
    if (event.key === 'PageDown') turnTo((at) => at + LINES_A_PAGE);
    else if (event.key === 'PageUp') turnTo((at) => at - LINES_A_PAGE);
    else return;
    event.preventDefault();
  });
  return {
    clearTheSeries,
    showTheFirstPage,
    findTheWholeSeries,
    // A series that could not be typeset says why in its place.
    cannotTypeset(text) {
      parts.series.textContent = text;
    },
    // The page's language changed: the place of the page in it.
    showTheTexts() {
      const shown = state.shown;
      if (shown && shown.seriesPage) writeThePlace(shown, shown.seriesPage);
    },
  };
}
