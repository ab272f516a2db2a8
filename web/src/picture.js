// @ts-check
// Pictures of the game's media, stretched to their element's size, and how
// the high-contrast look draws some of them flat: a panel or banner in its
// ground with its words, a cross or a frame as plain lines.
import { attrs, make, makeSvg } from './dom.js';
import { applyAccess, pressWithKeys, sendPointer } from './pointer.js';

/** @typedef {import('./types.js').PictureData} PictureData */
/** @typedef {import('./types.js').Context} Context */

/** @type {Map<string, Promise<string>>} */
const stretched = new Map();

/**
 * The address of a picture drawn to fill any box, as the desktop draws it:
 * the SVG of the media with its aspect ratio let go.
 * @param {string} image
 */
function pictureUrl(image) {
  let url = stretched.get(image);
  if (!url) {
    url = fetch(`media/${image}.svg`)
      .then((r) => (r.ok ? r.text() : Promise.reject(new Error(`media/${image}.svg: ${r.status}`))))
      .then((svg) => {
        const doc = new DOMParser().parseFromString(svg, 'image/svg+xml');
        doc.documentElement.setAttribute('preserveAspectRatio', 'none');
        const blob = new Blob([new XMLSerializer().serializeToString(doc)], { type: 'image/svg+xml' });
        return URL.createObjectURL(blob);
      });
    stretched.set(image, url);
  }
  return url;
}

/**
 * Loads every picture before the first frame, so that none pops in late.
 * @param {string[]} images
 */
export function preloadPictures(images) {
  return Promise.all(images.map((i) => pictureUrl(i).catch(() => '')));
}

/**
 * @param {Context} ctx
 * @param {() => {name: string, index: number}} who
 */
export function createPicture(ctx, who) {
  const node = make('div', 'el picture');
  const img = make('img');
  img.alt = '';
  img.draggable = false;
  const flat = makeSvg('svg');
  flat.classList.add('flat');
  node.append(img, flat);
  sendPointer(node, who, ctx);
  pressWithKeys(node, who, ctx);
  let wanted = '';
  return {
    node,
    host: node,
    /**
     * @param {PictureData} el
     * @param {PictureData | null} old
     * @param {Context} ctx
     */
    update(el, old, ctx) {
      node.style.background = el.filled ? el.back : 'transparent';
      const plain = el.plain;
      const drawFlat = !!plain && (ctx.look !== 'standard' || !!plain.translated);
      flat.style.display = drawFlat ? '' : 'none';
      img.style.display = drawFlat || !el.image ? 'none' : '';
      if (drawFlat && plain) drawPlainly(flat, plain, el);
      else if (el.image && el.image !== wanted) {
        wanted = el.image;
        pictureUrl(el.image).then((url) => {
          if (wanted === el.image) img.src = url;
        }, () => {});
      }
      applyAccess(node, img, el, '');
      void old;
    },
  };
}

/**
 * @param {SVGElement} svg
 * @param {import('./types.js').PlainLook} plain
 * @param {PictureData} el
 */
function drawPlainly(svg, plain, el) {
  svg.replaceChildren();
  const w = el.width, h = el.height;
  attrs(svg, { viewBox: `0 0 ${w} ${h}`, width: '100%', height: '100%', preserveAspectRatio: 'none' });
  if (plain.ground) {
    const ground = makeSvg('rect');
    attrs(ground, { x: 0, y: 0, width: w, height: h, fill: plain.ground });
    svg.append(ground);
    if (plain.words && plain.ink) {
      const words = makeSvg('text');
      attrs(words, {
        x: w / 2, y: h / 2, fill: plain.ink, 'font-family': 'Arial, "Liberation Sans", sans-serif',
        'font-weight': 'bold', 'font-size': Math.max(1, Math.floor(h * 0.6)), 'text-anchor': 'middle',
        'dominant-baseline': 'central', 'aria-hidden': 'true',
      });
      words.textContent = plain.words;
      svg.append(words);
    }
    return;
  }
  if (!plain.ink) return;
  const width = Math.max(1, plain.ink_width);
  if (el.image === 'red_x') {
    const [x1, x2, y1, y2] = [w * 0.2, w * 0.8, h * 0.17, h * 0.83];
    for (const [a, b, c, d] of [[x1, y1, x2, y2], [x2, y1, x1, y2]]) {
      const stroke = makeSvg('line');
      attrs(stroke, { x1: a, y1: b, x2: c, y2: d, stroke: plain.ink, 'stroke-width': width, 'stroke-linecap': 'round' });
      svg.append(stroke);
    }
    return;
  }
  const frame = makeSvg('rect');
  attrs(frame, { x: width / 2, y: width / 2, width: w - width, height: h - width, fill: 'none', stroke: plain.ink,
    'stroke-width': width });
  svg.append(frame);
}
