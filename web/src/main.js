// @ts-check
// The page: loads the game's module, keeps its data folder in the
// browser, draws its windows after every event, and drives its clocks.
// It holds no rule of the game: every key, click, tick and answer goes to
// the module, and what it shows comes back as a frame (src/web/frame_json.h).
import { ask, askFileName } from './dialog.js';
import { make } from './dom.js';
import { keepView, keptView } from './kept_view.js';
import { preloadPictures } from './picture.js';
import { printTable } from './print.js';
import { WindowView } from './renderer.js';
import { beep, playWave, startAudioOnFirstGesture } from './sound.js';
import { keepFiles, loadFiles, offerDataFile, openFiles } from './player_files.js';

/** @typedef {import('./types.js').Frame} Frame */
/** @typedef {import('./types.js').WindowFrame} WindowFrame */
/** @typedef {import('./types.js').GameEvent} GameEvent */

/**
 * What the page calls in the module (web/app.cmake exports them).
 * @typedef {Object} Game
 * @property {(chosen: string, kept: string, browser: string, seed: number, highContrast: number) => number} start
 * @property {(json: string) => number} event
 * @property {(slot: string, code: string, key: number) => void} key
 * @property {(slot: string, interval: number, count: number) => void} tick
 * @property {(id: number, choice: number) => number} answer
 * @property {(id: number, name: string) => number} answerSave
 * @property {() => number} pump
 * @property {(kept: number) => void} kept
 * @property {(command: number) => void} view
 * @property {() => string} frame
 */

/** The pictures of the game's media: the title's first, the others once it shows. */
const titlePictures = ['bulb'];
const pictures = ['chalk_board', 'correct', 'frame_black', 'frame_yellow', 'hand_pointer', 'happy_face',
  'incorrect', 'promotion_star', 'red_x', 'score_box', 'sign_in_picture', 'start_button', 'start_panel',
  'status_strip', 'summary_panel'];

/** Room kept around the main window, in CSS pixels. */
const margin = 8;

const stage = /** @type {HTMLElement} */ (document.getElementById('stage'));
const live = /** @type {HTMLElement} */ (document.getElementById('announcer'));
const note = /** @type {HTMLElement} */ (document.getElementById('file-note'));
const buzzers = /** @type {HTMLElement} */ (document.getElementById('buzzers'));
const dataBar = /** @type {HTMLElement} */ (document.getElementById('data-bar'));
const loading = document.getElementById('loading');
const params = new URLSearchParams(location.search);

/** @type {Game} */
let game;
/** @type {Map<string, WindowView>} */
const views = new Map();
/** @type {Map<string, {period: number, handle: number}>} */
const timers = new Map();
let shownText = '';
/** @type {Frame | null} */
let shown = null;
let noteTimer = 0;
let activeSlot = 'main';
let stackTop = 10;
/** @type {string[]} */
let captions = ['OK', 'Cancel', 'Yes', 'No'];

/** Says a text through the live region, even when it says the same again. */
function announce(/** @type {string} */ text) {
  live.textContent = '';
  requestAnimationFrame(() => (live.textContent = text));
}

/** @param {string} slot @param {GameEvent} e */
function send(slot, e) {
  game.event(JSON.stringify({ ...e, slot }));
  sync();
}

/** Reads the frame and draws what changed; sets the clocks as it asks. */
function sync() {
  const text = game.frame();
  if (text === shownText) return;
  shownText = text;
  shown = /** @type {Frame} */ (JSON.parse(text));
  draw(shown);
}

