// @ts-check
// The mouse on a drawn element (label, picture): press, moves while
// pressed (relative to the element, even outside it), release, and a click
// when the release is over the element. Positions are designed pixels.

/**
 * @param {HTMLElement} node  the element's box
 * @param {() => {name: string, index: number}} who
 * @param {import('./types.js').Context} ctx
 */
export function sendPointer(node, who, ctx) {
  let pressed = false;
  /** @param {PointerEvent} e */
  const at = (e) => {
    const r = node.getBoundingClientRect();
    return { x: Math.floor((e.clientX - r.left) / ctx.scale), y: Math.floor((e.clientY - r.top) / ctx.scale) };
  };
  /** @param {string} kind @param {PointerEvent} e */
  const send = (kind, e) => {
    const { name, index } = who();
    ctx.send({ kind, element: name, index, ...at(e) });
  };
  node.addEventListener('pointerdown', (e) => {
    if (e.button !== 0) return;
    e.stopPropagation();
    // The game keeps the keys: a click on a drawn element takes no focus
    // from the window.
    e.preventDefault();
    node.closest('.surface')?.parentElement?.focus({ preventScroll: true });
    pressed = true;
    node.setPointerCapture(e.pointerId);
    send('mouse_down', e);
  });
  node.addEventListener('pointermove', (e) => {
    if (pressed) send('mouse_move', e);
  });
  node.addEventListener('pointerup', (e) => {
    if (!pressed || e.button !== 0) return;
    pressed = false;
    e.stopPropagation();
    const r = node.getBoundingClientRect();
    const over = e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
    send('mouse_up', e);
    if (over) send('click', e);
  });
  node.addEventListener('pointercancel', () => {
    pressed = false;
  });
}

/**
 * An element that works as a button is a stop of the Tab key; Enter and
 * Space press it, as a screen reader's press does.
 * @param {HTMLElement} node
 * @param {() => {name: string, index: number}} who
 * @param {import('./types.js').Context} ctx
 */
export function pressWithKeys(node, who, ctx) {
  node.addEventListener('keydown', (e) => {
    if (node.getAttribute('role') !== 'button') return;
    if (e.key !== 'Enter' && e.key !== ' ') return;
    e.preventDefault();
    e.stopPropagation();
    const { name, index } = who();
    ctx.send({ kind: 'click', element: name, index });
  });
  node.addEventListener('click', (e) => {
    // A screen reader's activation comes as a click with no pointer press.
    if (e.detail !== 0 || node.getAttribute('role') !== 'button') return;
    const { name, index } = who();
    ctx.send({ kind: 'click', element: name, index });
  });
}

/**
 * How a drawn element is read: its role and name for screen readers.
 * @param {HTMLElement} node
 * @param {HTMLElement | null} own  what it draws itself (a text, a picture)
 * @param {import('./types.js').Common} el
 * @param {string} text  what it shows, '' for a picture
 */
export function applyAccess(node, own, el, text) {
  node.removeAttribute('aria-hidden');
  own?.removeAttribute('aria-hidden');
  node.removeAttribute('aria-label');
  node.removeAttribute('tabindex');
  switch (el.role) {
    case 'button':
      node.setAttribute('role', 'button');
      node.setAttribute('aria-label', el.description || text);
      node.tabIndex = 0;
      own?.setAttribute('aria-hidden', 'true');
      break;
    case 'decoration':
      // Not read; what it holds is read in its place.
      node.setAttribute('role', 'none');
      own?.setAttribute('aria-hidden', 'true');
      break;
    case 'status':
      // Read through the live region as it changes, never drawn.
      node.setAttribute('role', 'none');
      own?.setAttribute('aria-hidden', 'true');
      break;
    default:
      if (text) {
        node.removeAttribute('role');
        if (el.description) node.setAttribute('aria-label', el.description);
      } else if (el.description) {
        node.setAttribute('role', 'img');
        node.setAttribute('aria-label', el.description);
      } else {
        node.setAttribute('role', 'none');
        own?.setAttribute('aria-hidden', 'true');
      }
  }
}
