// @ts-check
// Small helpers every drawing of an element uses.

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {string} [className]
 * @returns {HTMLElementTagNameMap[K]}
 */
export function make(tag, className) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  return node;
}

/**
 * @param {string} tag
 * @returns {SVGElement}
 */
export function makeSvg(tag) {
  return /** @type {SVGElement} */ (document.createElementNS('http://www.w3.org/2000/svg', tag));
}

/**
 * Sets SVG attributes.
 * @param {Element} node
 * @param {Record<string, string | number>} attributes
 */
export function attrs(node, attributes) {
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, String(value));
}

/**
 * The pixels of a font's size in points on a 96-dpi screen.
 * @param {import('./types.js').Font} font
 */
export function fontPixels(font) {
  return (font.size * 96) / 72;
}

/**
 * The CSS font family: the designed face, then its metric twins.
 * @param {string} face
 */
export function fontFamily(face) {
  const twins = {
    'Arial': '"Liberation Sans", Arimo, Helvetica, sans-serif',
    'Times New Roman': '"Liberation Serif", Tinos, serif',
    'Comic Sans MS': '"Comic Neue", "Comic Sans", cursive',
    'Courier New': '"Liberation Mono", Cousine, monospace',
  };
  const rest = /** @type {Record<string, string>} */ (twins)[face] ?? 'sans-serif';
  return `"${face}", ${rest}`;
}

/**
 * Applies a font to a node at `pixels` (the designed size unless fitted).
 * @param {HTMLElement} node
 * @param {import('./types.js').Font} font
 * @param {number} [pixels]
 */
export function applyFont(node, font, pixels) {
  node.style.fontFamily = fontFamily(font.face);
  node.style.fontSize = `${pixels ?? fontPixels(font)}px`;
  node.style.fontWeight = font.bold ? 'bold' : 'normal';
  node.style.fontStyle = font.italic ? 'italic' : 'normal';
}

/** @type {CanvasRenderingContext2D | null} */
let measurer = null;

/**
 * The width of one line of text in a font at `pixels`.
 * @param {string} text
 * @param {import('./types.js').Font} font
 * @param {number} pixels
 */
export function textWidth(text, font, pixels) {
  if (!measurer) measurer = make('canvas').getContext('2d');
  if (!measurer) return 0;
  measurer.font = `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${pixels}px ${fontFamily(font.face)}`;
  let widest = 0;
  for (const line of text.split('\n')) widest = Math.max(widest, measurer.measureText(line).width);
  return widest;
}

/**
 * The largest size of `font` at which one line of `text` fits `width`
 * pixels, from the designed size down to `smallestPercent` of it.
 * @param {string} text
 * @param {import('./types.js').Font} font
 * @param {number} width
 * @param {number} smallestPercent
 */
export function fittedPixels(text, font, width, smallestPercent) {
  const designed = Math.round(fontPixels(font));
  if (designed <= 0 || textWidth(text, font, designed) <= width) return designed;
  const smallest = Math.ceil((designed * smallestPercent) / 100);
  for (let px = designed - 1; px > smallest; --px) if (textWidth(text, font, px) <= width) return px;
  return smallest;
}

/**
 * A caption's lines as the core writes them (CR LF or CR alone) for the DOM.
 * @param {string} text
 */
export function lines(text) {
  return text.replace(/\r\n?/g, '\n');
}

/**
 * The CSS cursor of a pointer.
 * @param {import('./types.js').Pointer} pointer
 */
export function cursor(pointer) {
  switch (pointer) {
    case 'hand': return 'pointer';
    case 'no_drop': return 'not-allowed';
    case 'hourglass': return 'wait';
    default: return 'default';
  }
}
