// The page's own words in English. Every other language's file has the same
// keys and uses the same {placeholders} in each text: numbers come in
// written already, in the reader's format. A text that holds a count is an
// object: `plural` names the count, and one form stands under each of the
// language's plural categories (Intl.PluralRules; English has one and
// other). The window's labels ("Number", "epsilon", "Calculate !"), the
// desktop's messages and the files are never among them.
export default {
  language: 'en',
  name: 'English',
  texts: {
    // The page's head and the form. {terms} is the number of terms taken,
    // 100000.
    title: 'Riemann series theorem',
    languageLabel: 'Language',
    intro1:
      'The alternating harmonic series 1 − 1/2 + 1/3 − 1/4 + … converges, but not absolutely, so its terms can ' +
      'be rearranged to converge to any number. Two runs show it. Towards a target: type a target and a ' +
      'tolerance (epsilon) and press',
    intro2:
      ': the first {terms} terms are rearranged greedily — positive terms while the running sum is not above the ' +
      'target, then negative terms while it is not below, and so on — until a crossing lands strictly within epsilon ' +
      'of the target or a side runs out of terms; the run writes the same two files as the desktop program, byte for ' +
      'byte. By pattern: p positive terms, then q negative ones, again and again, and the sums approach the limit ' +
      'ln 2 + ½ ln(p/q), written out exactly beside the result with the final sum’s difference from it.',
    runChoice: 'Run',
    runTowardsTarget: 'towards a target',
    runByPattern: 'by pattern',
    patternP: 'p',
    patternQ: 'q',
    patternNote: 'p positive terms, then q negative terms, and again: whole numbers from 1 to 1000.',
    loading: 'Loading the calculation core…',
    startingPoints: 'Try:',
    pointLn2: 'ln 2 (the plain order)',
    pointWorst: 'the worst case',
    pointLargest: 'the largest document',
    pointWithNumbers: '{name} {target} with {epsilon}',
    separatorComma: 'the comma “,”',
    separatorPoint: 'the point “.”',
    separatorOther: '“{separator}”',
    separatorNote: 'Numbers are read with {separator} as the decimal separator (from {from}).',
    separatorFromLanguage: 'the language of this browser, {language}',
    separatorFromNoLanguage: 'this browser, which names no language',
    reach:
      'With its {terms} terms the walk reaches targets from about −{largest} to {largest} (how closely depends on ' +
      'epsilon); beyond that the positive terms run out first.',

    // A press, and what the page says while it runs.
    calculating: 'Calculating…',
    done: {
      plural: 'terms',
      one: 'Done: {terms} term written. The result is below.',
      other: 'Done: {terms} terms written. The result is below.',
    },
    coreFailed: 'The calculation core could not be loaded: {message}',
    viewsFailed: 'The page could not load its views of a result: press again to retry.',
    plotFailed: 'The plot could not be shown: {message}',
    seriesFailed: 'The series could not be typeset: {message}',

    // The result.
    result: 'Result',
    summaryLabel1: 'The summary line (',
    summaryLabel2: '):',
    downloads: 'The two files of this run',
    bytes: { plural: 'count', one: '({count} byte)', other: '({count} bytes)' },
    copyLink: 'Copy link',
    linkCopied: 'Link copied.',
    copyThisLink: 'Copy this link:',
    minusNote: 'The minus sign “−” is taken too, and read as “-”.',
    newVersion: 'A new version of this page is ready; your next visit opens it.',
    newVersionReload: 'Open it now',
    walkDid: 'What the walk did',
    countersTerms: 'Terms written',
    countersTermsValue: '{terms} (the summary counts {summaryTerms})',
    countersPositive: 'Positive terms used',
    countersNegative: 'Negative terms used',
    countersCrossings: 'Crossings of the target',
    countersPositiveRuns: 'Runs of positive terms',
    countersNegativeRuns: 'Runs of negative terms',
    countersFinalSum: 'Final sum',
    countersDistance: 'Final distance to the target',
    countersBelow: '{distance} (below epsilon, {tolerance})',
    countersNotBelow: '{distance} (not below epsilon, {tolerance})',
    countersEnding: 'Why the walk ended',
    noRun: 'no run',
    runLengths: {
      plural: 'runs',
      one: '{runs} run: longest {longest}, shortest {shortest}, last {last}',
      other: '{runs} runs: longest {longest}, shortest {shortest}, last {last}',
    },
    endingCrossing: 'a crossing of the target landed strictly within epsilon of it',
    endingPositiveTermsUsedUp: 'the positive terms ran out before a crossing came within epsilon',
    endingNegativeTermsUsedUp: 'the negative terms ran out before a crossing came within epsilon',
    noEnding: 'not told by the core',
    explainCount:
      'The summary counts one term more than the document writes: its count is the numbers of the next ' +
      'positive and the next negative term, added and halved.',
    explainLabels:
      'The summary line is in Polish, as the desktop program writes it: “input” is the target, “suma” the ' +
      'final partial sum, “liczba wyrazow” the number of terms.',
    explainNegative:
      'The target is negative: the walk runs towards its magnitude, and the document shows the negated ' +
      'series, so that its sums lie around the target.',
    explainPositiveRanOut:
      'The positive terms ran out: the first {terms} terms reach no target of magnitude above about {largest}.',
    explainNegativeRanOut:
      'The negative terms ran out before a crossing came within epsilon: a larger epsilon ends the walk sooner.',
    explainCrossingsAndChanges:
      'There is one crossing of the target more than there are sign changes: each crossing ends a run of terms ' +
      'of one sign, and the next term, of the other sign, is a row of the table of sign changes. The walk ends ' +
      'at its last crossing, so no such term follows that one.',

    // The failure dialog's line of help ({s} is the reader's decimal
    // separator, {box} the box's label) and a message too long to show.
    helpZeroEpsilon: 'epsilon must be above zero: type a small positive number such as 0{s}001.',
    helpNegativeEpsilon: 'epsilon must be above zero, not negative: type for example 0{s}001.',
    helpOverflow: 'This number is beyond the largest a double holds (about 1{s}8e308): type a smaller one.',
    helpOtherSeparatorComma: 'This browser’s language reads numbers with a comma: type {suggestion}.',
    helpOtherSeparatorPoint: 'This browser’s language reads numbers with a point: type {suggestion}.',
    helpEmpty: 'The box “{box}” is empty: type a number such as 1{s}5.',
    helpDigits: 'Type the number in “{box}” with the digits 0 to 9.',
    helpNotANumberComma:
      'Type a number in “{box}”: digits with at most one comma, a sign and an exponent if you like, such as ' +
      '-1{s}25 or 1e-3.',
    helpNotANumberPoint:
      'Type a number in “{box}”: digits with at most one point, a sign and an exponent if you like, such as ' +
      '-1{s}25 or 1e-3.',
    leftOut: {
      plural: 'count',
      one: ' [… {count} character left out …] ',
      other: ' [… {count} characters left out …] ',
    },

    // The plots.
    plotsHeading: 'The walk, plotted',
    sumPlot: 'The partial sums against the number of terms',
    distancePlot: 'The distance of the partial sums from the target, on a logarithmic axis',
    keySums: 'partial sums',
    keyTarget: 'target',
    keyBand: 'target ± epsilon',
    keyDistance: '|partial sum − target|',
    keyEpsilon: 'epsilon',
    keyZero: 'exactly zero',
    sumAxis: 'partial sum',
    sumAxisShort: 'sum',
    sumOffsetAxis: 'partial sum − {target}',
    sumOffsetAxisShort: 'sum − {target}',
    distanceAxis: '|partial sum − target|',
    distanceAxisShort: '|sum − target|',
    termAxis: 'number of terms',
    termAxisShort: 'terms',
    caption:
      'Terms {from} to {to} of {terms} on a logarithmic term axis{whole}. Above, the partial sums there, from ' +
      '{low} to {high}, against the target {target} and the band {target} ± {tolerance}. Below, their distance ' +
      'from the target on a logarithmic axis, from {near} to {far}, with epsilon as a level line{zeros}. {changes}',
    captionWhole: ' (the whole walk)',
    captionZeros: {
      plural: 'zeros',
      one: '; {zeros} exact zero marked at the foot',
      other: '; {zeros} exact zeros marked at the foot',
    },
    captionChanges: {
      plural: 'changes',
      one: '{changes} sign change in this part.',
      other: '{changes} sign changes in this part.',
    },
    noTerms: 'The walk wrote no term.',
    duration: 'Duration',
    seconds3: '3 seconds',
    seconds10: '10 seconds',
    seconds30: '30 seconds',
    minute1: '1 minute',
    play: 'Play the walk',
    stop: 'Stop',
    playing: 'Playing the walk',
    position: 'term {term} of {terms}, sum {sum}',
    paused: 'Stopped at {position}.',
    ended: 'The walk has been played to the end: {position}.',
    stillEnded: 'The whole walk is shown at once, without animation, as your settings ask: {position}.',
    zoomIn: 'Zoom in',
    zoomOut: 'Zoom out',
    zoomEnd: 'Zoom on the last 100 terms',
    zoomReset: 'Whole walk',
    plotKeys:
      'Drag across a plot (with the mouse or one finger) to zoom in on the terms between, or pinch; a ' +
      'double click or double tap shows the whole walk again. With the focus on the plots, the arrow keys ← → ' +
      'move the view along the terms, + and − (or ↑ ↓) zoom, Home shows the whole walk, End the last terms.',

    // The table of sign changes.
    changesHeading: 'Where the sign changes',
    changesHint:
      'Each time the sum crosses the target the walk turns to terms of the other sign: the term where ' +
      'it turns, the partial sum just before it, and the length of the run of terms that ended there.',
    changeTerm: 'Term of the change',
    changeSum: 'Sum just before',
    changeLength: 'Length of the run it ends',
    changeCount: { plural: 'count', one: '{count} sign change', other: '{count} sign changes' },
    noChanges: 'The walk never changed sign.',
    changesCsv: 'Download the table (CSV)',
    changesCsvSpreadsheet: 'CSV for spreadsheets (;)',

    // The typeset series.
    series: 'The rearranged series',
    seriesPagesHint: 'As the document typesets it, one line of the document to a line here, a page of lines at a time.',
    seriesScrolls: 'Lines wider than the screen scroll sideways, by finger or with the arrow keys.',
    seriesPages: 'Pages of the series',
    seriesFirst: 'First lines',
    seriesPrevious: 'Previous',
    seriesNext: 'Next',
    seriesLast: 'Last lines',
    seriesGoTo: 'Go to term',
    seriesGo: 'Go',
    seriesPlace: 'Lines {first}–{last} of {lines}: terms {firstTerm} to {lastTerm} of {terms}.',
    noSuchTerm: 'Type a term number from 1 to {terms}.',

    // A run by pattern: why its limit is what it is (checked step by step:
    // after n blocks pn positive and qn negative terms are used), the rows
    // beside its result and the plots' words for it.
    patternWhy: 'Why the limit is ln 2 + ½ ln(p/q)',
    why1:
      'Each block takes p positive terms and then q negative ones, so the positive terms 1, 1/3, 1/5, … are ' +
      'used p/q times as fast as the negative ones −1/2, −1/4, …: after n blocks, the first pn of the former and ' +
      'the first qn of the latter. The positive ones add up to 1 + 1/3 + … + 1/(2pn − 1) = H(2pn) − ½ H(pn), ' +
      'the negative ones to −(1/2 + 1/4 + … + 1/(2qn)) = −½ H(qn), where H(m) = 1 + 1/2 + … + 1/m; so the sum ' +
      'after n blocks is H(2pn) − ½ H(pn) − ½ H(qn).',
    why2:
      'Since H(m) = ln m + γ + a rest that vanishes as m grows, this is ln(2pn) − ½ ln(pn) − ½ ln(qn) + (rests ' +
      'that vanish) = ln 2 + ½ ln p − ½ ln q + (rests), which tends to ln 2 + ½ ln(p/q): the constant γ cancels ' +
      '(1 − ½ − ½ = 0), and so does ln n. Within the next block at most p + q terms are added, each ' +
      'smaller than 1/(2n) in size, so the sums between the ends of blocks tend to the same limit.',
    why3:
      'p = q gives ln 2, the sum in the plain order; more positive terms per block raise the limit, more negative ' +
      'ones lower it: it lies ½ ln(p/q) from ln 2.',
    patternExamples: 'Examples:',
    examplePress: '{p}:{q} → {limit}',
    patternLimitKey: 'limit',
    patternBandKey: 'limit ± predicted distance',
    patternDistanceKey: '|partial sum − limit|',
    patternEpsilonKey: 'predicted distance',
    patternDistancePlot: 'The distance of the partial sums from the limit, on a logarithmic axis',
    patternDistanceAxis: '|partial sum − limit|',
    patternDistanceAxisShort: '|sum − limit|',
    patternChangesHint:
      'A run by pattern turns to terms of the other sign after every p positive and every q negative terms, ' +
      'wherever the sum stands: the term where it turns, the partial sum just before it, and the length of the ' +
      'run of terms that ended there.',
    patternRow: 'Pattern',
    patternRowValue: '{p}:{q} ({positive}, then {negative})',
    patternPositive: { plural: 'p', one: '{p} positive', other: '{p} positive' },
    patternNegative: { plural: 'q', one: '{q} negative', other: '{q} negative' },
    patternLimit: 'Limit',
    patternLimitValue: '{exact} = {value}',
    patternDifference: 'Final sum − limit',
    patternPredicted: 'Predicted by the theory',
    patternAgreement:
      '(final sum − limit) ÷ (the value the expansion of H(m) predicts for the terms used) = {ratio}. The ' +
      'nearer this is to 1, the better the run agrees with the formula; the sums approach the limit about as fast ' +
      'as 1/n, n the number of blocks.',
    patternNoAgreement: 'The theory predicts no value of final sum − limit for this run.',
    patternCrossings: 'Crossings of the limit',
    patternEndingPositiveTermsUsedUp: 'the positive terms ran out',
    patternEndingNegativeTermsUsedUp: 'the negative terms ran out',
    patternLabels:
      'The summary line is in Polish, as the desktop program writes it: “input” is the limit, “suma” the ' +
      'final partial sum, “liczba wyrazow” the number of terms.',
    patternCaption:
      'Terms {from} to {to} of {terms} on a logarithmic term axis{whole}. Above, the partial sums there, from ' +
      '{low} to {high}, against the limit {target} and the band limit ± {tolerance}, the distance the theory ' +
      'predicts for the last term. Below, their distance from the limit on a logarithmic axis, from {near} to ' +
      '{far}, with the predicted distance as a level line{zeros}. {changes}',
    patternCaptionWhole: ' (the whole run)',
  },
};