/** @param {Frame} frame */
function draw(frame) {
  keepView(frame.keep);
  if (frame.finished) {
    for (const view of views.values()) view.root.remove();
    views.clear();
    for (const t of timers.values()) clearInterval(t.handle);
    timers.clear();
    document.body.classList.add('ended');
    note.hidden = true;
    buzzers.hidden = true;
    dataBar.hidden = true;
    return;
  }
  const main = frame.windows.find((w) => w.slot === 'main');
  // The sign-in screen says where the scores live and offers their export.
  dataBar.hidden = !main || main.window.name !== 'name_form';
  const mainScale = main ? fit(main, 0) : 1;
  const open = new Set();
  for (const w of frame.windows) {
    open.add(w.slot);
    let view = views.get(w.slot);
    const opening = !view;
    if (!view) {
      const slot = w.slot;
      view = new WindowView(slot, (e) => send(slot, e), announce);
      view.root.addEventListener('focusin', () => (activeSlot = slot));
      view.root.addEventListener('pointerdown', () => raise(slot));
      views.set(slot, view);
      if (slot === 'main') stage.append(view.root);
      else document.body.append(view.root);
    }
    const scale = w.slot === 'main' ? mainScale : Math.min(mainScale, fit(w, 40));
    view.apply(w, frame, scale);
    if (opening || w.raises !== view.raises) {
      view.raises = w.raises;
      raise(w.slot);
      if (!opening || w.slot !== 'main') view.root.focus({ preventScroll: true });
    }
  }
  for (const [slot, view] of views) {
    if (open.has(slot)) continue;
    view.root.remove();
    views.delete(slot);
    if (activeSlot === slot) activeSlot = 'main';
  }
  document.body.classList.toggle('busy', frame.busy);
  document.body.classList.toggle('high-contrast', frame.look !== 'standard');
  note.textContent = frame.note;
  note.hidden = !frame.note;
  clearTimeout(noteTimer);
  // The note shows once the oldest file work has waited a while.
  if (frame.busy && !frame.note) noteTimer = window.setTimeout(() => sync(), Math.ceil(frame.note_in * 1000) + 10);
  setClocks(frame);
  showBuzzers(main);
  // The game keeps clear of the bars along the bottom.
  stage.style.paddingBottom = `${margin + buzzerRoom()}px`;
  if (loading) loading.remove();
}

/**
 * The scale at which a window fits the browser window, `room` pixels kept
 * free besides the margins.
 * @param {WindowFrame} w
 * @param {number} room
 */
function fit(w, room) {
  const menu = w.menu ? 30 : 0;
  const title = w.slot === 'main' ? 0 : 32;
  const width = (window.innerWidth - 2 * margin - room) / w.window.width;
  const height = (window.innerHeight - 2 * margin - room - menu - title - buzzerRoom()) / w.window.height;
  return Math.max(0.25, Math.min(width, height));
}

/** The height the bars along the bottom of the page take from the game. */
function buzzerRoom() {
  return (buzzers.hidden ? 0 : buzzers.offsetHeight) + (dataBar.hidden ? 0 : dataBar.offsetHeight);
}

/** @param {string} slot */
function raise(slot) {
  const view = views.get(slot);
  if (!view || slot === 'main') return;
  view.root.style.zIndex = String(++stackTop);
}

/**
 * Runs one clock per window and interval that the screen wants. A waiting
 * screen tells how many ticks it may sleep through: they are delivered
 * together with the next one, in order.
 * @param {Frame} frame
 */
function setClocks(frame) {
  const wanted = new Set();
  for (const w of frame.windows) {
    for (const t of w.timers) {
      if (!t.wanted) continue;
      const key = `${w.slot}:${t.interval}`;
      wanted.add(key);
      const ticks = t.interval === 100 ? t.quiet + 1 : 1;
      const period = t.interval * ticks;
      const running = timers.get(key);
      if (running && running.period === period) continue;
      if (running) clearInterval(running.handle);
      const slot = w.slot, interval = t.interval;
      const handle = window.setInterval(() => {
        game.tick(slot, interval, ticks);
        sync();
      }, period);
      timers.set(key, { period, handle });
    }
  }
  for (const [key, t] of timers) {
    if (wanted.has(key)) continue;
    clearInterval(t.handle);
    timers.delete(key);
  }
}

/**
 * Combat's Q and P keys as two large buttons, on a screen without a
 * keyboard or mouse, while the players' labels show.
 * @param {WindowFrame | undefined} main
 */
function showBuzzers(main) {
  const touch = matchMedia('(any-hover: none) and (any-pointer: coarse)').matches || params.has('buzzers');
  const labels = ['q_player_label', 'p_player_label'].map((id) => main?.elements.find((e) => e.id === id));
  const show = touch && labels.every((l) => l && l.visible);
  // Each button is named as its player's label is, in the language spoken.
  if (show) {
    const [q, p] = /** @type {HTMLButtonElement[]} */ ([...buzzers.querySelectorAll('button')]);
    for (const [b, l] of /** @type {[HTMLButtonElement | undefined, any][]} */ ([[q, labels[0]], [p, labels[1]]]))
      if (b && l && 'caption' in l && b.getAttribute('aria-label') !== l.caption) b.setAttribute('aria-label', l.caption);
  }
  if (buzzers.hidden === !show) return;
  buzzers.hidden = !show;
  // The windows make room for them.
  shownText = '';
  requestAnimationFrame(() => sync());
}

/** @param {string} letter */
function buzz(letter) {
  game.key('main', 'other', letter.charCodeAt(0));
  sync();
}

/**
 * The key a screen reads by name, as the module names it.
 * @param {KeyboardEvent} e
 */
