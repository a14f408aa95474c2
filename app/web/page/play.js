// "Play the walk": both plots drawn again as the walk goes, at a steady pace
// along the logarithmic term axis, so that the play ends in the duration the
// reader picks whatever the number of terms. Where the reader asks for
// reduced motion, the whole walk is shown at once. The position is written
// beside the button as it goes and announced only when playing pauses or
// ends.
//
// createThePlayControl(document, state, plots) looks up the control's
// elements and binds the button; it touches nothing before.
import { playedTerms } from './scales.js';
import { viewTexts } from './view_texts.js';

const POSITION_DIGITS = 12; // of the sum beside the button

export function createThePlayControl(doc, state, plots) {
  const $ = (id) => doc.getElementById(id);
  const elements = {
    play: $('play'),
    speed: $('speed'),
    position: $('play-position'),
    announcement: $('play-announcement'),
  };
  const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');
  const texts = () => viewTexts(state.language);

  function positionText(shown) {
    const term = Math.max(1, shown.drawn);
    const sum = shown.run.steps.sums[term - 1];
    const format = state.format;
    return texts().position(
      format.count(term),
      format.count(shown.walk.terms),
      format.significant(sum, POSITION_DIGITS),
    );
  }

  function togglePlay() {
    const shown = state.shown;
    if (!shown || !shown.plot) return;
    if (shown.play) stopPlaying(shown, 'paused');
    else if (reducedMotion.matches) showTheWholeWalkAtOnce(shown);
    else startPlaying(shown);
  }

  function showTheWholeWalkAtOnce(shown) {
    plots.describeThePlot(shown);
    plots.redrawThePlot(shown);
    elements.position.textContent = positionText(shown);
    elements.announcement.textContent = texts().stillEnded(positionText(shown));
  }

  function startPlaying(shown) {
    plots.describeThePlot(shown);
    plots.redrawThePlot(shown); // the whole walk, whose value ranges stay while playing
    shown.play = {
      started: performance.now(),
      duration: Number(elements.speed.value) * 1000,
      frame: 0,
      ranges: shown.plotData.ranges,
    };
    shown.drawn = 1;
    plots.redrawThePlot(shown);
    elements.position.textContent = positionText(shown);
    elements.announcement.textContent = '';
    elements.play.setAttribute('aria-pressed', 'true');
    elements.play.textContent = texts().stop;
    shown.play.frame = requestAnimationFrame((now) => playFrame(shown, now));
  }

  function playFrame(shown, now) {
    const play = shown.play;
    if (!play || state.shown !== shown) return;
    const drawn = playedTerms(now - play.started, play.duration, shown.walk.terms);
    if (drawn !== shown.drawn) {
      shown.drawn = drawn;
      plots.redrawThePlot(shown);
      elements.position.textContent = positionText(shown);
    }
    if (shown.drawn >= shown.walk.terms) {
      stopPlaying(shown, 'ended');
      return;
    }
    play.frame = requestAnimationFrame((later) => playFrame(shown, later));
  }

  // how: 'paused' or 'ended' is announced; null (a new run) is not.
  function stopPlaying(shown, how = 'paused') {
    if (!shown.play) return;
    cancelAnimationFrame(shown.play.frame);
    const position = positionText(shown);
    shown.play = null;
    elements.play.setAttribute('aria-pressed', 'false');
    elements.play.textContent = texts().play;
    if (how) elements.announcement.textContent = how === 'ended' ? texts().ended(position) : texts().paused(position);
    if (shown.plot) {
      shown.drawn = shown.walk.terms;
      plots.redrawThePlot(shown);
    }
  }

  // The button's name in the page's language, and the position beside it.
  function showTheTexts() {
    const shown = state.shown;
    elements.play.textContent = shown && shown.play ? texts().stop : texts().play;
    if (shown && elements.position.textContent) elements.position.textContent = positionText(shown);
  }

  elements.play.addEventListener('click', togglePlay);
  showTheTexts();
  return {
    showTheTexts,
    stopPlaying,
    // Stops a run's playing and clears the position shown.
    clearThePlayControl(shown) {
      if (shown) stopPlaying(shown, null);
      elements.position.textContent = '';
      elements.announcement.textContent = '';
    },
  };
}
