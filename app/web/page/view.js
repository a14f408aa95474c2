// The page's elements and what is on screen, shared by the page's modules.

const $ = (id) => document.getElementById(id);

export const view = {
  form: $('form'),
  target: $('tr'),
  tolerance: $('tepsilon'),
  calculate: $('calculate'),
  status: $('status'),
  separatorNote: $('separator-note'),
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
};

export const page = {
  core: null,
  separator: '.',
  language: '',
  busy: false,
  libraries: { plot: null, typesetter: null, prefetched: false },   // fetched when the form is first used
  shown: null,       // what is on screen of the last good run: {run, walk, urls, ...each view's own}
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
