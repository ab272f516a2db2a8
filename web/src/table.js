// @ts-check
// Tables of texts with a header row, as the progress windows show them. A
// click on a header asks the game to sort by that column.
//
// A class's table may hold thousands of rows: the table is built once for
// each change of its rows, and only its first rows at first; more follow
// as the last ones built come near the view, when the player (or a screen
// reader moving through the table) scrolls down. The table says how many
// rows it has in all (aria-rowcount), each row its place (aria-rowindex).
import { applyFont, make } from './dom.js';

/** @typedef {import('./types.js').TableData} TableData */
/** @typedef {import('./types.js').Context} Context */

/** The rows built at first: more than any window shows. */
export const firstRows = 100;
/** The rows built at a time after that. */
export const moreRows = 200;

/**
 * @param {Context} ctx
 * @param {() => {name: string, index: number}} who
 */
export function createTable(ctx, who) {
  const node = make('div', 'el data-table');
  node.tabIndex = 0;
  const table = make('table');
  const head = make('thead');
  const body = make('tbody');
  table.append(head, body);
  node.append(table);
  /** @type {string[][]} */
  let rows = [];
  /** @type {boolean[]} */
  let right = [];
  let headShown = '';
  /** @type {Element | null} */
  let watched = null;
  // The last row built, once it comes within a view's height below the
  // view, calls for more.
  const near = typeof IntersectionObserver === 'undefined' ? null : new IntersectionObserver((seen) => {
    if (seen.some((s) => s.isIntersecting)) build(moreRows);
  }, { root: node, rootMargin: '0px 0px 100% 0px' });

  /** Builds up to `count` more rows after those built. @param {number} count */
  const build = (count) => {
    const from = body.rows.length;
    const to = Math.min(rows.length, from + count);
    const made = [];
    for (let r = from; r < to; ++r) {
      const tr = make('tr');
      tr.setAttribute('aria-rowindex', String(r + 2));
      const cells = rows[r] ?? [];
      for (let c = 0; c < cells.length; ++c) {
        const td = make('td');
        td.textContent = cells[c] ?? '';
        if (right[c]) td.className = 'number';
        tr.append(td);
      }
      made.push(tr);
    }
    body.append(...made);
    if (watched) near?.unobserve(watched);
    watched = to < rows.length ? body.rows[to - 1] ?? null : null;
    if (watched) near?.observe(watched);
  };

  return {
    node,
    host: node,
    /**
     * @param {TableData} el
     * @param {TableData | null} old
     */
    update(el, old) {
      applyFont(node, el.font);
      if (el.description) table.setAttribute('aria-label', el.description);
      const headNow = JSON.stringify([el.columns, el.sort_column, el.sort_descending, el.right_aligned]);
      if (headNow !== headShown) {
        headShown = headNow;
        const row = make('tr');
        row.setAttribute('aria-rowindex', '1');
        el.columns.forEach((title, c) => {
          const th = make('th');
          th.scope = 'col';
          const sort = make('button');
          sort.type = 'button';
          sort.textContent = title;
          sort.addEventListener('click', () => {
            const { name, index } = who();
            ctx.send({ kind: 'column_click', element: name, index, selected: c });
          });
          th.append(sort);
          if (c === el.sort_column) th.setAttribute('aria-sort', el.sort_descending ? 'descending' : 'ascending');
          if (el.right_aligned[c]) th.classList.add('number');
          row.append(th);
        });
        head.replaceChildren(row);
      }
      // The rows are sent again only when they changed (src/web/frame_json.h).
      if (!old || el.rows_key !== old.rows_key || el.right_aligned.join() !== right.join()) {
        rows = el.rows;
        right = el.right_aligned;
        table.setAttribute('aria-rowcount', String(rows.length + 1));
        body.replaceChildren();
        // Rows in another order or filtered anew show from their first.
        node.scrollTop = 0;
        build(firstRows);
      }
    },
  };
}
