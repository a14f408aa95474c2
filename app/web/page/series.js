// The rearranged series, typeset (KaTeX, loaded by the page before
// showTheSeries) from the document's own displays.
import { view, page } from './view.js';
import { displaysOf, readDisplay } from './lines.js';
import { grouped } from './reader.js';

const FIRST_DISPLAYS = 3;   // document lines typeset at the start before "show more"
const LAST_DISPLAYS = 2;    // and at the end
const DISPLAYS_PER_BATCH = 60;  // typeset between two yields to the browser

// Binds "Show more terms"; once, at start-up.
export function startTheSeries() {
  view.more.addEventListener('click', showMoreOfTheSeries);
}

// Nothing of the series of an earlier run stays.
export function clearTheSeries() {
  view.series.replaceChildren();
  view.more.disabled = false;
}

// The first and last lines of the run's document, typeset.
export function showTheSeries(shown) {
  shown.displays = displaysOf(shown.run.files[RearrangeCore.DOCUMENT]);
  shown.head = Math.min(FIRST_DISPLAYS, shown.displays.length);
  shown.tail = Math.min(LAST_DISPLAYS, shown.displays.length - shown.head);
  typesetTheSeries(shown);
}

function typesetDisplay(shown, display) {
  readDisplay(display, RearrangeCore.asciiText);
  shown.termsShown += display.terms;
  const element = document.createElement('div');
  element.className = 'display';
  katex.render(display.latex, element, { displayMode: true, throwOnError: false, output: 'htmlAndMathml' });
  return element;
}

function typesetTheSeries(shown) {
  const displays = shown.displays;
  const head = document.createElement('div');
  const gap = document.createElement('p');
  const tail = document.createElement('div');
  gap.className = 'gap';
  shown.termsShown = 0;
  head.append(...displays.slice(0, shown.head).map((display) => typesetDisplay(shown, display)));
  tail.append(...displays.slice(displays.length - shown.tail).map((display) => typesetDisplay(shown, display)));
  view.series.replaceChildren(head, gap, tail);
  shown.seriesParts = { head, gap, tail };
  describeTheGap(shown);
}

// Every term has one fraction, so the terms left out are those written
// less those typeset.
function describeTheGap(shown) {
  const leftOut = shown.walk.terms - shown.termsShown;
  const { gap } = shown.seriesParts;
  gap.hidden = leftOut === 0;
  gap.textContent = '⋯ ' + grouped(leftOut) + (leftOut === 1 ? ' term' : ' terms') + ' left out here ⋯';
  view.more.hidden = leftOut === 0;
}

// Doubles what is shown at each end, typesetting in batches so that the
// page stays responsive for the longest documents.
async function showMoreOfTheSeries() {
  const shown = page.shown;
  if (!shown || !shown.displays || shown.typesetting) return;
  shown.typesetting = true;
  view.more.disabled = true;
  const hiddenFrom = shown.head;
  const hiddenTo = shown.displays.length - shown.tail;
  const hidden = hiddenTo - hiddenFrom;
  const addToHead = Math.min(hidden, Math.max(shown.head, 1));
  const addToTail = Math.min(hidden - addToHead, Math.max(shown.tail, 1));
  const { head, tail } = shown.seriesParts;
  const tailBefore = tail.firstChild;
  for (let at = 0; at < addToHead || at < addToTail; at += DISPLAYS_PER_BATCH) {
    if (page.shown !== shown) return;
    const headTo = Math.min(addToHead, at + DISPLAYS_PER_BATCH);
    for (let k = at; k < headTo; ++k) head.append(typesetDisplay(shown, shown.displays[hiddenFrom + k]));
    const tailTo = Math.min(addToTail, at + DISPLAYS_PER_BATCH);
    for (let k = at; k < tailTo; ++k) {
      tail.insertBefore(typesetDisplay(shown, shown.displays[hiddenTo - addToTail + k]), tailBefore);
    }
    await new Promise((resolve) => setTimeout(resolve, 0));
  }
  shown.head += addToHead;
  shown.tail += addToTail;
  describeTheGap(shown);
  view.more.disabled = false;
  shown.typesetting = false;
}
