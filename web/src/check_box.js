// @ts-check
// Check boxes: the browser's own. The tick a click gives travels with the
// click, so that the game and the box never disagree.
import { applyFont, make } from './dom.js';

/** @typedef {import('./types.js').CheckBoxData} CheckBoxData */
/** @typedef {import('./types.js').Context} Context */

/** Check boxes take the designed default font. */
const defaultFont = { face: 'Arial', size: 9.75, bold: false, italic: false };

/**
 * @param {Context} ctx
 * @param {() => {name: string, index: number}} who
 */
export function createCheckBox(ctx, who) {
  const node = make('label', 'el check-box');
  const box = make('input');
  box.type = 'checkbox';
  const caption = make('span');
  node.append(box, caption);
  box.addEventListener('click', () => {
    const { name, index } = who();
    ctx.send({ kind: 'click', element: name, index, checked: box.checked });
  });
  return {
    node,
    host: node,
    /**
     * @param {CheckBoxData} el
     * @param {CheckBoxData | null} old
     * @param {Context} ctx
     */
    update(el, old, ctx) {
      caption.textContent = el.caption;
      box.checked = el.checked;
      box.disabled = !el.enabled;
      node.style.background = el.back;
      node.style.color = ctx.controls.text;
      applyFont(node, defaultFont);
      if (el.description) box.setAttribute('aria-label', el.description);
      else box.removeAttribute('aria-label');
      void old;
    },
  };
}
