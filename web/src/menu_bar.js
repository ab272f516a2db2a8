// @ts-check
// A window's menu bar: menus of items, ticks, shortcuts shown beside the
// captions, access keys (Alt and the underlined letter, F10 for the first
// menu) and the arrow keys, as on a desktop. A chosen item reaches the
// game as its menu event.
import { make } from './dom.js';

/** @typedef {import('./types.js').MenuItemData} MenuItemData */

/**
 * A caption with its access key marked ("&File"), as nodes with the key
 * underlined, and the key itself.
 * @param {string} keyed
 * @returns {{nodes: (string | HTMLElement)[], key: string}}
 */
export function accessCaption(keyed) {
  /** @type {(string | HTMLElement)[]} */
  const nodes = [];
  let key = '';
  let plain = '';
  for (let i = 0; i < keyed.length; ++i) {
    const c = keyed[i];
    if (c === '&' && i + 1 < keyed.length) {
      const next = keyed[++i];
      if (next === '&') {
        plain += '&';
        continue;
      }
      if (plain) nodes.push(plain);
      plain = '';
      const u = make('u');
      u.textContent = next;
      nodes.push(u);
      key = next.toLowerCase();
      continue;
    }
    plain += c;
  }
  if (plain) nodes.push(plain);
  return { nodes, key };
}

export class MenuBar {
  /**
   * @param {(item: MenuItemData) => void} choose  sends the item's menu event
   */
  constructor(choose) {
    this.choose = choose;
    this.node = make('div', 'menu-bar');
    this.node.setAttribute('role', 'menubar');
    /** @type {MenuItemData[]} */
    this.items = [];
    this.shown = '';
    /** @type {string | null} the id of the open menu */
    this.open = null;
    this.node.addEventListener('keydown', (e) => this.key(e));
    this.node.addEventListener('focusout', (e) => {
      if (!(e.relatedTarget instanceof Node) || !this.node.contains(e.relatedTarget)) this.close();
    });
  }

  /**
   * @param {MenuItemData[] | null} items
   */
  apply(items) {
    const text = JSON.stringify(items);
    if (text === this.shown) return;
    this.shown = text;
    this.items = items ?? [];
    this.node.hidden = !items;
    const focused = document.activeElement instanceof HTMLElement && this.node.contains(document.activeElement)
      ? document.activeElement.dataset.id : undefined;
    this.node.replaceChildren(...this.items.filter((i) => i.visible).map((item) => this.top(item)));
    if (this.open) this.show(this.open, false);
    if (focused) {
      const again = this.node.querySelector(`[data-id="${CSS.escape(focused)}"]`)?.closest('li, button');
      if (again instanceof HTMLElement) again.focus();
    }
  }

  /** @param {MenuItemData} item */
  top(item) {
    const holder = make('div', 'menu');
    const button = make('button', 'menu-title');
    button.type = 'button';
    button.dataset.id = item.id;
    button.setAttribute('role', 'menuitem');
    button.setAttribute('aria-haspopup', 'true');
    button.setAttribute('aria-expanded', 'false');
    button.tabIndex = -1;
    const { nodes, key } = accessCaption(item.keyed);
    button.append(...nodes);
    button.dataset.key = key;
    button.disabled = !item.enabled;
    holder.append(button);
    if (item.children) {
      holder.append(this.list(item.children, item.caption));
      button.addEventListener('click', () => (this.open === item.id ? this.close() : this.show(item.id, true)));
      button.addEventListener('pointerenter', () => {
        if (this.open && this.open !== item.id) this.show(item.id, false);
      });
    } else {
      button.addEventListener('click', () => this.pick(item));
    }
    return holder;
  }

  /**
   * @param {MenuItemData[]} items
   * @param {string} label
   */
  list(items, label) {
    const ul = make('ul', 'menu-list');
    ul.setAttribute('role', 'menu');
    ul.setAttribute('aria-label', label);
    ul.hidden = true;
    for (const item of items) {
      if (!item.visible) continue;
      const li = make('li');
      li.dataset.id = item.id;
      li.tabIndex = -1;
      li.setAttribute('role', item.checked ? 'menuitemcheckbox' : 'menuitem');
      if (item.checked) li.setAttribute('aria-checked', 'true');
      if (!item.enabled) li.setAttribute('aria-disabled', 'true');
      const tick = make('span', 'tick');
      tick.textContent = item.checked ? '\u2713' : '';
      tick.setAttribute('aria-hidden', 'true');
      const caption = make('span', 'caption');
      const { nodes, key } = accessCaption(item.keyed);
      caption.append(...nodes);
      li.dataset.key = key;
      const shortcut = make('span', 'shortcut');
      shortcut.textContent = item.shortcut;
      li.append(tick, caption, shortcut);
      if (item.children) {
        li.setAttribute('aria-haspopup', 'true');
        const sub = this.list(item.children, item.caption);
        li.append(sub);
        li.addEventListener('pointerenter', () => (sub.hidden = false));
        li.addEventListener('pointerleave', () => (sub.hidden = true));
        li.addEventListener('click', (e) => {
          if (e.target === li || caption.contains(/** @type {Node} */ (e.target))) {
            sub.hidden = false;
            /** @type {HTMLElement | null} */ (sub.querySelector('li'))?.focus();
          }
        });
      } else {
        li.addEventListener('click', (e) => {
          e.stopPropagation();
          if (item.enabled) this.pick(item);
        });
      }
      ul.append(li);
    }
    return ul;
  }

