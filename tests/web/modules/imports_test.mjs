// Every module of the page imports under node with no page: none touches
// document, window or navigator (or the other things only a browser has)
// when it is imported, only when the start function calls on it. The start
// modules (form.js, the page's entry; start.js, a classic script) and the
// workers (core_worker.js, sw.js) are the page's own and stay out; the
// modules in the page's folders (words/) are in.
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const PAGE = fileURLToPath(new URL('../../../app/web/page/', import.meta.url));
const START_MODULES_AND_WORKERS = ['form.js', 'start.js', 'core_worker.js', 'sw.js'];
const BROWSER_ONLY = [
  'document',
  'window',
  'navigator',
  'location',
  'history',
  'localStorage',
  'requestAnimationFrame',
  'matchMedia',
  'getComputedStyle',
  'MutationObserver',
  'Worker',
  'uPlot',
  'katex',
  'RearrangeCore',
];

test("every module of the page imports with no page, and touches none of a browser's globals", async (t) => {
  // The folders too: words/ holds a module per language and those that read them.
  const modules = readdirSync(PAGE, { recursive: true })
    .map((name) => name.split('\\').join('/'))
    .filter((name) => name.endsWith('.js') && !START_MODULES_AND_WORKERS.includes(name));
  assert.ok(modules.length >= 20, 'the page has ' + modules.length + ' modules');
  for (const name of ['language_switch.js', 'words/languages.js', 'words/messages.js', 'words/en.js'])
    assert.ok(modules.includes(name), name + ' is among the modules imported');
  const touched = [];
  const saved = new Map();
  for (const name of BROWSER_ONLY) {
    saved.set(name, Object.getOwnPropertyDescriptor(globalThis, name));
    Object.defineProperty(globalThis, name, {
      configurable: true,
      get() {
        touched.push(name);
        throw new ReferenceError(name + ' is not defined');
      },
    });
  }
  try {
    for (const name of modules) {
      await t.test(name, async () => {
        touched.length = 0;
        await import(pathToFileURL(PAGE + name).href);
        assert.deepEqual(touched, [], name + ' touched ' + touched.join(', ') + ' when imported');
      });
    }
  } finally {
    for (const [name, descriptor] of saved) {
      if (descriptor) Object.defineProperty(globalThis, name, descriptor);
      else delete globalThis[name];
    }
  }
});
