// @ts-check
// Text boxes: many lines to read, and a line the player types into. What
// the player types reaches the game at once; should the game keep another
// text, the next frame puts that back.
import { applyFont, lines, make } from './dom.js';

/** @typedef {import('./types.js').TextBoxData} TextBoxData */
/** @typedef {import('./types.js').LineEditData} LineEditData */
/** @typedef {import('./types.js').Context} Context */

export function createTextBox() {
  const node = make('div', 'el text-box');
  node.setAttribute('role', 'textbox');
  node.setAttribute('aria-multiline', 'true');
  return {
    node,
    host: node,
    /**
     * @param {TextBoxData} el
     * @param {TextBoxData | null} old
     */
    update(el, old) {
      // A hidden box gets its text when it shows.
      if (el.visible && (!old || old.text !== el.text || !old.visible)) {
        node.textContent = lines(el.text);
        node.scrollTop = 0;
        node.setAttribute('aria-label', el.text.slice(0, el.text.indexOf('.') + 1) || el.text.slice(0, 80));
      }
      node.setAttribute('aria-readonly', String(el.read_only));
      node.style.overflowY = el.scroll_bar ? 'scroll' : 'hidden';
      node.tabIndex = el.scroll_bar ? 0 : -1;
      node.style.color = el.fore;
      node.style.background = el.back;
      applyFont(node, el.font);
    },
  };
}

/**
 * @param {Context} ctx
 * @param {() => {name: string, index: number}} who
 */
export function createLineEdit(ctx, who) {
  const node = make('input', 'el line-edit');
  node.type = 'text';
  node.autocomplete = 'off';
  node.spellcheck = false;
  node.addEventListener('input', () => {
    const { name, index } = who();
    ctx.send({ kind: 'text_change', element: name, index, text: node.value });
  });
  node.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      e.stopPropagation();
      const { name, index } = who();
      ctx.send({ kind: 'key_press', element: name, index, key: 13 });
      return;
    }
    // The window's own keys (Escape) go on to it; what types stays here.
    if (e.key !== 'Escape') e.stopPropagation();
  });
  return {
    node,
    host: node,
    /**
     * @param {LineEditData} el
     * @param {LineEditData | null} old
     * @param {Context} ctx
     */
    update(el, old, ctx) {
      if (node.value !== el.text) node.value = el.text;
      node.maxLength = el.max_length > 0 ? el.max_length : 32767;
      node.disabled = !el.enabled;
      applyFont(node, el.font);
      node.style.color = ctx.controls.text;
      node.style.background = ctx.controls.field_ground;
      node.style.borderColor = ctx.controls.frame;
      if (el.description) node.setAttribute('aria-label', el.description);
      // Once the element is in its window: a new one is placed after its update.
      if (old ? el.focus !== old.focus : el.focus > 0) queueMicrotask(() => node.focus());
    },
  };
}
