// What a result needs, made ready before the first press: the views of a
// result (walk.js, plot.js, play.js, series.js, loaded when the form is
// first used or the core is ready, and made with their elements and the
// page's state), the two libraries (libraries.js, in its order), and the
// first, costliest runs of the page's own code and of the libraries, done
// once on the core's warm-up run while the reader is still typing.
//
// createTheWarmUp(document, state, form, result) touches nothing before it
// is asked to load something.
import { nextTask } from './view.js';
import { createLibraries, FETCHED_AHEAD } from './libraries.js';

// The longest texts, both boxes together, for which the page lays itself out
// again at once (a few milliseconds) when KaTeX's stylesheet is applied.
const LONGEST_TEXTS_TO_LAY_OUT_AGAIN = 10000;

export function createTheWarmUp(doc, state, form, result) {
  let views = null;
  let viewsLoading = null;

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = doc.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error('could not load ' + src));
      doc.head.appendChild(script);
    });
  }

  function loadStyle(href) {
    return new Promise((resolve, reject) => {
      const link = doc.createElement('link');
      link.rel = 'stylesheet';
      link.href = href;
      link.onload = resolve;
      link.onerror = () => reject(new Error('could not load ' + href));
      doc.head.appendChild(link);
    });
  }

  const libraries = createLibraries({ loadScript, loadStyle });

  // The views of a result, loaded when the form is first used, not before:
  // the form needs none of them.
  function loadTheViews() {
    if (!viewsLoading) {
      viewsLoading = Promise.all([
        import('./walk.js'),
        import('./plot.js'),
        import('./play.js'),
        import('./series.js'),
        theCoreNames(),
      ]).then(
        ([walk, plot, play, series]) => {
          const plots = plot.createThePlots(doc, state);
          views = {
            walk,
            plot: plots,
            play: play.createThePlayControl(doc, state, plots),
            series: { ...series, ...series.createTheSeries(doc, state) },
          };
          return views;
        },
        (error) => {
          viewsLoading = null; // tried again at the next press
          throw error;
        },
      );
    }
    return viewsLoading;
  }

  // core.js, loaded async by the page's head: the names of the core's files
  // and its asciiText, which the views of a result use. Settled by the
  // script's own load or error, or else by the page's load, which waits for
  // every async script.
  function theCoreNames() {
    return new Promise((resolve, reject) => {
      const settle = () =>
        typeof RearrangeCore !== 'undefined' ? resolve() : reject(new Error('could not load core.js'));
      if (typeof RearrangeCore !== 'undefined' || doc.readyState === 'complete') {
        settle();
        return;
      }
      const script = doc.getElementById('core-names');
      script.addEventListener('load', settle, { once: true });
      script.addEventListener('error', settle, { once: true });
      window.addEventListener('load', settle, { once: true });
    });
  }

  // Once the core is ready, or when the reader first takes to the form (a
  // box or the button gets the focus or the pointer) if that comes first,
  // the views of a result and both libraries are loaded and warmed up: a
  // press then finds them at hand. Nothing of them comes before, so the
  // form is interactive as soon as the page has run.
  function fetchTheLibraries() {
    if (state.librariesAsked) return;
    state.librariesAsked = true;
    loadTheViews().then(layOutTheResultOnce, () => {});
    Promise.all([loadTheViews(), warmUpRun, warmUpTheLibraries()]).then(
      ([loaded, held]) => warmUpTheViews(loaded, held),
      () => {},
    );
    for (const [href, kind] of FETCHED_AHEAD) fetchAhead(href, kind);
  }

  // Fetches a file the page applies later (KaTeX's stylesheet and the one
  // font its lines use), without applying it, so that applying it costs no
  // wait for the network.
  function fetchAhead(href, kind) {
    const link = doc.createElement('link');
    link.rel = 'preload';
    link.as = kind;
    link.href = href;
    if (kind === 'font') {
      link.type = 'font/woff2';
      link.crossOrigin = 'anonymous'; // fonts are fetched in CORS mode, so the preload must be too
    }
    doc.head.appendChild(link);
  }

  // Both libraries run, and each does its first, costliest work once, each
  // step a task of its own, while the reader is still typing; the plot
  // library first, which a result needs first. Resolves once both have (or
  // failed to load).
  function warmUpTheLibraries() {
    const warm = (load, warmUp) => () =>
      Promise.all([load(), loadTheViews()])
        .then(nextTask)
        .then(() => warmUp(views))
        .catch(() => {}); // a press loads again what failed
    const warmed = Promise.resolve()
      .then(warm(libraries.plot, (loaded) => loaded.plot.warmUpThePlots()))
      .then(warm(libraries.typesetterScript, (loaded) => loaded.series.warmUpTheTypesetter()));
    warmed.then(nextTask).then(applyTheTypesetterStyleAhead);
    return warmed;
  }

  // KaTeX's stylesheet applied in a task of its own before a result needs
  // it, so that the first series typeset does not pay for the page's new
  // layout; not while a box holds a text long enough to make that layout
  // take long. Then its one font is loaded and a typeset line laid out once
  // out of sight (the first costs the browser several times what the ones
  // after it do), unless a result is being shown by then.
  function applyTheTypesetterStyleAhead() {
    const { target, tolerance } = form.texts();
    if (target.length + tolerance.length > LONGEST_TEXTS_TO_LAY_OUT_AGAIN) return;
    libraries
      .typesetter()
      .then(() => doc.fonts.load('1em KaTeX_Main'))
      .then(nextTask)
      .then(() => {
        if (!state.shown) views.series.layOutATypesetLine(doc);
      })
      .catch(() => {}); // a press loads again what failed
  }

  // The core's worker hands over the result of its warm-up run: the page's
  // own code that reads every term of a walk warms up with the first one
  // that comes, {run}, which is let go once used (it holds some megabytes).
  let warmUpRunCame;
  const warmUpRun = new Promise((resolve) => {
    warmUpRunCame = resolve;
  });

  // The page's code that reads every term (the counters, the plots' data,
  // the search for the document's lines) and KaTeX's typesetting of a page
  // of lines cost several times as much on their first two runs as on
  // later ones (the engine compiles them better once they have run): they
  // run twice on the warm-up run, each a task of its own, and the results
  // are let go. A press already made does the same work itself, so the rest
  // is skipped then.
  async function warmUpTheViews(loaded, held) {
    const run = held.run;
    held.run = null;
    let walk = null;
    const steps = [
      () => (walk = loaded.walk.describeTheWalk(run)),
      () => loaded.plot.warmUpTheData(run, walk),
      () => loaded.series.warmUpTheSearch(run),
      () => typeof katex !== 'undefined' && loaded.series.warmUpTheTypesetterWith(run),
    ];
    for (const step of [...steps, ...steps]) {
      await nextTask();
      if (state.presses > 0) return;
      step();
    }
  }

  // Before any result is shown, the result's section is laid out once out
  // of sight (result_view.js).
  function layOutTheResultOnce(loaded) {
    if (state.resultLaidOut || state.shown) return;
    state.resultLaidOut = true;
    result.layOutOnceOutOfSight(() => loaded.plot.layOutThePlots());
  }

  // At a press both libraries are loaded (again, where a load failed) while
  // the core runs in its worker and the page's own thread has nothing else
  // to do: the plot library first, then KaTeX, so that neither is left to
  // run once the result is there.
  function startLoadingTheLibraries() {
    fetchTheLibraries();
    libraries.inTurn();
  }

  return {
    libraries,
    loadTheViews,
    views: () => views,
    fetchTheLibraries,
    startLoadingTheLibraries,
    warmUpRunCame: (held) => warmUpRunCame(held),
  };
}
