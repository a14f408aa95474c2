// The form, interactive as soon as the page is read: the button is enabled
// and a press is taken from then on. Everything else of the page (its texts
// in the reader's language, the run by pattern, the failure dialog, the
// views of a result) is page.js. Its modules come in the same round of
// requests as this one, but the browser takes some milliseconds to fetch
// them all over a handful of connections and to compile and run them: a
// press made before page.js has started is kept, and made once it has.
import { theFormElements } from './view.js';

const view = theFormElements(document);

let pressWaiting = false;

function keepThePress(event) {
  event.preventDefault();
  pressWaiting = true;
}

view.form.addEventListener('submit', keepThePress);
view.calculate.disabled = false;
performance.mark('form-interactive');

import('./page.js').then(
  (rest) => {
    view.form.removeEventListener('submit', keepThePress);
    rest.start(document, pressWaiting);
  },
  (error) => {
    // Without its own code the page can show nothing of a run.
    view.form.removeEventListener('submit', keepThePress);
    view.calculate.disabled = true;
    view.status.textContent = 'The page could not load its own code (' + error.message + '): reload it to try again.';
  },
);
