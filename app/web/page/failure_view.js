// The failure dialog: the desktop's message as its message box shows it
// (shortened when too long to show), one line of help under it in the
// reader's language, OK, and the focus given back when it closes.
//
// createTheFailureDialog(document, state, closed) looks up the dialog's
// elements and binds it; it touches nothing before. closed() is called
// once the dialog has been closed.
import { shortenedForTheDialog } from './texts.js';

export function createTheFailureDialog(doc, state, closed) {
  const $ = (id) => doc.getElementById(id);
  const elements = { dialog: $('failure'), text: $('failure-text'), help: $('failure-help'), ok: $('failure-ok') };

  // The message and the line of help in the page's language.
  function showTheTexts() {
    if (!state.failure) return;
    const { text, help } = state.failure;
    elements.text.textContent = shortenedForTheDialog(text, state.words.leftOut);
    elements.help.textContent = state.words.help(help);
    elements.help.hidden = elements.help.textContent === '';
  }

  // A failure shown: the focus goes to OK, and back where it was once the
  // dialog is closed.
  function show(text, help) {
    state.focusBeforeFailure = doc.activeElement;
    state.failure = { text, help };
    showTheTexts();
    elements.dialog.showModal();
    elements.ok.focus();
  }

  // A click on the backdrop or the dialog's frame leaves the focus on OK, as
  // a click beside a message box does.
  elements.dialog.addEventListener('mousedown', (event) => {
    if (event.target === elements.dialog) {
      event.preventDefault();
      elements.ok.focus();
    }
  });
  // Enter closes the dialog wherever in it the focus is (a click on its text
  // may have taken the focus off OK); on OK the button itself takes the key.
  doc.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || !elements.dialog.open || event.target === elements.ok) return;
    event.preventDefault();
    elements.dialog.close('ok');
  });
  elements.dialog.addEventListener('close', () => {
    state.failure = null;
    closed();
    const back = state.focusBeforeFailure;
    state.focusBeforeFailure = null;
    if (back && back !== doc.body && doc.contains(back)) back.focus();
  });
  return { show, showTheTexts };
}
