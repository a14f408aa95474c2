// The texts of the plots, the table of sign changes, the played walk and the
// series window, in the page's language (the page's state hands it to the
// views), from the language's file of words (words/). The numbers reach
// them already written by numbers.js. Needs no page, but for
// whenTheLanguageIsSet, which watches the page's language.
import { CATALOGUES, ENGLISH, catalogueOf } from './words/languages.js';
import { messagesFor } from './words/messages.js';

// The keys of the texts the page writes into its elements once (by
// data-text), as `static`.
const STATIC_KEYS = [
  'plotsHeading',
  'sumPlot',
  'distancePlot',
  'keyDistance',
  'keyEpsilon',
  'keyZero',
  'duration',
  'seconds3',
  'seconds10',
  'seconds30',
  'minute1',
  'zoomIn',
  'zoomOut',
  'zoomEnd',
  'zoomReset',
  'plotKeys',
  'changesHeading',
  'changesHint',
  'changesCsv',
  'changesCsvSpreadsheet',
  'seriesPagesHint',
  'seriesScrolls',
  'seriesPages',
  'seriesFirst',
  'seriesPrevious',
  'seriesNext',
  'seriesLast',
  'seriesGoTo',
  'seriesGo',
];

function textsOf(catalogue) {
  const { say } = messagesFor(catalogue, ENGLISH);
  return {
    static: Object.fromEntries(STATIC_KEYS.map((key) => [key, say(key)])),
    sumAxisShort: say('sumAxisShort'),
    sumOffsetAxisShort: (target) => say('sumOffsetAxisShort', { target }),
    distanceAxisShort: say('distanceAxisShort'),
    sumAxis: say('sumAxis'),
    sumOffsetAxis: (target) => say('sumOffsetAxis', { target }),
    distanceAxis: say('distanceAxis'),
    termAxis: say('termAxis'),
    termAxisShort: say('termAxisShort'),
    // c: the window's numbers as written, but zeros, a count; changes, a
    // count (a number, or written with its digits grouped).
    caption: (c) => captionText(say, 'caption', 'captionWhole', c),
    noTerms: say('noTerms'),
    playing: say('playing'),
    stop: say('stop'),
    play: say('play'),
    position: (term, terms, sum) => say('position', { term, terms, sum }),
    paused: (position) => say('paused', { position }),
    ended: (position) => say('ended', { position }),
    stillEnded: (position) => say('stillEnded', { position }),
    changeTerm: say('changeTerm'),
    changeSum: say('changeSum'),
    changeLength: say('changeLength'),
    changeCount: (count) => say('changeCount', { count }),
    noChanges: say('noChanges'),
    seriesPlace: (c) => say('seriesPlace', c),
    noSuchTerm: (terms) => say('noSuchTerm', { terms }),
  };
}

// A plot's caption (`key`, with `wholeKey` when the window shows every
// term): the clauses of the exact zeros and of the sign changes agree with
// their counts.
export function captionText(say, key, wholeKey, c) {
  return say(key, {
    ...c,
    whole: c.whole ? say(wholeKey) : '',
    zeros: c.zeros ? say('captionZeros', { zeros: c.zeros }) : '',
    changes: say('captionChanges', { changes: c.changes }),
  });
}

const TEXTS = new Map(CATALOGUES.map((catalogue) => [catalogue.language, textsOf(catalogue)]));

// The texts for a language tag ("de-DE" gives the German ones); English for
// any other language.
export function viewTexts(language) {
  const primary = String(language || '')
    .toLowerCase()
    .split('-')[0];
  return catalogueOf(primary) ? TEXTS.get(primary) : TEXTS.get(ENGLISH.language);
}

// A function run whenever the page's language is set again (the lang of
// the html element), so that the views can write their texts anew.
export function whenTheLanguageIsSet(rewrite) {
  new MutationObserver(rewrite).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
}

// The languages there are texts for.
export const VIEW_LANGUAGES = CATALOGUES.map((catalogue) => catalogue.language);

// The numbers in the views' texts are written by numbers.js (these names
// stay here for the modules that import them from this one).
export { readerNumber, roughNumber, groupedCount } from './numbers.js';
