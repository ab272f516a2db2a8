// @ts-check
// Draws one window of the game from its frame: the menu bar, then the
// client area at its designed size, scaled to fit the browser window, with
// an element for each of the screen's. After every frame it touches only
// the elements whose fields changed. Elements are stacked as the game
// says (declaration order, then what was brought to the front) and
// placed in the document in the order a screen reader reads them.
import { createButton } from './button.js';
import { createChart } from './chart.js';
import { createCheckBox } from './check_box.js';
import { cursor, make } from './dom.js';
import { createLabel } from './label.js';
import { createListBox } from './list_box.js';
import { MenuBar } from './menu_bar.js';
import { createPicture } from './picture.js';
import { createShape } from './shape.js';
import { createTable } from './table.js';
import { createLineEdit, createTextBox } from './text_box.js';
import { ReadingTable } from './reading_table.js';

/** @typedef {import('./types.js').ElementData} ElementData */
/** @typedef {import('./types.js').WindowFrame} WindowFrame */
/** @typedef {import('./types.js').Frame} Frame */
/** @typedef {import('./types.js').GameEvent} GameEvent */
/** @typedef {import('./types.js').Context} Context */

/**
 * @typedef {Object} View
 * @property {HTMLElement} node  the element's box, placed on its parent
 * @property {HTMLElement} host  where the elements it holds go
 * @property {(el: any, old: any, ctx: Context) => void} update
 */

/**
 * @typedef {Object} Entry
 * @property {View} view
 * @property {ElementData} el  as last applied
 * @property {string} text  its JSON, to see a change at once
 * @property {number} position  its place in the declaration order
 */

/** @type {Record<string, (ctx: Context, who: () => {name: string, index: number}) => View>} */
const makers = {
  label: createLabel,
  picture: createPicture,
  shape: () => createShape(),
  check_box: createCheckBox,
  button: createButton,
  text_box: () => createTextBox(),
  line_edit: createLineEdit,
  list_box: createListBox,
  chart: () => createChart(),
  table: createTable,
};

export class WindowView {
  /**
   * @param {string} slot
   * @param {(event: GameEvent) => void} send  sends an event of this window to the game
   * @param {(text: string) => void} announce
   */
  constructor(slot, send, announce) {
    this.slot = slot;
    this.send = send;
    this.announce = announce;
    this.root = make('section', `game-window slot-${slot}`);
    this.root.dataset.slot = slot;
    // The window keeps the keys unless a control takes them; a click on it
    // gives them back.
    this.root.tabIndex = -1;
    this.title = make('header', 'title-bar');
    this.caption = make('h2', 'caption');
    this.caption.id = `caption-${slot}`;
    this.closeButton = make('button', 'close-box');
    this.closeButton.type = 'button';
    this.closeButton.textContent = '\u00d7';
    this.closeButton.addEventListener('click', () => this.send({ kind: 'close' }));
    this.title.append(this.caption, this.closeButton);
    this.menu = new MenuBar((item) => this.send({ kind: 'menu', element: item.name, index: item.index }));
    this.frame = make('div', 'frame');
    this.surface = make('div', 'surface');
    this.frame.append(this.surface);
    this.root.append(this.title, this.menu.node, this.frame);
    this.root.setAttribute('aria-labelledby', this.caption.id);
    // (Not from the menu bar: taking the keys from an open menu would close
    // it before its item gets the click.)
    this.root.addEventListener('pointerdown', (e) => {
      if (!this.menu.node.contains(/** @type {Node} */ (e.target))) this.root.focus({ preventScroll: true });
    });
    // Tab and Shift+Tab go round the window's controls in the game's order,
    // as on the desktop; the page keeps no tab order of its own.
    /** @type {HTMLElement[]} */
    this.tabFirst = [];
    this.root.addEventListener('keydown', (e) => {
      if (e.key !== 'Tab' || e.altKey || e.ctrlKey || e.metaKey) return;
      const order = this.focusOrder();
      if (order.length === 0) return;
      e.preventDefault();
      const at = order.indexOf(/** @type {HTMLElement} */ (document.activeElement));
      const step = e.shiftKey ? order.length - 1 : 1;
      const next = at < 0 ? (e.shiftKey ? order.length - 1 : 0) : (at + step) % order.length;
      order[next]?.focus();
    });
    /** @type {Map<string, Entry>} */
    this.entries = new Map();
    /** @type {Map<string, ReadingTable>} */
    this.tables = new Map();
    this.windowName = '';
    this.generation = -1;
    this.raises = 0;
    this.readingShown = '';
    this.scale = 1;
    /** @type {Context} */
    this.ctx = {
      send: (e) => this.send(e),
      announce: (t) => this.announce(t),
      look: 'standard',
      controls: { text: '#000000', ground: '#efefef', field_ground: '#ffffff', selected_text: '#ffffff',
        selected_ground: '#308cc6', frame: '#a0a0a0' },
      scale: 1,
    };
  }

