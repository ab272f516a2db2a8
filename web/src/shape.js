// @ts-check
// Filled rectangles and frames. A frame is drawn around its element's
// rectangle, so that the number it marks stays readable however thick the
// line. Shapes are decoration: the element under them takes the clicks.
import { make } from './dom.js';

/** @typedef {import('./types.js').ShapeData} ShapeData */

export function createShape() {
  const node = make('div', 'el shape');
  node.setAttribute('aria-hidden', 'true');
  return {
    node,
    host: node,
    /** @param {ShapeData} el */
    update(el) {
      node.style.background = el.filled ? el.fill : 'transparent';
      node.style.outline = el.border_width > 0 ? `${el.border_width}px solid ${el.border}` : 'none';
      if (el.description) {
        node.removeAttribute('aria-hidden');
        node.setAttribute('role', 'img');
        node.setAttribute('aria-label', el.description);
      }
    },
  };
}
