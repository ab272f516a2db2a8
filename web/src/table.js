// @ts-check
// Tables of texts with a header row, as the progress windows show them. A
// click on a header asks the game to sort by that column.
import { applyFont, make } from './dom.js';

/** @typedef {import('./types.js').TableData} TableData */
/** @typedef {import('./types.js').Context} Context */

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
      const row = make('tr');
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
      if (!old || JSON.stringify(old.rows) !== JSON.stringify(el.rows)) {
        body.replaceChildren(...el.rows.map((cells) => {
          const tr = make('tr');
          for (const [c, text] of cells.entries()) {
            const td = make('td');
            td.textContent = text;
            if (el.right_aligned[c]) td.classList.add('number');
            tr.append(td);
          }
          return tr;
        }));
      }
    },
  };
}