  /**
   * @param {WindowFrame} w
   * @param {Frame} frame
   * @param {number} scale
   */
  apply(w, frame, scale) {
    const win = w.window;
    const fresh = w.generation !== this.generation && win.name !== this.windowName;
    const viewChanged = frame.look !== this.ctx.look || scale !== this.scale;
    if (fresh) {
      // Another screen: its elements are new.
      this.surface.replaceChildren();
      this.entries.clear();
      this.tables.clear();
      this.readingShown = '';
    }
    this.windowName = win.name;
    this.generation = w.generation;
    this.ctx.look = frame.look;
    this.ctx.controls = frame.controls;
    this.ctx.scale = scale;
    this.scale = scale;
    this.caption.textContent = win.caption;
    this.closeButton.hidden = !win.close_box;
    this.closeButton.setAttribute('aria-label', win.caption);
    this.root.style.background = win.back;
    this.root.style.cursor = cursor(win.pointer);
    this.root.classList.toggle('high-contrast', frame.look !== 'standard');
    this.surface.style.width = `${win.width}px`;
    this.surface.style.height = `${win.height}px`;
    this.surface.style.transform = `scale(${scale})`;
    this.frame.style.width = `${win.width * scale}px`;
    this.frame.style.height = `${win.height * scale}px`;
    this.menu.apply(w.menu);

    let created = false;
    w.elements.forEach((el, position) => {
      let entry = this.entries.get(el.id);
      if (!entry) {
        const maker = makers[el.kind];
        if (!maker) return;
        const who = () => {
          const e = this.entries.get(el.id)?.el ?? el;
          return { name: e.name, index: e.index };
        };
        const view = maker(this.ctx, who);
        view.node.dataset.id = el.id;
        entry = { view, el, text: '', position };
        this.entries.set(el.id, entry);
        created = true;
      }
      const text = JSON.stringify(el);
      if (text === entry.text && !viewChanged) return;
      const old = entry.text ? entry.el : null;
      // A table's rows are left out of the frame while the page has them.
      if (el.kind === 'table' && el.rows === undefined) el.rows = old && old.kind === 'table' ? old.rows : [];
      entry.el = el;
      entry.text = text;
      entry.position = position;
      this.place(entry, old);
      entry.view.update(el, old && old.kind === el.kind ? old : null, this.ctx);
    });
    if (created) this.attach();
    const reading = JSON.stringify(w.reading_order) + JSON.stringify(w.tab_order);
    if (created || reading !== this.readingShown) {
      this.readingShown = reading;
      this.arrange(w);
    }
    for (const table of this.tables.values()) table.refresh(this.entries);
  }

  /**
   * What every element has: its box, whether it shows, its stacking and its pointer.
   * @param {Entry} entry
   * @param {ElementData | null} old
   */
  place(entry, old) {
    const { el } = entry;
    const node = entry.view.node;
    if (!old || old.left !== el.left || old.top !== el.top || old.width !== el.width || old.height !== el.height) {
      node.style.left = `${el.left}px`;
      node.style.top = `${el.top}px`;
      if (!(el.kind === 'label' && el.auto_size)) {
        node.style.width = `${el.width}px`;
        node.style.height = `${el.height}px`;
      }
    }
    node.hidden = !el.visible;
    node.classList.toggle('disabled', !el.enabled);
    // Declared back to front; brought to the front, above all its siblings.
    node.style.zIndex = String(el.order > 0 ? el.order : entry.position + 1);
    node.style.cursor = cursor(el.pointer);
  }

  /** Puts each new element into its parent, or onto the client area. */
  attach() {
    for (const entry of this.entries.values()) {
      const parent = entry.el.parent ? this.entries.get(entry.el.parent) : undefined;
      const host = parent ? parent.view.host : this.surface;
      if (entry.view.node.parentElement !== host) host.append(entry.view.node);
    }
  }

  /**
   * Orders the elements as a screen reader reads them (the screen's reading
   * order, then the rest back to front), with a table for each group of
   * elements read as one; the Tab key visits the screen's tab order first.
   * @param {WindowFrame} w
   */
  arrange(w) {
    const order = w.reading_order ?? { names: [], tables: [] };
    const placed = new Set();
    /** @type {HTMLElement[]} */
    const sequence = [];
    for (const t of order.tables) {
      let table = this.tables.get(t.name);
      if (!table) {
        table = new ReadingTable(t);
        this.tables.set(t.name, table);
      }
      table.define(t);
      for (const id of [...t.row_headers, ...t.rows.flat()]) {
        const entry = this.entries.get(id);
        // Read in the table, not on its own.
        if (entry) entry.view.node.setAttribute('aria-hidden', 'true');
      }
    }
    for (const name of order.names) {
      const table = this.tables.get(name);
      const entry = this.entries.get(name);
      if (table) sequence.push(table.node);
      else if (entry && !entry.el.parent) sequence.push(entry.view.node);
      placed.add(name);
    }
    const rest = [...this.entries.values()].filter((e) => !placed.has(e.el.id) && !e.el.parent);
    rest.sort((a, b) => a.position - b.position);
    sequence.push(...rest.map((e) => e.view.node));
    // Moving an element that has the keys would take them away.
    const focused = document.activeElement;
    sequence.forEach((node, i) => {
      if (this.surface.children[i] !== node) this.surface.insertBefore(node, this.surface.children[i] ?? null);
    });
    if (focused instanceof HTMLElement && focused !== document.activeElement) focused.focus({ preventScroll: true });
    this.tabFirst = [];
    for (const id of w.tab_order) {
      const entry = this.entries.get(id);
      if (!entry) continue;
      const target = entry.view.node.matches('input, button, [tabindex]') ? entry.view.node
        : entry.view.node.querySelector('input, button');
      if (target instanceof HTMLElement) this.tabFirst.push(target);
    }
  }

  /**
   * The controls that Tab visits now: those the game names first, in its
   * order, then the others as they stand in the window; only those that
   * show and take the keys.
   * @returns {HTMLElement[]}
   */
  focusOrder() {
    /** @param {HTMLElement} node */
    const takesKeys = (node) => node.isConnected && !node.closest('[hidden]') && !node.matches(':disabled') &&
      node.tabIndex >= 0 && node.getClientRects().length > 0;
    const first = this.tabFirst.filter(takesKeys);
    const rest = /** @type {HTMLElement[]} */ ([...this.surface.querySelectorAll('input, button, select, textarea, [tabindex]')])
      .filter((node) => takesKeys(node) && !first.includes(node));
    return [...first, ...rest];
  }
}
