// @ts-check
// Labels: a text in a box that fits its room at every size and in every
// language. A centred line may overflow evenly to both sides (a number
// wider than its square stays readable); other texts shrink to fit.
import { applyFont, fittedPixels, fontPixels, lines, make } from './dom.js';
import { applyAccess, pressWithKeys, sendPointer } from './pointer.js';

/** @typedef {import('./types.js').LabelData} LabelData */
/** @typedef {import('./types.js').Context} Context */

/** The thickness of a bar or a line through a text, in designed pixels. */
const line = 2;

/**
 * @param {Context} ctx
 * @param {() => {name: string, index: number}} who
 */
export function createLabel(ctx, who) {
  const node = make('div', 'el label');
  const text = make('span', 'text');
  node.append(text);
  sendPointer(node, who, ctx);
  pressWithKeys(node, who, ctx);
  return {
    node,
    host: node,
    /**
     * @param {LabelData} el
     * @param {LabelData | null} old
     * @param {Context} ctx
     */
    update(el, old, ctx) {
      const caption = lines(el.caption);
      if (!old || old.caption !== el.caption) text.textContent = caption;
      const plain = ctx.look !== 'standard';
      // A status label is read, not drawn; a shadow twin is part of its
      // caption's look only in the standard look.
      node.classList.toggle('unseen', el.role === 'status' || (plain && el.shadow));
      node.style.background = el.transparent ? 'transparent' : el.back;
      node.style.color = el.fore;
      node.classList.toggle('wrap', el.word_wrap);
      node.classList.toggle('auto', el.auto_size);
      node.style.justifyContent = el.align === 'center' ? 'center' : el.align === 'right' ? 'flex-end' : 'flex-start';
      node.style.textAlign = el.align;
      text.style.textDecoration = el.struck && caption ? 'line-through' : 'none';
      text.style.textDecorationThickness = `${line}px`;
      node.style.boxShadow =
        el.bar === 'top' ? `inset 0 ${line}px 0 ${el.fore}` : el.bar === 'bottom' ? `inset 0 -${line}px 0 ${el.fore}` : 'none';
      if (el.auto_size) {
        node.style.width = 'auto';
        node.style.height = 'auto';
      }
      node.style.pointerEvents = el.role === 'status' ? 'none' : '';
      const words = /\p{L}/u.test(caption);
      let pixels = fontPixels(el.font);
      if (el.align === 'center' && !el.word_wrap) {
        // A number shrinks a little and then overflows evenly; words shrink further.
        pixels = fittedPixels(caption, el.font, el.width - 2, words ? 50 : 70);
      } else if (words && !el.auto_size && !el.word_wrap) {
        pixels = fittedPixels(caption, el.font, el.width, 50);
      }
      applyFont(node, el.font, pixels);
      if (words && el.word_wrap && !el.auto_size) fitWrapped(node, text, el, pixels);
      if (el.role === 'status' && el.caption && (!old || old.caption !== el.caption)) ctx.announce(el.caption);
      applyAccess(node, text, el, caption);
    },
  };
}

/**
 * A wrapped text shrinks until it fits the height it may use, down to half
 * its designed size.
 * @param {HTMLElement} node
 * @param {HTMLElement} text
 * @param {LabelData} el
 * @param {number} designed
 */
function fitWrapped(node, text, el, designed) {
  const room = el.text_height > 0 ? Math.min(el.height, el.text_height) : el.height;
  const smallest = Math.ceil(designed / 2);
  for (let px = Math.round(designed); px > smallest; --px) {
    node.style.fontSize = `${px}px`;
    // Measured in designed pixels: the window's scale is a transform.
    if (text.offsetHeight <= room && text.offsetWidth <= el.width) return;
  }
  node.style.fontSize = `${smallest}px`;
}
