// The page's elements and what is on screen, shared by the page's modules.

const $ = (id) => document.getElementById(id);

export const view = {
  form: $('form'),
  target: $('tr'),
  tolerance: $('tepsilon'),
  calculate: $('calculate'),
  status: $('status'),
  progress: $('progress'),
  separatorNote: $('separator-note'),
  reach: $('reach'),
  startingPoints: $('starting-points'),
  language: $('language'),
  copyLink: $('copy-link'),
  linkCopied: $('link-copied'),
  explanations: $('explanations'),
  failureHelp: $('failure-help'),
  result: $('result'),
  summary: $('summary'),
  downloadTex: $('download-tex'),
  downloadTxt: $('download-txt'),
  sizeTex: $('size-tex'),
  sizeTxt: $('size-txt'),
  counters: $('counters'),
  plot: $('plot'),
  plotText: $('plot-text'),
  play: $('play'),
  speed: $('speed'),
  playPosition: $('play-position'),
  zoomEnd: $('zoom-end'),
  zoomReset: $('zoom-reset'),
  series: $('series'),
  more: $('more'),
  failure: $('failure'),
  failureText: $('failure-text'),
  failureOk: $('failure-ok'),
  newVersion: $('new-version'),
  newVersionReload: $('new-version-reload'),
};

export const page = {
  calculation: null, // the core in its worker, once loaded
  largestReachableMagnitude: NaN,
  presses: 0, // the number of the latest press; an earlier one's result is not shown
  separator: '.',
  language: '', // the browser's first language, which gives the separator
  words: null, // the page's texts in its language (texts.js wordsFor)
  languageRead: null, // resolves once the reader's language and separator are read, after start-up
  failure: null, // the failure shown: {text, help}
  offlineCopy: null, // the service worker's registration, once asked for
  libraries: { plot: null, typesetterScript: null, typesetter: null, asked: false }, // loaded when the form is first used
  resultLaidOut: false, // the result's section laid out once out of sight, before the first result
  shown: null, // what is on screen of the last good run: {run, walk, urls, ...each view's own}
  focusBeforeFailure: null,
};

// Lets the browser paint once (the cleared result, the status) before the
// run holds the thread; the timeout covers a page whose frames are paused.
export function afterNextPaint() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
    setTimeout(resolve, 100);
  });
}

// Lets the browser run what else is waiting (input, a paint) before the
// rest of a long piece of work goes on in a task of its own.
export function nextTask() {
  if (typeof scheduler !== 'undefined' && typeof scheduler.yield === 'function') return scheduler.yield();
  return new Promise((resolve) => setTimeout(resolve, 0));
}
