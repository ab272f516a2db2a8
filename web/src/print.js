// @ts-check
// The browser's print of a table (the class overview's Export PDF): the
// page shows the title and the table alone when printed (style.css, @media
// print), and the browser's print dialogue lets the teacher choose a
// printer or save it as a PDF file.
import { make } from './dom.js';

/**
 * A table as the game hands it over to print (WebPlatform::print_table).
 * @typedef {Object} PrintedTable
 * @property {string} title
 * @property {string[]} columns
 * @property {string[][]} rows
 */

/** Makes the page itself again after a print; null when none is under way. @type {(() => void) | null} */
let finishPrint = null;

/**
 * Fills the print view with the table, and opens the browser's print once
 * the game's call is over and the page is drawn. The view is emptied after
 * the print, so that the browser's own print of the page (Ctrl+P) prints
 * the page as it is.
 * @param {PrintedTable} table
 */
export function printTable(table) {
  finishPrint?.();
  const view = make('section', 'print-view');
  view.id = 'print-view';
  const title = make('h1');
  title.textContent = table.title;
  const grid = make('table');
  const head = make('tr');
  for (const column of table.columns) {
    const th = make('th');
    th.scope = 'col';
    th.textContent = column;
    head.append(th);
  }
  grid.createTHead().append(head);
  const body = grid.createTBody();
  for (const row of table.rows) {
    const tr = make('tr');
    for (const cell of row) {
      const td = make('td');
      td.textContent = cell;
      tr.append(td);
    }
    body.append(tr);
  }
  view.append(title, grid);
  // Out of the way of screen readers on the screen, where it is not drawn.
  view.setAttribute('aria-hidden', 'true');
  document.body.append(view);
  document.body.classList.add('printing');
  // The browser offers the document's title as the PDF's name.
  const pageTitle = document.title;
  document.title = table.title;
  const finish = () => {
    window.removeEventListener('afterprint', finish);
    document.title = pageTitle;
    document.body.classList.remove('printing');
    view.remove();
    finishPrint = null;
  };
  finishPrint = finish;
  window.addEventListener('afterprint', finish);
  setTimeout(() => {
    if (finishPrint !== finish) return;  // another print took its place
    window.print();
    // A browser without the afterprint event returns here once printed.
    if (finishPrint === finish) finish();
  }, 0);
}