function namedKey(e) {
  if (e.ctrlKey || e.altKey || e.metaKey) return 'other';
  switch (e.key) {
    case 'Enter': return 'enter';
    case ' ': return 'space';
    case 'Escape': return 'escape';
    case '1': case '2': case '3': case '4': case '5': return `digit_${e.key}`;
    default: return 'other';
  }
}

/** @param {KeyboardEvent} e */
function onKey(e) {
  if (!game || !shown || shown.finished) return;
  const target = e.target instanceof Element ? e.target : null;
  const root = target?.closest('.game-window');
  const slot = root instanceof HTMLElement ? root.dataset.slot ?? activeSlot : activeSlot;
  const view = views.get(slot);
  if (!view || e.key === 'Tab' || e.isComposing) return;
  if (e.key === 'F10' && !e.shiftKey) {
    e.preventDefault();
    view.menu.focusFirst();
    return;
  }
  if (e.altKey && !e.ctrlKey && e.key.length === 1 && view.menu.openByKey(e.key)) {
    e.preventDefault();
    return;
  }
  // The browser's own keys (reload, its zoom, copy) stay the browser's.
  if (e.ctrlKey || e.metaKey || /^F\d+$/.test(e.key)) return;
  const code = namedKey(e);
  // Held down, a key the game reads by name presses once.
  if (code !== 'other' && e.repeat) return;
  const typed = e.key.length === 1 && e.key.charCodeAt(0) < 128 && !e.altKey ? e.key.charCodeAt(0) : 0;
  const key = code === 'enter' ? 13 : code === 'escape' ? 27 : typed;
  if (code !== 'other' || typed) e.preventDefault();
  game.key(slot, code, key);
  sync();
}

/**
 * The module's hooks: what only the page can do (src/web/web_platform.cpp).
 */
const hooks = {
  /** @param {string} file */
  playWave: (file) => playWave(file),
  beep: () => beep(),
  /** @param {number} id @param {string} title @param {string} text @param {number} icon @param {number} buttons @param {string[]} names */
  ask(id, title, text, icon, buttons, names) {
    captions = names;
    ask(title, text, icon, buttons, names, (choice) => {
      game.answer(id, choice);
      sync();
    });
    // The box shows at once; the game goes on meanwhile.
    queueMicrotask(() => sync());
  },
  /** @param {number} id @param {string} title @param {string} fileName @param {string} filter */
  askSaveFile(id, title, fileName, filter) {
    askFileName(title, fileName, filter, captions, (name) => {
      game.answerSave(id, name);
      sync();
    });
  },
  // Now, on the day a test names (?today=2026-05-13) if it names one.
  now() {
    const now = new Date();
    const day = params.has('today') ? new Date(`${params.get('today')}T12:00:00`) : now;
    if (Number.isNaN(day.getTime()) || day === now) return now;
    day.setHours(now.getHours(), now.getMinutes(), now.getSeconds(), 0);
    return day;
  },
  // Today, unless a test names the day (?today=2026-05-13).
  today() {
    const day = params.has('today') ? new Date(`${params.get('today')}T12:00:00`) : new Date();
    return Number.isNaN(day.getTime()) ? new Date() : day;
  },
  screenWidth: () => window.screen.width,
  screenHeight: () => window.screen.height,
  // What the game appended to the player's files, handed over piece by
  // piece (pieces), then kept in the store (keep); then the game hears
  // whether the browser kept it. A test may have the storage refuse
  // (?refuse-storage), as a private window or a full disk does.
  /** @type {import('./store.js').Piece[]} */
  pieces: [],
  /** @param {import('./store.js').Piece[]} appended */
  keep(appended) {
    const kept = params.has('refuse-storage') ? Promise.resolve(false) : keepFiles(appended);
    kept.then((ok) => {
      game.kept(ok ? 1 : 0);
      sync();
    });
  },
  // One piece of file work per task of the page.
  fileWorkPosted() {
    setTimeout(() => {
      game.pump();
      sync();
    }, 0);
  },
  /** @param {import('./print.js').PrintedTable} table */
  printTable: (table) => printTable(table),
  /** @param {string} code */
  languageChanged(code) {
    document.documentElement.lang = code.replace('_', '-');
  },
  /** @param {string} name @param {Uint8Array} bytes */
  download(name, bytes) {
    const url = URL.createObjectURL(new Blob([new Uint8Array(bytes)]));
    const a = make('a');
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  },
};

/** The browser's languages as catalogue codes, best first ("de_AT:de"). */
function browserLanguages() {
  const codes = (navigator.languages?.length ? navigator.languages : [navigator.language])
    .map((l) => l.replace('-', '_'));
  return codes.join(':');
}

