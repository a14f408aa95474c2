// Starts the calculation core in its worker as soon as the page's head is
// read, before the page is laid out and painted; page.js takes it when it
// runs, and starts another one through startCoreWorker when a press
// supersedes a run. Opened from a file, the browser runs neither the
// worker nor the page's modules: the page then says how to serve it.
'use strict';

// A worker with the core, a promise of its first message (resolves when
// the core is ready, rejects when it could not be loaded) and one of the
// largest reachable magnitude, which follows.
// The core's module, compiled once off the main thread while the workers
// start (null where the browser cannot: the worker then compiles it).
let compiledCore = null;
function compileTheCore() {
  if (!compiledCore) {
    // Requested at once, not in a later microtask, so that nothing else this
    // script does holds up the request.
    try {
      compiledCore = WebAssembly.compileStreaming(fetch('rearrange.wasm')).catch(() => null);
    } catch {
      compiledCore = Promise.resolve(null); // no compileStreaming: the worker compiles it
    }
  }
  return compiledCore;
}

window.startCoreWorker = function () {
  const worker = new Worker('core_worker.js');
  compileTheCore().then((module) => worker.postMessage({ kind: 'module', module }));
  let reached;
  const reach = new Promise((resolve) => {
    reached = resolve;
  });
  const ready = new Promise((resolve, reject) => {
    const first = (event) => {
      if (event.data.kind === 'reach') {
        worker.removeEventListener('message', first);
        reached(event.data.largestReachableMagnitude);
      } else if (event.data.kind === 'ready') {
        resolve(event.data);
      } else {
        worker.removeEventListener('message', first);
        reject(new Error(event.data.message));
      }
    };
    worker.addEventListener('message', first);
    worker.addEventListener(
      'error',
      (event) => {
        event.preventDefault();
        reject(new Error(event.message || 'core_worker.js could not be run'));
      },
      { once: true },
    );
  });
  return { worker, ready, reach };
};

// One sentence in the reader's language (the page's own texts are modules,
// which a page opened from a file does not run).
const SERVE_IT = {
  en: 'Opened as a file, this page cannot run: serve its folder over HTTP, for example with “python3 -m http.server” in it, and open http://localhost:8000/.',
  de: 'Als Datei geöffnet kann diese Seite nicht laufen: Stellen Sie ihren Ordner über HTTP bereit, etwa mit „python3 -m http.server“ darin, und öffnen Sie http://localhost:8000/.',
  pl: 'Otwarta jako plik strona nie może działać: udostępnij jej folder przez HTTP, na przykład poleceniem „python3 -m http.server” w nim, i otwórz http://localhost:8000/.',
};

function sayHowToServeIt() {
  const languages =
    navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
  const known = languages.map((tag) => String(tag).slice(0, 2).toLowerCase()).find((code) => code in SERVE_IT);
  const sentence = SERVE_IT[known || 'en'];
  const show = () => {
    const status = document.getElementById('status');
    if (status) status.textContent = sentence;
    document.documentElement.dataset.state = 'file';
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', show);
  else show();
}

if (location.protocol === 'file:') {
  sayHowToServeIt();
} else {
  try {
    window.coreStarting = window.startCoreWorker();
  } catch (error) {
    window.coreStarting = { worker: null, ready: Promise.reject(error), reach: new Promise(() => {}) };
    window.coreStarting.ready.catch(() => {});
  }
}
