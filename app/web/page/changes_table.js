// The table of a run's sign changes under the plots: a window of rows over
// all of them (the largest walks have some 88,000), drawn again as it
// scrolls, and the whole table as CSV files: the universal one (comma,
// point) and, for a reader whose numbers have a decimal comma, the one a
// spreadsheet in that language reads into cells (";", comma). Both have the
// table's headers in the page's language, and no grouping in the numbers.
//
// createTheChangesTable(document, state) looks up the table's elements and
// returns its view; it touches nothing before.
import { signChanges, changesAsCsv, visibleRows, spreadsheetFormFor, UNIVERSAL_CSV } from './crossings.js';
import { viewTexts } from './view_texts.js';

const COLUMNS = 3;
// The sign changes of a run (crossings.js signChanges), counted once.
function changesOf(shown) {
  if (!shown.changes) shown.changes = { all: signChanges(shown.run.steps), rowHeight: 0, frame: 0, files: new Map() };
  return shown.changes;
}

export function createTheChangesTable(doc, state) {
  const $ = (id) => doc.getElementById(id);
  const parts = {
    section: $('changes'),
    window: $('changes-window'),
    head: $('changes-head'),
    rows: $('changes-rows'),
    count: $('changes-count'),
    csv: $('changes-csv'),
    spreadsheet: $('changes-csv-spreadsheet'),
  };
  // The table's headers, which the CSV files share, in the page's language.
  const headers = () => {
    const t = viewTexts(state.language);
    return [t.changeTerm, t.changeSum, t.changeLength];
  };

  function showTheChanges(shown) {
    const changes = changesOf(shown);
    const t = viewTexts(state.language);
    const header = headers().map((text) => {
      const cell = doc.createElement('th');
      cell.scope = 'col';
      cell.textContent = text;
      return cell;
    });
    const row = doc.createElement('tr');
    row.setAttribute('aria-rowindex', '1');
    row.append(...header);
    parts.head.replaceChildren(row);
    parts.count.textContent =
      changes.all.count === 0 ? t.noChanges : t.changeCount(state.format.count(changes.all.count));
    parts.spreadsheet.hidden = !spreadsheetFormFor(state.separator);
    parts.section.hidden = false;
    parts.window.querySelector('table').setAttribute('aria-rowcount', String(changes.all.count + 1));
    parts.window.scrollTop = 0;
    drawTheRows(shown);
  }

  function cell(text) {
    const element = doc.createElement('td');
    element.textContent = text;
    return element;
  }

  // A spacer row standing for `count` rows out of sight.
  function spacer(count, rowHeight) {
    const row = doc.createElement('tr');
    row.className = 'spacer';
    row.setAttribute('aria-hidden', 'true');
    const only = doc.createElement('td');
    only.colSpan = COLUMNS;
    only.style.height = count * rowHeight + 'px';
    row.append(only);
    return row;
  }

  function dataRow(all, index) {
    const row = doc.createElement('tr');
    row.setAttribute('aria-rowindex', String(index + 2));
    row.dataset.row = String(index);
    row.append(
      cell(state.format.count(all.terms[index])),
      cell(state.format.number(all.sums[index])),
      cell(state.format.count(all.lengths[index])),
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

  // A CSV file's Blob is made when its button is first pressed (again when
  // the page's language has changed since), and let go of when the run is
  // cleared; a link made for the moment takes it.
  function downloadTheCsv(name, form) {
    const shown = state.shown;
    if (!shown || !form) return;
    const changes = changesOf(shown);
    const made = changes.files.get(name);
    if (made && made.language !== state.language) URL.revokeObjectURL(made.url);
    if (!made || made.language !== state.language) {
      const text = changesAsCsv(changes.all, headers(), form);
      const url = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
      changes.files.set(name, { url, language: state.language });
    }
    const link = doc.createElement('a');
    link.href = changes.files.get(name).url;
    link.download = name;
    link.hidden = true;
    doc.body.append(link);
    link.click();
    link.remove();
  }

  function clearTheChanges(shown) {
    if (shown && shown.changes) {
      if (shown.changes.frame) cancelAnimationFrame(shown.changes.frame);
      for (const { url } of shown.changes.files.values()) URL.revokeObjectURL(url);
      shown.changes.files.clear();
    }
    parts.rows.replaceChildren();
    parts.count.textContent = '';
  }

  parts.window.addEventListener('scroll', () => {
    const shown = state.shown;
    if (!shown || !shown.changes || shown.changes.frame) return;
    shown.changes.frame = requestAnimationFrame(() => {
      shown.changes.frame = 0;
      if (state.shown === shown) drawTheRows(shown);
    });
  });
  parts.csv.addEventListener('click', () => downloadTheCsv('sign_changes.csv', UNIVERSAL_CSV));
  parts.spreadsheet.addEventListener('click', () =>
    downloadTheCsv('sign_changes_spreadsheet.csv', spreadsheetFormFor(state.separator)),
  );
  return { showTheChanges, clearTheChanges, changesOf: (shown) => changesOf(shown).all };
}
