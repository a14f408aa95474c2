// "Play the walk": both plots drawn again as the walk goes, at a steady pace
// along the logarithmic term axis, so that the play ends in the duration the
// reader picks whatever the number of terms. Where the reader asks for
// reduced motion, the whole walk is shown at once. The position is written
// beside the button as it goes and announced only when playing pauses or
// ends.
import { view, page } from './view.js';
import { redrawThePlot } from './plot.js';
import { playedTerms } from './scales.js';
import { viewTexts, whenTheLanguageIsSet } from './view_texts.js';

const announcement = document.getElementById('play-announcement');
const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

function texts() {
  return viewTexts(document.documentElement.lang);
}

// Binds the play button; once, at start-up. Its text is written then in
// the page's language, which is usually set before this module loads, and
// again whenever the language changes.
export function startThePlayControl() {
  view.play.addEventListener('click', togglePlay);
  const nameTheButton = () => {
    const shown = page.shown;
    view.play.textContent = shown && shown.play ? texts().stop : texts().play;
    if (shown && view.playPosition.textContent) view.playPosition.textContent = positionText(shown);
  };
  nameTheButton();
  whenTheLanguageIsSet(nameTheButton);
}

// Stops a run's playing and clears the position shown.
export function clearThePlayControl(shown) {
  if (shown) stopPlaying(shown, null);
  view.playPosition.textContent = '';
  announcement.textContent = '';
}

function togglePlay() {
  const shown = page.shown;
  if (!shown || !shown.plot) return;
  if (shown.play) stopPlaying(shown, 'paused');
  else if (reducedMotion.matches) showTheWholeWalkAtOnce(shown);
  else startPlaying(shown);
}

function positionText(shown) {
  const term = Math.max(1, shown.drawn);
  const sum = shown.run.steps.sums[term - 1];
  return texts().position(term, shown.walk.terms, sum.toPrecision(12).replace('.', page.separator));
}

function showTheWholeWalkAtOnce(shown) {
  shown.window = { from: 1, to: Math.max(shown.walk.terms, 2) };
  shown.drawn = shown.walk.terms;
  redrawThePlot(shown);
  view.playPosition.textContent = positionText(shown);
  announcement.textContent = texts().stillEnded(positionText(shown));
}

function startPlaying(shown) {
  shown.window = { from: 1, to: Math.max(shown.walk.terms, 2) };
  shown.drawn = shown.walk.terms;
  redrawThePlot(shown); // the whole walk, whose value ranges stay while playing
  shown.play = {
    started: performance.now(),
    duration: Number(view.speed.value) * 1000,
    frame: 0,
    ranges: shown.plotData.ranges,
  };
  shown.drawn = 1;
  redrawThePlot(shown);
  view.playPosition.textContent = positionText(shown);
  announcement.textContent = '';
  view.play.setAttribute('aria-pressed', 'true');
  view.play.textContent = texts().stop;
  shown.play.frame = requestAnimationFrame((now) => playFrame(shown, now));
}

function playFrame(shown, now) {
  const play = shown.play;
  if (!play || page.shown !== shown) return;
  const drawn = playedTerms(now - play.started, play.duration, shown.walk.terms);
  if (drawn !== shown.drawn) {
    shown.drawn = drawn;
    redrawThePlot(shown);
    view.playPosition.textContent = positionText(shown);
  }
  if (shown.drawn >= shown.walk.terms) {
    stopPlaying(shown, 'ended');
    return;
  }
  play.frame = requestAnimationFrame((later) => playFrame(shown, later));
}

// how: 'paused' or 'ended' is announced; null (a new run) is not.
export function stopPlaying(shown, how = 'paused') {
  if (!shown.play) return;
  cancelAnimationFrame(shown.play.frame);
  const position = positionText(shown);
  shown.play = null;
  view.play.setAttribute('aria-pressed', 'false');
  view.play.textContent = texts().play;
  if (how) announcement.textContent = how === 'ended' ? texts().ended(position) : texts().paused(position);
  if (shown.plot) {
    shown.drawn = shown.walk.terms;
    redrawThePlot(shown);
  }
}