async function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || params.has('no-offline')) return;
  try {
    // The worker's address carries the site's version, so that a new build
    // installs a new worker with the new files.
    const list = await (await fetch('precache.json', { cache: 'no-cache' })).json();
    await navigator.serviceWorker.register(`sw.js?v=${encodeURIComponent(list.version)}`);
  } catch (error) {
    console.warn('The game will not work offline:', error);
  }
}

/**
 * Holds the game's lock in this browser for as long as the page lives;
 * false when another tab or window of the browser holds it.
 * @returns {Promise<boolean>}
 */
function holdTheOnlyGame() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request('algebra-duomara', { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      // Kept until the page goes.
      return lock ? new Promise(() => undefined) : undefined;
    });
  });
}

async function start() {
  startAudioOnFirstGesture();
  // The title's pictures load while the module starts.
  const picturesLoaded = preloadPictures(titlePictures);
  // The player's files' store opens while the module loads.
  openFiles();
  const { default: createDuoModule } = await import(new URL('../duo.js', import.meta.url).href);
  const module = await createDuoModule({ duoHooks: hooks });
  // The module's memory in bytes, for a benchmark's eyes only (?memory; bench/web_memory.mjs).
  if (params.has('memory')) /** @type {any} */ (window).duoWasmBytes = () => module.HEAPU8.buffer.byteLength;
  // The language: ?lang=, else the one the player chose last time, else the browser's.
  const kept = keptView();
  module.cwrap('duo_speak', null, ['string', 'string', 'string'])(params.get('lang') ?? '', kept, browserLanguages());
  // One game at a time in a browser: two tabs would each keep a copy of
  // the data file, and the one written last would lose the other's games.
  if (!(await holdTheOnlyGame())) {
    const texts = JSON.parse(module.cwrap('duo_page_texts', 'string', [])());
    if (loading) {
      loading.textContent = texts.open_elsewhere;
      loading.setAttribute('role', 'alert');
    }
    return;
  }
  // The player's files live in the browser's IndexedDB: loaded before the game starts.
  await loadFiles(module);
  // Scores are worth keeping: the browser is asked not to clear them when
  // it runs short of room (it may say no; the export is there for that).
  navigator.storage?.persist?.().catch(() => undefined);
  await picturesLoaded;
  const cwrap = module.cwrap;
  game = {
    start: cwrap('duo_start', 'number', ['string', 'string', 'string', 'number', 'number']),
    event: cwrap('duo_event', 'number', ['string']),
    key: cwrap('duo_key', null, ['string', 'string', 'number']),
    tick: cwrap('duo_tick', null, ['string', 'number', 'number']),
    answer: cwrap('duo_answer', 'number', ['number', 'number']),
    answerSave: cwrap('duo_answer_save', 'number', ['number', 'string']),
    pump: cwrap('duo_pump', 'number', []),
    kept: cwrap('duo_file_work_kept', null, ['number']),
    view: cwrap('duo_view', null, ['number']),
    frame: cwrap('duo_frame', 'string', []),
  };
  const seed = params.has('seed') ? Number(params.get('seed')) >>> 0 : crypto.getRandomValues(new Uint32Array(1))[0] ?? 1;
  const contrast = matchMedia('(prefers-contrast: more)');
  // The look kept from last time, else the system's wish for contrast.
  game.start(params.get('lang') ?? '', kept, browserLanguages(), seed, contrast.matches ? 1 : 0);
  // A change of the system's contrast setting while the game runs.
  contrast.addEventListener('change', () => {
    if (!shown || (shown.look !== 'standard') === contrast.matches) return;
    game.view(3);
    shownText = '';
    sync();
  });
  document.addEventListener('keydown', onKey);
  window.addEventListener('resize', () => {
    shownText = '';
    sync();
  });
  // A buzzer sounds as the finger lands, not when it lifts: the quicker
  // player wins. A click that no pointer made (a screen reader's, or the
  // keyboard's) buzzes too.
  for (const b of buzzers.querySelectorAll('button')) {
    const letter = /** @type {HTMLElement} */ (b).dataset.key ?? '';
    b.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      buzz(letter);
    });
    b.addEventListener('click', (e) => {
      if (/** @type {MouseEvent} */ (e).detail === 0) buzz(letter);
    });
    // A long press is a buzz held down, not a question for the browser's menu.
    b.addEventListener('contextmenu', (e) => e.preventDefault());
  }
  offerDataFile(module, sync);
  sync();
  // The other pictures once the title is drawn.
  requestAnimationFrame(() => setTimeout(() => preloadPictures(pictures), 0));
  registerServiceWorker();
}

start().catch((error) => {
  console.error(error);
  if (loading) loading.textContent = String(error);
});
