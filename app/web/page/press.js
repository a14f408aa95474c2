// The sequence of a press of "Calculate !", as plain steps: which press is
// the latest, what is shown when, and how a later press supersedes an
// earlier one so that nothing of the earlier run ever appears. What each
// step shows is the page's (page.js); this module only decides the order.
// Needs no page.

export const PROGRESS_AFTER_MS = 200; // a press that takes longer shows that it is still working

// A press, numbered in `state.presses` (the latest press's number). `steps`
// are the page's, each a function:
//   begin()               the earlier result cleared, "Calculating…" shown;
//   languageRead()        a promise: the reader's language and separator read;
//   calculating()         "Calculating…" again, in the language now read;
//   request()             what the boxes ask for, read now;
//   run(request)          a promise of the core's result;
//   loadViews()           a promise of the views of a result (null: none);
//   showProgress(), hideProgress()   the progress bar;
//   viewsMissing()        a good run with no views to show it with;
//   showResult(run, number)          a promise, the result shown in steps;
//   showFailure(run, request)        the failure dialog;
//   setTimer(what, ms), clearTimer(timer).
// Resolves to what it came to: 'superseded', 'result', 'failure' or 'no-views'.
export async function pressSequence(state, steps) {
  const number = ++state.presses;
  steps.begin();
  const progress = steps.setTimer(steps.showProgress, PROGRESS_AFTER_MS);
  await steps.languageRead();
  if (number !== state.presses) {
    steps.clearTimer(progress);
    return 'superseded';
  }
  steps.calculating();
  const request = steps.request();
  const [run, views] = await Promise.all([runSafely(() => steps.run(request)), steps.loadViews().catch(() => null)]);
  // A superseded press's timer must not show progress for the press after it.
  steps.clearTimer(progress);
  if (number !== state.presses) return 'superseded';
  steps.hideProgress();
  if (run.ok && !views) {
    steps.viewsMissing();
    return 'no-views';
  }
  if (run.ok) {
    await steps.showResult(run, number);
    return 'result';
  }
  steps.showFailure(run, request);
  return 'failure';
}

// The core turns every failure of a run into failureText; an exception is a
// fault of the page or the core itself, shown all the same.
async function runSafely(running) {
  try {
    return await running();
  } catch (error) {
    return { ok: false, failureText: String(error && error.message ? error.message : error) };
  }
}

// The steps of showing a result, each in a task of its own (after
// nextTask()), so that no task holds the page for long; once stillShown()
// is false (a newer press), the steps left are dropped. Resolves to whether
// every step ran.
export async function inTasks(steps, stillShown, nextTask) {
  for (const step of steps) {
    await nextTask();
    if (!stillShown()) return false;
    await step();
    if (!stillShown()) return false;
  }
  return true;
}
