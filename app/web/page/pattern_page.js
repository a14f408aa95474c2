// The page's side of a run by pattern: the choice between the two runs, the
// boxes p and q, the explanation with its examples, and the rows beside the
// result (the limit, the distance and the distance the theory predicts).
//
// createThePatternView(document, state, press) looks up its elements and
// binds the choice of run; it touches nothing before. press() runs what the
// form asks for.
import {
  PATTERN_EXAMPLES,
  exactLimitText,
  patternText,
  patternAddressFor,
  patternOfAddress,
  patternChangesTheForm,
  agreementOf,
} from './pattern.js';

// Name and value pairs as the groups of a description list (a div of a dt
// and its dd each), for the counters and the pattern's result.
export function descriptionGroups(doc, rows) {
  return rows.map(([name, value]) => {
    const group = doc.createElement('div');
    const term = doc.createElement('dt');
    const detail = doc.createElement('dd');
    term.textContent = name;
    detail.textContent = value;
    group.append(term, detail);
    return group;
  });
}

export function createThePatternView(doc, state, press) {
  const $ = (id) => doc.getElementById(id);

  const parts = {
    byTarget: $('run-target'),
    byPattern: $('run-pattern'),
    p: $('pattern-p'),
    q: $('pattern-q'),
    patternFields: [$('pattern-p-field'), $('pattern-q-field'), $('pattern-note')],
    targetFields: [$('target-field'), $('epsilon-field'), $('separator-note'), $('starting-points-line'), $('reach')],
    why: $('pattern-why'),
    whyText: $('pattern-why-text'),
    examples: $('pattern-examples'),
    rows: $('pattern-rows'),
    agreement: $('pattern-agreement'),
  };

  function patternChosen() {
    return parts.byPattern.checked;
  }

  // Shows the boxes of the chosen run, and the explanation with a pattern.
  function showTheChosenRun() {
    const pattern = patternChosen();
    for (const field of parts.patternFields) field.hidden = !pattern;
    for (const field of parts.targetFields) field.hidden = pattern;
    parts.why.hidden = !pattern;
  }

  function chooseTheTargetRun() {
    parts.byTarget.checked = true;
    showTheChosenRun();
  }

  function choosePattern(p, q) {
    parts.p.value = p;
    parts.q.value = q;
    parts.byPattern.checked = true;
    showTheChosenRun();
  }

  // The run the form asks for in pattern mode: the core's text and the address.
  function patternRequest() {
    return {
      pattern: patternText(parts.p.value, parts.q.value),
      address: patternAddressFor(parts.p.value, parts.q.value),
    };
  }

  // A pattern in the address chooses it and fills the boxes; returns whether
  // it did (and whether the boxes changed, as changed).
  function takeThePatternOf(hash) {
    const pattern = patternOfAddress(hash);
    if (!pattern) return null;
    const changed = patternChangesTheForm({ chosen: patternChosen(), p: parts.p.value, q: parts.q.value }, pattern);
    choosePattern(pattern.p, pattern.q);
    return { changed };
  }

  // The explanation and the examples in the page's language.
  function showThePatternTexts() {
    const texts = state.words.pattern;
    parts.whyText.replaceChildren(
      ...texts.why.map((text) => {
        const line = doc.createElement('p');
        line.textContent = text;
        return line;
      }),
    );
    const links = PATTERN_EXAMPLES.map(([p, q, limit]) => {
      const link = doc.createElement('a');
      link.href = patternAddressFor(p, q);
      link.textContent = texts.examplePress(p, q, limit);
      link.addEventListener('click', (event) => {
        event.preventDefault();
        choosePattern(String(p), String(q));
        press();
      });
      return link;
    });
    const line = [];
    links.forEach((link, at) => line.push(...(at > 0 ? [' · ', link] : [link])));
    parts.examples.replaceChildren(...line);
  }

  // Beside the result of a run by pattern: the pattern, the limit exactly and
  // as a double, the final distance and the predicted one, and how they
  // agree; the plots' keys and labels and the table's hint name the limit.
  // Clears them for a greedy run.
  function showThePatternResult(shown) {
    const words = state.words;
    const run = shown ? shown.run : null;
    const pattern = run && run.pattern ? run.pattern : null;
    parts.rows.hidden = !pattern;
    parts.agreement.hidden = !pattern;
    const keyText = (key) => (pattern ? words.pattern.keys[key] : words.static[key]);
    for (const element of doc.querySelectorAll('[data-key]')) element.textContent = keyText(element.dataset.key);
    for (const element of doc.querySelectorAll('[data-key-aria-label]')) {
      element.setAttribute('aria-label', keyText(element.dataset.keyAriaLabel));
    }
    if (!pattern) {
      parts.rows.replaceChildren();
      parts.agreement.textContent = '';
      return;
    }
    const exact = exactLimitText(pattern.positiveTerms, pattern.negativeTerms);
    const rows = words.pattern.resultRows(pattern, exact, run.limit, run.distance, run.predictedDistance);
    parts.rows.replaceChildren(...descriptionGroups(doc, rows));
    parts.agreement.textContent = words.pattern.agreement(agreementOf(run.distance, run.predictedDistance).ratio);
  }

  for (const choice of [parts.byTarget, parts.byPattern]) choice.addEventListener('change', showTheChosenRun);
  showTheChosenRun();
  return {
    patternChosen,
    chooseTheTargetRun,
    patternRequest,
    takeThePatternOf,
    showThePatternTexts,
    showThePatternResult,
  };
}
