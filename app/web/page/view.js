// The form's elements, looked up when the page starts (form.js and page.js),
// not when this module is imported; and two helpers that let the browser
// work between the page's steps.

export function theFormElements(doc) {
  const $ = (id) => doc.getElementById(id);
  return {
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
  };
}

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
