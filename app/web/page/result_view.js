// The part of a result the page writes itself: the summary line, the two
// downloads with their sizes, the counters of what the walk did and the
// explanations beside them, in the page's language. (The plots, the play
// control and the typeset series are views of their own; the rows of a run
// by pattern are pattern_page.js's.)
//
// createTheResult(document, state, pattern) looks up the result's elements
// and binds the download links; it touches nothing before. pattern: the
// run by pattern's view (pattern_page.js).
import { descriptionGroups } from './pattern_page.js';

export function createTheResult(doc, state, pattern) {
  const $ = (id) => doc.getElementById(id);
  const elements = {
    result: $('result'),
    summary: $('summary'),
    downloadTex: $('download-tex'),
    downloadTxt: $('download-txt'),
    sizeTex: $('size-tex'),
    sizeTxt: $('size-txt'),
    linkCopied: $('link-copied'),
    counters: $('counters'),
    explanations: $('explanations'),
  };

  // The two files as Blobs of their bytes. Copying two megabytes into a
  // Blob takes a while, so it waits until the plot is drawn, unless a link
  // is taken before that (its click then makes the Blob in time).
  function offerTheDownloads(shown) {
    if (shown.urls.length > 0) return;
    const files = [
      [elements.downloadTex, shown.run.files[RearrangeCore.DOCUMENT], 'application/x-tex'],
      [elements.downloadTxt, shown.run.files[RearrangeCore.SUMMARY], 'text/plain'],
    ];
    for (const [link, bytes, type] of files) {
      const url = URL.createObjectURL(new Blob([bytes], { type }));
      shown.urls.push(url);
      link.href = url;
    }
  }

  const downloadTaken = () => {
    if (state.shown) offerTheDownloads(state.shown);
  };
  for (const link of [elements.downloadTex, elements.downloadTxt]) {
    link.addEventListener('click', downloadTaken);
    link.addEventListener('auxclick', downloadTaken);
    link.addEventListener('contextmenu', downloadTaken);
  }

  return {
    offerTheDownloads,
    // The summary line of a new run, and the section in sight.
    showTheSummary(shown) {
      elements.summary.textContent = shown.run.summary;
      elements.result.hidden = false;
    },
    // What the page writes itself of a run, in the page's language: again
    // when the language changes.
    showTheWords(shown) {
      const words = state.words;
      elements.sizeTex.textContent = words.bytes(shown.run.files[RearrangeCore.DOCUMENT].length);
      elements.sizeTxt.textContent = words.bytes(shown.run.files[RearrangeCore.SUMMARY].length);
      elements.counters.replaceChildren(...descriptionGroups(doc, words.counterRows(shown.walk)));
      pattern.showThePatternResult(shown);
      const lines = words.explanations(shown.walk, state.largestReachableMagnitude).map(([key, text]) => {
        const line = doc.createElement('p');
        line.dataset.explains = key;
        line.textContent = text;
        return line;
      });
      elements.explanations.replaceChildren(...lines);
    },
    hide() {
      elements.result.hidden = true;
    },
    // Nothing of an earlier run stays on screen.
    clear(shown) {
      for (const url of shown.urls) URL.revokeObjectURL(url);
      elements.downloadTex.href = '#';
      elements.downloadTxt.href = '#';
      elements.summary.textContent = '';
      elements.counters.replaceChildren();
      elements.explanations.replaceChildren();
      elements.linkCopied.textContent = '';
      pattern.showThePatternResult(null);
    },
    // The first layout of the result's section costs the browser several
    // times what the ones after it do (the first text in each of its
    // styles): before any result, it is laid out once out of sight, in one
    // task, so nothing of it is painted. layOut lays out what is inside.
    layOutOnceOutOfSight(layOut) {
      if (!elements.result.hidden) return;
      elements.result.style.visibility = 'hidden';
      elements.result.hidden = false;
      layOut();
      elements.result.hidden = true;
      elements.result.style.visibility = '';
    },
  };
}
