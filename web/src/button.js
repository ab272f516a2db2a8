// @ts-check
// Push buttons: the browser's own, each sending its element's click. A
// caption longer than the button, as in a longer language, is drawn
// smaller, so that all of it shows.
import { applyFont, fittedPixels, make } from './dom.js';

/** @typedef {import('./types.js').ButtonData} ButtonData */
/** @typedef {import('./types.js').Context} Context */

/**
 * @param {Context} ctx
 * @param {() => {name: string, index: number}} who
 */
export function createButton(ctx, who) {
  const node = make('button', 'el button');
  node.type = 'button';
  node.addEventListener('click', () => {
    const { name, index } = who();
    ctx.send({ kind: 'click', element: name, index });
  });
  // Enter and Space press the button; the window does not see them.
  node.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' || e.key === ' ') e.stopPropagation();
  });
  return {
    node,
    host: node,
    /**
     * @param {ButtonData} el
     * @param {ButtonData | null} old
     * @param {Context} ctx
     */
    update(el, old, ctx) {
      if (!old || old.caption !== el.caption) node.textContent = el.caption;
      applyFont(node, el.font, fittedPixels(el.caption, el.font, el.width - 8, 50));
      node.disabled = !el.enabled;
      node.classList.toggle('plain', ctx.look !== 'standard');
      if (ctx.look !== 'standard') {
        node.style.color = ctx.controls.text;
        node.style.background = ctx.controls.ground;
        node.style.borderColor = ctx.controls.frame;
      } else {
        node.style.color = node.style.background = node.style.borderColor = '';
      }
      // Once the element is in its window: a new one is placed after its update.
      if (old ? el.focus !== old.focus : el.focus > 0) queueMicrotask(() => node.focus());
    },
  };
}
