// The libraries a result needs (the plot's uPlot and the typesetter KaTeX),
// each loaded once, in the order the page wants them: the plot library
// first, which a result draws first, then the typesetter's script, and its
// stylesheet only when it is applied. A load that failed is tried again the
// next time it is asked for. The loading itself (a script or a stylesheet
// element) is the page's: it comes in as loadScript(src) and
// loadStyle(href), each a promise. Needs no page.

export const PLOT_SCRIPT = 'vendor/uplot/uPlot.iife.min.js';
export const PLOT_STYLE = 'vendor/uplot/uPlot.min.css';
export const TYPESETTER_SCRIPT = 'vendor/katex/katex.min.js';
export const TYPESETTER_STYLE = 'vendor/katex/katex.min.css';
// Fetched ahead, not applied: the typesetter's stylesheet and the one font
// its lines use, [href, kind] (kind as a preload link's `as`).
export const FETCHED_AHEAD = [
  [TYPESETTER_STYLE, 'style'],
  ['vendor/katex/fonts/KaTeX_Main-Regular.woff2', 'font'],
];

export function createLibraries({ loadScript, loadStyle }) {
  const loads = { plot: null, typesetterScript: null, typesetter: null };

  function once(key, load) {
    if (!loads[key]) {
      loads[key] = load().catch((error) => {
        loads[key] = null;
        throw error;
      });
    }
    return loads[key];
  }

  const plot = () => once('plot', () => Promise.all([loadScript(PLOT_SCRIPT), loadStyle(PLOT_STYLE)]));
  const typesetterScript = () => once('typesetterScript', () => loadScript(TYPESETTER_SCRIPT));
  // The script, and then the stylesheet, whose fonts make the browser lay
  // out the page's text again once applied.
  const typesetter = () => once('typesetter', () => Promise.all([typesetterScript(), loadStyle(TYPESETTER_STYLE)]));
  // At a press: the plot library, then the typesetter's script, whether or
  // not the one before could be loaded; resolves once both have been tried.
  const inTurn = () =>
    plot()
      .catch(() => {})
      .then(typesetterScript)
      .catch(() => {});
  return { plot, typesetterScript, typesetter, inTurn };
}
