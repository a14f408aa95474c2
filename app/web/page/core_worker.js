// The calculation core off the page's main thread: a run of the worst case
// holds the core for a good part of a second, and the page must not freeze
// meanwhile. core.js and the core's module are beside this script.
//   <- {kind: 'module', module}: the core's module compiled, or null
//   -> {kind: 'ready'} once the core is loaded, then {kind: 'reach',
//      largestReachableMagnitude}; or {kind: 'failed', message}
//   <- {kind: 'warm-up'}: one run whose result nobody asked for (warmUp)
//   -> {kind: 'warmed', result}: that run's result, its arrays transferred,
//      for the page to warm its own code with
//   <- {id, target, tolerance, separator}: one press, or {id, pattern}: one
//      run by pattern (core.runPattern)
//   -> {kind: 'result', id, result}: core.run's result, its arrays
//      transferred, not copied
'use strict';

importScripts('core.js', 'rearrange.js');

function messageOf(error) {
  return String(error && error.message ? error.message : error);
}

// The page compiles the core's module while this worker starts, and hands
// it over in the first message; without it (null), the worker fetches and
// compiles the module itself.
let moduleGiven;
const compiled = new Promise((resolve) => {
  moduleGiven = resolve;
});

// Ready as soon as the core is; the reachable magnitude (a walk of its own)
// follows in a message after.
const loading = compiled.then((wasmModule) => RearrangeCore.load(wasmModule ? { wasmModule } : {}));
loading.then(
  (core) => {
    postMessage({ kind: 'ready' });
    postMessage({ kind: 'reach', largestReachableMagnitude: core.largestReachableMagnitude() });
  },
  (error) => postMessage({ kind: 'failed', message: messageOf(error) }),
);

// The first run of a fresh core takes about three times as long as the
// runs after it (the engine compiles the core's busiest code again, better,
// once it has run a while, and the core's memory grows to its size). Told
// to warm up (the page does so when no press waits for the core), the
// worker makes that first run itself, the largest walk there is, and hands
// its result to the page, whose code that reads every term has the same
// first-use cost; a press made meanwhile waits for it in the worker's queue.
function warmUp(core) {
  let result;
  try {
    result = core.run('0.5', '1e-13', '.');
  } catch {
    return; // only the warming is lost; a press runs all the same
  }
  if (result.ok) postMessage({ kind: 'warmed', result }, buffersOf(result));
}

function runOnce(core, request) {
  try {
    if (typeof request.pattern === 'string') return core.runPattern(request.pattern);
    return core.run(request.target, request.tolerance, request.separator);
  } catch (error) {
    // The core turns every failure of a run into failureText; an exception
    // here is a fault of the page or the core itself, shown all the same.
    return { ok: false, failureText: messageOf(error), files: {}, summary: '', steps: null, ending: '' };
  }
}

function buffersOf(result) {
  const buffers = [];
  if (result.steps) buffers.push(result.steps.indices.buffer, result.steps.sums.buffer);
  for (const bytes of Object.values(result.files)) if (bytes) buffers.push(bytes.buffer);
  return buffers;
}

self.onmessage = (event) => {
  const request = event.data;
  if (request.kind === 'module') {
    moduleGiven(request.module);
    return;
  }
  if (request.kind === 'warm-up') {
    loading.then(warmUp, () => {});
    return;
  }
  loading.then((core) => {
    const result = runOnce(core, request);
    postMessage({ kind: 'result', id: request.id, result }, buffersOf(result));
  });
};
