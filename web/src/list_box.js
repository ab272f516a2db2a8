// @ts-check
// List boxes: a list of texts that the player chooses from by click, arrow
// keys, Enter or a double click. Each choice reaches the game at once.
import { applyFont, make } from './dom.js';

/** @typedef {import('./types.js').ListBoxData} ListBoxData */
/** @typedef {import('./types.js').Context} Context */

let lists = 0;

/**
 * @param {Context} ctx
 * @param {() => {name: string, index: number}} who
 */
export function createListBox(ctx, who) {
  const node = make('ul', 'el list-box');
  node.setAttribute('role', 'listbox');
  node.tabIndex = 0;
  const prefix = `list-${++lists}-`;
  /** @type {string[]} */
  let entries = [];
  let selected = -1;
  /** @param {number} row */
  const choose = (row) => {
    if (row < 0 || row >= entries.length || row === selected) return;
    show(row);
    const { name, index } = who();
    ctx.send({ kind: 'selection_change', element: name, index, selected: row });
  };
  /** @param {number} row */
  const show = (row) => {
    const before = node.children[selected];
    if (before) before.setAttribute('aria-selected', 'false');
    selected = row;
    const now = node.children[row];
    if (now) {
      now.setAttribute('aria-selected', 'true');
      node.setAttribute('aria-activedescendant', now.id);
      now.scrollIntoView({ block: 'nearest' });
    } else {
      node.removeAttribute('aria-activedescendant');
    }
  };
  /** @param {Event} e */
  const rowOf = (e) => {
    const item = /** @type {HTMLElement | null} */ (e.target instanceof Element ? e.target.closest('li') : null);
    return item ? Array.prototype.indexOf.call(node.children, item) : -1;
  };
  node.addEventListener('click', (e) => choose(rowOf(e)));
  node.addEventListener('dblclick', (e) => {
    const row = rowOf(e);
    if (row < 0) return;
    const { name, index } = who();
    ctx.send({ kind: 'double_click', element: name, index, selected: row });
  });
  node.addEventListener('keydown', (e) => {
    const page = Math.max(1, Math.floor(node.clientHeight / 16));
    const moves = /** @type {Record<string, number>} */ ({
      ArrowDown: selected + 1, ArrowUp: Math.max(0, selected - 1), Home: 0, End: entries.length - 1,
      PageDown: Math.min(entries.length - 1, selected + page), PageUp: Math.max(0, selected - page),
    });
    if (e.key in moves) {
      e.preventDefault();
      e.stopPropagation();
      choose(moves[e.key]);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      e.stopPropagation();
      const { name, index } = who();
      ctx.send({ kind: 'key_press', element: name, index, key: 13 });
    }
  });
  return {
    node,
    host: node,
    /**
     * @param {ListBoxData} el
     * @param {ListBoxData | null} old
     * @param {Context} ctx
     */
    update(el, old, ctx) {
      if (!old || old.entries.length !== el.entries.length || old.entries.some((t, i) => t !== el.entries[i])) {
        entries = el.entries;
        const rows = entries.map((text, i) => {
          const item = make('li');
          item.id = prefix + i;
          item.setAttribute('role', 'option');
          item.setAttribute('aria-selected', 'false');
          item.textContent = text;
          return item;
        });
        node.replaceChildren(...rows);
        selected = -1;
      }
      if (el.selected !== selected) show(el.selected);
      applyFont(node, el.font);
      node.style.setProperty('--text', ctx.controls.text);
      node.style.setProperty('--ground', ctx.controls.field_ground);
      node.style.setProperty('--selected-text', ctx.controls.selected_text);
      node.style.setProperty('--selected-ground', ctx.controls.selected_ground);
      node.style.borderColor = ctx.controls.frame;
      if (el.description) node.setAttribute('aria-label', el.description);
    },
  };
}
