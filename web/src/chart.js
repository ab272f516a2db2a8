// @ts-check
// Values over time: a point for each value along a time axis, a line (such
// as an average) and named bands behind them, drawn as an SVG of its own.
// A screen reader reads the chart by its description; each point tells its
// tip when hovered or given the focus.
import { attrs, fontFamily, fontPixels, make, makeSvg } from './dom.js';

/** @typedef {import('./types.js').ChartData} ChartData */

const bandColours = ['#f6d5d5', '#f8ecc8', '#d8eed3', '#cfe3f3', '#e2d8f0'];
const pointColour = '#1f5fa8';
const lineColour = '#c2461b';

export function createChart() {
  const node = make('div', 'el chart');
  const svg = makeSvg('svg');
  node.append(svg);
  return {
    node,
    host: node,
    /** @param {ChartData} el */
    update(el) {
      node.setAttribute('role', 'img');
      node.setAttribute('aria-label', el.description);
      draw(svg, el);
    },
  };
}

/**
 * @param {SVGElement} svg
 * @param {ChartData} el
 */
function draw(svg, el) {
  svg.replaceChildren();
  const w = el.width, h = el.height;
  attrs(svg, { viewBox: `0 0 ${w} ${h}`, width: w, height: h });
  const size = fontPixels(el.font);
  /** @param {number} x @param {number} y @param {string} t @param {Record<string, string | number>} [more] */
  const text = (x, y, t, more = {}) => {
    const node = makeSvg('text');
    attrs(node, { x, y, 'font-size': size, 'font-family': fontFamily(el.font.face), fill: '#000', ...more });
    node.textContent = t;
    svg.append(node);
    return node;
  };
  const back = makeSvg('rect');
  attrs(back, { x: 0, y: 0, width: w, height: h, fill: '#ffffff' });
  svg.append(back);
  if (el.points.length === 0) {
    text(w / 2, h / 2, el.empty_text, { 'text-anchor': 'middle', 'dominant-baseline': 'central' });
    return;
  }
  const all = [...el.points, ...el.line];
  const days = all.map((p) => p.day);
  let [firstDay, lastDay] = [Math.min(...days), Math.max(...days)];
  if (firstDay === lastDay) [firstDay, lastDay] = [firstDay - 1, lastDay + 1];
  const values = [...all.map((p) => p.value), ...el.bands.flatMap((b) => [b.from, b.to])];
  let [low, high] = [Math.min(0, ...values), Math.max(...values)];
  if (low === high) high = low + 1;
  const area = { left: 3.5 * size, top: 2 * size, right: w - size, bottom: h - 2.5 * size };
  /** @param {number} d */
  const x = (d) => area.left + ((d - firstDay) / (lastDay - firstDay)) * (area.right - area.left);
  /** @param {number} v */
  const y = (v) => area.bottom - ((v - low) / (high - low)) * (area.bottom - area.top);
  el.bands.forEach((b, i) => {
    const r = makeSvg('rect');
    const top = y(Math.min(high, Math.max(b.from, b.to)));
    const bottom = y(Math.max(low, Math.min(b.from, b.to)));
    attrs(r, { x: area.left, y: top, width: area.right - area.left, height: Math.max(0, bottom - top),
      fill: bandColours[i % bandColours.length] });
    svg.append(r);
    text(area.right - 4, top + size + 2, b.name, { 'text-anchor': 'end', fill: '#333' });
  });
  // Axes, with the value's range and the first and last day.
  const axes = makeSvg('path');
  attrs(axes, { d: `M${area.left},${area.top}V${area.bottom}H${area.right}`, stroke: '#000', fill: 'none' });
  svg.append(axes);
  text(area.left - 4, y(high), String(round(high)), { 'text-anchor': 'end', 'dominant-baseline': 'central' });
  text(area.left - 4, y(low), String(round(low)), { 'text-anchor': 'end', 'dominant-baseline': 'central' });
  text(area.left, area.bottom + size + 4, dayText(firstDay), { 'text-anchor': 'start' });
  text(area.right, area.bottom + size + 4, dayText(lastDay), { 'text-anchor': 'end' });
  text(size, area.top + (area.bottom - area.top) / 2, el.value_title, {
    'text-anchor': 'middle', transform: `rotate(-90 ${size} ${area.top + (area.bottom - area.top) / 2})`,
  });
  if (el.line.length > 0) {
    const path = makeSvg('polyline');
    attrs(path, { points: el.line.map((p) => `${x(p.day)},${y(p.value)}`).join(' '), stroke: lineColour,
      'stroke-width': 2, fill: 'none' });
    svg.append(path);
  }
  for (const p of el.points) {
    const dot = makeSvg('circle');
    attrs(dot, { cx: x(p.day), cy: y(p.value), r: 4, fill: pointColour, tabindex: 0, 'aria-label': p.tip });
    const tip = makeSvg('title');
    tip.textContent = p.tip;
    dot.append(tip);
    svg.append(dot);
  }
  // The legend, above the chart.
  let at = area.left;
  for (const [name, colour] of [[el.points_name, pointColour], [el.line_name, lineColour]]) {
    if (!name) continue;
    const mark = makeSvg('rect');
    attrs(mark, { x: at, y: size * 0.5, width: size, height: size * 0.8, fill: colour });
    svg.append(mark);
    const label = text(at + size * 1.4, size * 1.2, name);
    at += size * 2 + /** @type {SVGTextElement} */ (label).getComputedTextLength() + size;
  }
}

/** @param {number} v */
function round(v) {
  return Math.round(v * 10) / 10;
}

/**
 * A day since 1970-01-01 as the browser writes a date.
 * @param {number} day
 */
function dayText(day) {
  return new Date(day * 86400000).toLocaleDateString(document.documentElement.lang || undefined, { timeZone: 'UTC' });
}
