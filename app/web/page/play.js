// "Play the walk": the plot drawn again term by term.
import { view, page } from './view.js';
import { redrawThePlot } from './plot.js';

// Binds the play button; once, at start-up.
export function startThePlayControl() {
  view.play.addEventListener('click', togglePlay);
}

// Stops a run's playing and clears the position shown.
export function clearThePlayControl(shown) {
  if (shown) stopPlaying(shown);
  view.playPosition.textContent = '';
}

function togglePlay() {
  const shown = page.shown;
  if (!shown || !shown.plot) return;
  if (shown.play) stopPlaying(shown); else startPlaying(shown);
}

function startPlaying(shown) {
  shown.window = { from: 1, to: shown.walk.terms };
  shown.drawn = shown.walk.terms;
  redrawThePlot(shown);   // the whole walk, whose y range stays while playing
  shown.play = { before: performance.now(), frame: 0, range: [shown.plot.scales.y.min, shown.plot.scales.y.max] };
  shown.drawn = 1;
  redrawThePlot(shown);
  view.play.setAttribute('aria-pressed', 'true');
  view.play.textContent = 'Stop';
  shown.play.frame = requestAnimationFrame((now) => playFrame(shown, now));
}

function playFrame(shown, now) {
  const play = shown.play;
  if (!play || page.shown !== shown) return;
  const termsPerSecond = Number(view.speed.value);
  const advance = Math.floor(((now - play.before) / 1000) * termsPerSecond);
  if (advance > 0) {
    shown.drawn = Math.min(shown.walk.terms, shown.drawn + advance);
    play.before = now;
    redrawThePlot(shown);
    view.playPosition.textContent = 'term ' + shown.drawn + ' of ' + shown.walk.terms + ', sum ' +
      shown.run.steps.sums[shown.drawn - 1].toPrecision(12);
  }
  if (shown.drawn >= shown.walk.terms) {
    stopPlaying(shown);
    return;
  }
  play.frame = requestAnimationFrame((later) => playFrame(shown, later));
}

export function stopPlaying(shown) {
  if (!shown.play) return;
  cancelAnimationFrame(shown.play.frame);
  shown.play = null;
  view.play.setAttribute('aria-pressed', 'false');
  view.play.textContent = 'Play the walk';
  if (shown.plot) {
    shown.drawn = shown.walk.terms;
    redrawThePlot(shown);
  }
}