  /**
   * Opens the menu `id`; with `focus`, its first item takes the keys.
   * @param {string} id
   * @param {boolean} focus
   */
  show(id, focus) {
    this.close();
    const button = /** @type {HTMLElement | null} */ (this.node.querySelector(`.menu-title[data-id="${CSS.escape(id)}"]`));
    const list = /** @type {HTMLElement | null} */ (button?.nextElementSibling ?? null);
    if (!button || !list) return;
    this.open = id;
    button.setAttribute('aria-expanded', 'true');
    list.hidden = false;
    if (focus) /** @type {HTMLElement | null} */ (list.querySelector('li:not([aria-disabled])'))?.focus();
  }

  close() {
    for (const b of this.node.querySelectorAll('.menu-title')) b.setAttribute('aria-expanded', 'false');
    for (const l of this.node.querySelectorAll('.menu-list')) /** @type {HTMLElement} */ (l).hidden = true;
    this.open = null;
  }

  /** @param {MenuItemData} item */
  pick(item) {
    this.close();
    this.choose(item);
  }

  /** The first menu takes the keys (F10). */
  focusFirst() {
    const first = /** @type {HTMLElement | null} */ (this.node.querySelector('.menu-title:not(:disabled)'));
    if (first) {
      first.tabIndex = 0;
      first.focus();
    }
  }

  /**
   * Alt and an access key open that menu; true when one did.
   * @param {string} key
   */
  openByKey(key) {
    const button = /** @type {HTMLElement | null} */ (
      this.node.querySelector(`.menu-title[data-key="${CSS.escape(key.toLowerCase())}"]:not(:disabled)`));
    if (!button) return false;
    const id = button.dataset.id ?? '';
    if (button.getAttribute('aria-haspopup') && button.nextElementSibling) this.show(id, true);
    else button.click();
    return true;
  }

  /** @param {KeyboardEvent} e */
  key(e) {
    const here = /** @type {HTMLElement} */ (e.target);
    const list = here.closest('ul');
    const titles = /** @type {HTMLElement[]} */ ([...this.node.querySelectorAll('.menu-title:not(:disabled)')]);
    const openTitle = titles.findIndex((t) => t.dataset.id === this.open);
    /** @param {number} step */
    const nextMenu = (step) => {
      const at = openTitle >= 0 ? openTitle : titles.indexOf(here);
      const next = titles[(at + step + titles.length) % titles.length];
      if (!next) return;
      if (next.nextElementSibling) this.show(next.dataset.id ?? '', true);
      else {
        this.close();
        next.focus();
      }
    };
    e.stopPropagation();
    if (e.key === 'Escape') {
      const button = titles[openTitle];
      this.close();
      button?.focus();
      if (!button) here.blur();
    } else if (e.key === 'ArrowRight') nextMenu(1);
    else if (e.key === 'ArrowLeft') nextMenu(-1);
    else if (list && (e.key === 'ArrowDown' || e.key === 'ArrowUp')) {
      const items = /** @type {HTMLElement[]} */ ([...list.children]);
      const at = items.indexOf(here);
      const next = items[(at + (e.key === 'ArrowDown' ? 1 : -1) + items.length) % items.length];
      next?.focus();
    } else if (!list && e.key === 'ArrowDown') {
      if (here.dataset.id) this.show(here.dataset.id, true);
    } else if (e.key === 'Enter' || e.key === ' ') {
      here.click();
    } else if (list && e.key.length === 1) {
      const match = /** @type {HTMLElement | null} */ (
        [...list.children].find((li) => /** @type {HTMLElement} */ (li).dataset.key === e.key.toLowerCase()) ?? null);
      match?.click();
    } else {
      return;
    }
    e.preventDefault();
  }
}
