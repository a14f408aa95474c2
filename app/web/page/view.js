// The form's view and the page's frame, made when the page starts (form.js
// and page.js), not when this module is imported; and two helpers that let
// the browser work between the page's steps.
import { fillTheLanguageSwitch } from './language_switch.js';

// The form's elements (form.js takes the form, the button and the status
// line from here before page.js has come).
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

// The form: the two boxes, the button, the status line and the progress
// bar, the notes under the boxes, the starting points, the language switch
// and "Copy link". It shows what it is given and hands the reader's actions
// to the handlers bound.
export function createTheForm(doc) {
  const elements = theFormElements(doc);
  return {
    texts: () => ({ target: elements.target.value, tolerance: elements.tolerance.value }),
    setTexts(target, tolerance) {
      elements.target.value = target;
      elements.tolerance.value = tolerance;
    },
    // A status of the page's own (the loading text goes with it).
    showStatus(text) {
      delete elements.status.dataset.text;
      elements.status.textContent = text;
    },
    // The same text again, set only when it differs, so that the live
    // region does not say it twice.
    keepTheStatus(text) {
      if (elements.status.textContent !== text) elements.status.textContent = text;
    },
    // The loading text goes, unless a press has put its own there meanwhile.
    clearTheLoadingStatus() {
      if (elements.status.dataset.text === 'loading') this.showStatus('');
    },
    showProgress(shown) {
      elements.progress.hidden = !shown;
    },
    takeNoPress() {
      elements.calculate.disabled = true;
      elements.progress.hidden = true;
    },
    showTheNotes(separatorNote, reach) {
      elements.separatorNote.textContent = separatorNote;
      elements.reach.textContent = reach;
    },
    showTheReach(text) {
      elements.reach.textContent = text;
    },
    // Links that fill the boxes and press: [{href, text, press}].
    showTheStartingPoints(points) {
      const parts = [];
      points.forEach(({ href, text, press }, at) => {
        const link = doc.createElement('a');
        link.href = href;
        link.textContent = text;
        link.addEventListener('click', (event) => {
          event.preventDefault();
          press();
        });
        parts.push(...(at > 0 ? [' · ', link] : [link]));
      });
      elements.startingPoints.replaceChildren(...parts);
    },
    // The language switch's options ([{value, label, lang}], from
    // language_switch.js switchOptions), `chosen` selected.
    offerTheLanguages(options, chosen) {
      fillTheLanguageSwitch(elements.language, options, chosen);
    },
    showTheLanguage(language) {
      elements.language.value = language;
    },
    chosenLanguage: () => elements.language.value,
    showLinkCopied(text) {
      elements.linkCopied.textContent = text;
    },
    bindPress(handler) {
      elements.form.addEventListener('submit', (event) => {
        event.preventDefault();
        handler();
      });
    },
    // The reader's first use of the form: a box or the button gets the
    // focus or the pointer.
    bindFirstUse(handler) {
      elements.form.addEventListener('focusin', handler);
      elements.form.addEventListener('pointerdown', handler);
    },
    bindLanguageChoice(handler) {
      elements.language.addEventListener('change', handler);
    },
    bindCopyLink(handler) {
      elements.copyLink.addEventListener('click', handler);
    },
  };
}

// The page around the views: its state and language on the html element,
// and the texts the markup names by key (data-text, data-text-aria-label).
export function createThePageFrame(doc) {
  const root = doc.documentElement;
  return {
    setState(name) {
      root.dataset.state = name;
    },
    coreIsReady() {
      root.dataset.core = 'ready';
    },
    showTheTexts(language, texts) {
      root.lang = language;
      for (const element of doc.querySelectorAll('[data-text]')) {
        const text = texts[element.dataset.text];
        if (typeof text === 'string') element.textContent = text;
      }
      for (const element of doc.querySelectorAll('[data-text-aria-label]')) {
        element.setAttribute('aria-label', texts[element.dataset.textAriaLabel]);
      }
    },
  };
}

// The notice of a new version (new_version.js decides when it shows): the
// notice and its button, which the click handed in opens.
export function createTheNewVersionNotice(doc) {
  const notice = doc.getElementById('new-version');
  const button = doc.getElementById('new-version-reload');
  return {
    show(open) {
      notice.hidden = false;
      button.disabled = false;
      button.onclick = open;
    },
    opening() {
      button.disabled = true;
    },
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
