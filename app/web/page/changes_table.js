// The table of a run's sign changes under the plots: a window of rows over
// all of them (the largest walks have some 88,000), drawn again as it
// scrolls, and the whole table as a CSV download.
import { page } from './view.js';
import { signChanges, changesAsCsv, visibleRows } from './crossings.js';
import { viewTexts, readerNumber, groupedCount } from './view_texts.js';

const $ = (id) => document.getElementById(id);
const parts = {
  section: $('changes'),
  window: $('changes-window'),
  head: $('changes-head'),
  rows: $('changes-rows'),
  count: $('changes-count'),
  csv: $('changes-csv'),
};
const COLUMNS = 3;
let started = false;

function start() {
  if (started) return;
  started = true;
  parts.window.addEventListener('scroll', () => {
    const shown = page.shown;
    if (!shown || !shown.changes || shown.changes.frame) return;
    shown.changes.frame = requestAnimationFrame(() => {
      shown.changes.frame = 0;
      if (page.shown === shown) drawTheRows(shown);
    });
  });
  parts.csv.addEventListener('click', downloadTheCsv);
}

// The sign changes of the run, counted once.
function changesOf(shown) {
  if (!shown.changes) shown.changes = { all: signChanges(shown.run.steps), rowHeight: 0, frame: 0, url: null };
  return shown.changes;
}

// How many sign changes lie between the terms from and to (from 1).
export function changesBetween(shown, from, to) {
  const { all } = changesOf(shown);
  return lowerBound(all.terms, to + 1) - lowerBound(all.terms, from + 1);
}

function lowerBound(values, value) {
  let low = 0;
  let high = values.length;
  while (low < high) {
    const middle = (low + high) >> 1;
    if (values[middle] < value) low = middle + 1;
    else high = middle;
  }
  return low;
}

export function showTheChanges(shown) {
  start();
  const changes = changesOf(shown);
  const t = viewTexts(document.documentElement.lang);
  const header = [t.changeTerm, t.changeSum, t.changeLength].map((text) => {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = text;
    return cell;
  });
  const row = document.createElement('tr');
  row.setAttribute('aria-rowindex', '1');
  row.append(...header);
  parts.head.replaceChildren(row);
  parts.count.textContent = changes.all.count === 0 ? t.noChanges : t.changeCount(groupedCount(changes.all.count));
  parts.section.hidden = false;
  parts.window.querySelector('table').setAttribute('aria-rowcount', String(changes.all.count + 1));
  parts.window.scrollTop = 0;
  drawTheRows(shown);
}

function cell(text) {
  const element = document.createElement('td');
  element.textContent = text;
  return element;
}

// A spacer row standing for `count` rows out of sight.
function spacer(count, rowHeight) {
  const row = document.createElement('tr');
  row.className = 'spacer';
  row.setAttribute('aria-hidden', 'true');
  const only = document.createElement('td');
  only.colSpan = COLUMNS;
  only.style.height = count * rowHeight + 'px';
  row.append(only);
  return row;
}

function dataRow(all, index) {
  const row = document.createElement('tr');
  row.setAttribute('aria-rowindex', String(index + 2));
  row.dataset.row = String(index);
  row.append(
    cell(groupedCount(all.terms[index])),
    cell(readerNumber(all.sums[index], page.separator)),
    cell(groupedCount(all.lengths[index])),
  );
  return row;
}

// The rows in sight, with spacers standing for the rest so that the
// scrollbar spans all of them.
function drawTheRows(shown) {
  const changes = shown.changes;
  const { all } = changes;
  if (all.count === 0) {
    parts.rows.replaceChildren();
    return;
  }
  if (!changes.rowHeight) {
    parts.rows.replaceChildren(dataRow(all, 0));
    changes.rowHeight = parts.rows.firstChild.getBoundingClientRect().height || 24;
  }
  const view = parts.window;
  const { first, last } = visibleRows(view.scrollTop, view.clientHeight || 256, changes.rowHeight, all.count);
  const rows = [];
  if (first > 0) rows.push(spacer(first, changes.rowHeight));
  for (let index = first; index < last; ++index) rows.push(dataRow(all, index));
  if (last < all.count) rows.push(spacer(all.count - last, changes.rowHeight));
  parts.rows.replaceChildren(...rows);
}

// The CSV's Blob is made when the button is first pressed, and let go of
// when the run is cleared; a link made for the moment takes it.
const CSV_NAME = 'sign_changes.csv';

function downloadTheCsv() {
  const shown = page.shown;
  if (!shown) return;
  const changes = changesOf(shown);
  if (!changes.url) {
    const text = changesAsCsv(changes.all, viewTexts(document.documentElement.lang).csvHeader);
    changes.url = URL.createObjectURL(new Blob([text], { type: 'text/csv' }));
  }
  const link = document.createElement('a');
  link.href = changes.url;
  link.download = CSV_NAME;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
}

export function clearTheChanges(shown) {
  if (shown && shown.changes) {
    if (shown.changes.frame) cancelAnimationFrame(shown.changes.frame);
    if (shown.changes.url) URL.revokeObjectURL(shown.changes.url);
    shown.changes.url = null;
  }
  parts.rows.replaceChildren();
  parts.count.textContent = '';
}
