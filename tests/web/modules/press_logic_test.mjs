// The order of the page's work, with plain values: the sequence of a press
// (app/web/page/press.js) and the loading of the libraries
// (libraries.js).
//   node --test tests/web/modules/
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { pressSequence, inTasks, PROGRESS_AFTER_MS } from '../../../app/web/page/press.js';
import {
  createLibraries,
  PLOT_SCRIPT,
  PLOT_STYLE,
  TYPESETTER_SCRIPT,
  TYPESETTER_STYLE,
} from '../../../app/web/page/libraries.js';

// A promise with its resolve and reject at hand.
function deferred() {
  let resolve;
  let reject;
  const promise = new Promise((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

const settle = () => new Promise((resolve) => setImmediate(resolve));

// The page's side of a press, recording what it is asked to show, with the
// core's runs and the timers in the test's hands.
function thePage(state, { language = Promise.resolve(), views = { loaded: true } } = {}) {
  const page = { shown: [], runs: [], timers: [] };
  page.steps = {
    begin: () => page.shown.push('cleared, calculating'),
    languageRead: () => language,
    calculating: () => page.shown.push('calculating'),
    request: () => ({ texts: 'press ' + state.presses }),
    run: (request) => {
      const run = deferred();
      page.runs.push({ request, ...run });
      return run.promise;
    },
    loadViews: () => (views instanceof Error ? Promise.reject(views) : Promise.resolve(views)),
    showProgress: () => page.shown.push('progress'),
    hideProgress: () => page.shown.push('no progress'),
    viewsMissing: () => page.shown.push('views missing'),
    showResult: async (run, number) => page.shown.push('result ' + run.summary + ' of press ' + number),
    showFailure: (run, request) => page.shown.push('failure ' + run.failureText + ' for ' + request.texts),
    setTimer: (what, ms) => {
      const timer = { what, ms, cleared: false };
      page.timers.push(timer);
      return timer;
    },
    clearTimer: (timer) => (timer.cleared = true),
  };
  // The timers that would have gone off by now.
  page.elapse = () => page.timers.filter((timer) => !timer.cleared).forEach((timer) => timer.what());
  return page;
}

test('a press: what is shown, and when', async (t) => {
  await t.test('a good run: cleared, calculating, then the result', async () => {
    const state = { presses: 0 };
    const page = thePage(state);
    const pressed = pressSequence(state, page.steps);
    await settle();
    page.runs[0].resolve({ ok: true, summary: 'S' });
    assert.equal(await pressed, 'result');
    assert.deepEqual(page.shown, ['cleared, calculating', 'calculating', 'no progress', 'result S of press 1']);
    assert.equal(page.timers[0].ms, PROGRESS_AFTER_MS);
    assert.equal(page.timers[0].cleared, true);
  });
  await t.test('a failure shows the dialog with the texts the press read', async () => {
    const state = { presses: 0 };
    const page = thePage(state);
    const pressed = pressSequence(state, page.steps);
    await settle();
    page.runs[0].resolve({ ok: false, failureText: "'x' is not a valid floating point value" });
    assert.equal(await pressed, 'failure');
    assert.equal(page.shown.at(-1), "failure 'x' is not a valid floating point value for press 1");
  });
  await t.test('a run that throws is shown as a failure with its message', async () => {
    const state = { presses: 0 };
    const page = thePage(state);
    const pressed = pressSequence(state, page.steps);
    await settle();
    page.runs[0].reject(new Error('the worker stopped'));
    assert.equal(await pressed, 'failure');
    assert.equal(page.shown.at(-1), 'failure the worker stopped for press 1');
  });
  await t.test('a long run shows progress after a while; the progress goes with the result', async () => {
    const state = { presses: 0 };
    const page = thePage(state);
    const pressed = pressSequence(state, page.steps);
    await settle();
    page.elapse();
    page.runs[0].resolve({ ok: true, summary: 'S' });
    await pressed;
    assert.deepEqual(page.shown, [
      'cleared, calculating',
      'calculating',
      'progress',
      'no progress',
      'result S of press 1',
    ]);
  });
  await t.test('a good run without views says so and shows nothing of it', async () => {
    const state = { presses: 0 };
    const page = thePage(state, { views: new Error('offline') });
    const pressed = pressSequence(state, page.steps);
    await settle();
    page.runs[0].resolve({ ok: true, summary: 'S' });
    assert.equal(await pressed, 'no-views');
    assert.equal(page.shown.at(-1), 'views missing');
  });
  await t.test('a later press supersedes an earlier one: nothing of the earlier run appears', async () => {
    const state = { presses: 0 };
    const page = thePage(state);
    const first = pressSequence(state, page.steps);
    await settle();
    const second = pressSequence(state, page.steps);
    await settle();
    // The earlier run comes back last, as a superseded worker's would never; and first.
    page.runs[1].resolve({ ok: true, summary: 'second' });
    page.runs[0].resolve({ ok: true, summary: 'first' });
    assert.deepEqual(await Promise.all([first, second]), ['superseded', 'result']);
    assert.ok(!page.shown.some((what) => what.includes('first')), page.shown.join(' | '));
    assert.equal(page.shown.at(-1), 'result second of press 2');
    // The earlier press's progress timer was taken away with it.
    assert.ok(page.timers.every((timer) => timer.cleared));
  });
  await t.test('a press superseded while the language is read runs nothing', async () => {
    const state = { presses: 0 };
    const language = deferred();
    const page = thePage(state, { language: language.promise });
    const first = pressSequence(state, page.steps);
    const second = pressSequence(state, page.steps);
    language.resolve();
    await settle();
    assert.equal(page.runs.length, 1, 'only the later press runs the core');
    assert.equal(page.runs[0].request.texts, 'press 2');
    page.runs[0].resolve({ ok: false, failureText: 'F' });
    assert.deepEqual(await Promise.all([first, second]), ['superseded', 'failure']);
    assert.equal(page.timers[0].cleared, true);
  });
});

test("a result's steps run a task each, and stop once a newer press comes", async (t) => {
  const cases = [
    // name, the step after which the press is superseded (-1: never), steps run, all done
    ['every step', -1, ['a', 'b', 'c'], true],
    ['superseded during the second', 1, ['a', 'b'], false],
    ['superseded during the last', 2, ['a', 'b', 'c'], false],
  ];
  for (const [name, supersededAt, ran, done] of cases) {
    await t.test(name, async () => {
      let shown = true;
      const order = [];
      const steps = ['a', 'b', 'c'].map((step, at) => () => {
        order.push(step);
        if (at === supersededAt) shown = false;
      });
      let tasks = 0;
      const nextTask = async () => {
        tasks += 1;
        order.push('task');
      };
      assert.equal(await inTasks(steps, () => shown, nextTask), done);
      assert.deepEqual(
        order.filter((step) => step !== 'task'),
        ran,
      );
      assert.equal(tasks, ran.length, 'a task before every step');
      assert.equal(order[0], 'task');
    });
  }
  await t.test('a press superseded between the task and its step: the step does not run', async () => {
    let shown = true;
    const order = [];
    const nextTask = async () => {
      shown = false;
    };
    assert.equal(await inTasks([() => order.push('a')], () => shown, nextTask), false);
    assert.deepEqual(order, []);
  });
});

// A page's loaders that record what is asked for, each load in the test's hands.
function theLoaders() {
  const loaders = { asked: [], loads: new Map() };
  const load = (kind) => (src) => {
    loaders.asked.push(kind + ' ' + src);
    const load = deferred();
    loaders.loads.set(src, load);
    return load.promise;
  };
  loaders.libraries = createLibraries({ loadScript: load('script'), loadStyle: load('style') });
  return loaders;
}

test('the libraries: in their order, each once, a failed one again', async (t) => {
  await t.test('at a press the plot library first, then the typesetter, its stylesheet not yet', async () => {
    const loaders = theLoaders();
    const done = loaders.libraries.inTurn();
    await settle();
    assert.deepEqual(loaders.asked, ['script ' + PLOT_SCRIPT, 'style ' + PLOT_STYLE]);
    loaders.loads.get(PLOT_SCRIPT).resolve();
    loaders.loads.get(PLOT_STYLE).resolve();
    await settle();
    assert.deepEqual(loaders.asked.slice(2), ['script ' + TYPESETTER_SCRIPT]);
    loaders.loads.get(TYPESETTER_SCRIPT).resolve();
    await done;
  });
  await t.test('a plot library that fails does not keep the typesetter back', async () => {
    const loaders = theLoaders();
    const done = loaders.libraries.inTurn();
    await settle();
    loaders.loads.get(PLOT_SCRIPT).reject(new Error('offline'));
    await settle();
    assert.equal(loaders.asked.at(-1), 'script ' + TYPESETTER_SCRIPT);
    loaders.loads.get(TYPESETTER_SCRIPT).resolve();
    await done;
  });
  await t.test('each library is asked for once, however often it is wanted', async () => {
    const loaders = theLoaders();
    const { libraries } = loaders;
    const both = [libraries.plot(), libraries.plot(), libraries.typesetter(), libraries.typesetterScript()];
    await settle();
    assert.deepEqual(
      loaders.asked.sort(),
      [
        'script ' + PLOT_SCRIPT,
        'script ' + TYPESETTER_SCRIPT,
        'style ' + PLOT_STYLE,
        'style ' + TYPESETTER_STYLE,
      ].sort(),
    );
    for (const load of loaders.loads.values()) load.resolve();
    await Promise.all(both);
    await libraries.plot();
    assert.equal(loaders.asked.length, 4);
  });
  await t.test('a load that failed is asked for again the next time', async () => {
    const loaders = theLoaders();
    const first = loaders.libraries.typesetterScript();
    loaders.loads.get(TYPESETTER_SCRIPT).reject(new Error('offline'));
    await assert.rejects(first, /offline/);
    const again = loaders.libraries.typesetterScript();
    assert.deepEqual(loaders.asked, ['script ' + TYPESETTER_SCRIPT, 'script ' + TYPESETTER_SCRIPT]);
    loaders.loads.get(TYPESETTER_SCRIPT).resolve('loaded');
    assert.equal(await again, 'loaded');
  });
});
