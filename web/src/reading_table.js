// @ts-check
// Elements a screen reader reads as one table (the board's x, y and z
// squares): an HTML table of their captions, moved through by row and by
// column, beside the drawn squares that it reads in their place. Rows and
// columns whose elements all hide are left out while they do.
import { make } from './dom.js';

/** @typedef {import('./types.js').ElementTable} ElementTable */

export class ReadingTable {
  /** @param {ElementTable} t */
  constructor(t) {
    this.node = make('table', 'reading-table');
    this.node.dataset.id = t.name;
    this.t = t;
    this.shown = '';
  }

  /** @param {ElementTable} t */
  define(t) {
    this.t = t;
    this.shown = '';
  }

  /**
   * @param {Map<string, {el: import('./types.js').ElementData}>} entries
   */
  refresh(entries) {
    /** @param {string} id */
    const el = (id) => entries.get(id)?.el;
    /** @param {string} id */
    const shows = (id) => el(id)?.visible ?? false;
    /** @param {string} id */
    const text = (id) => {
      const e = el(id);
      return e && 'caption' in e ? e.caption : e?.description ?? '';
    };
    const columns = Math.max(0, ...this.t.rows.map((r) => r.length));
    const liveColumns = [...Array(columns).keys()].filter((c) => this.t.rows.some((r) => r[c] && shows(r[c])));
    const rows = this.t.rows
      .map((cells, r) => ({ header: this.t.row_headers[r] ?? '', cells }))
      .filter((row) => row.cells.some((id) => shows(id)));
    const content = rows.map((row) => [text(row.header), ...liveColumns.map((c) => text(row.cells[c] ?? ''))]);
    const key = JSON.stringify([this.t.description, content]);
    if (key === this.shown) return;
    this.shown = key;
    const caption = make('caption');
    caption.textContent = this.t.description;
    const body = make('tbody');
    for (const cells of content) {
      const tr = make('tr');
      const th = make('th');
      th.scope = 'row';
      th.textContent = cells[0] ?? '';
      tr.append(th);
      for (const cell of cells.slice(1)) {
        const td = make('td');
        td.textContent = cell;
        tr.append(td);
      }
      body.append(tr);
    }
    this.node.replaceChildren(caption, body);
  }
}
