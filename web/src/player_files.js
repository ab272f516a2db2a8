// The player's files in the page: the store that keeps them (store.js),
// handed to the game before it starts, the pieces the game appends kept
// there, and the data file's export and import below the sign-in screen.
import { earlierDataFile, keepPieces, loadPieces, openStore } from './store.js';

/** The store while it opens, from the page's first moment. @type {Promise<IDBDatabase | null>} */
let opening = Promise.resolve(null);
/** The store, once open and read; null when the browser refused it. @type {IDBDatabase | null} */
let store = null;

/** Opens the store while the module loads. */
export function openFiles() {
  opening = openStore();
}

/**
 * Keeps pieces the game appended; false when the browser would not.
 * @param {import('./store.js').Piece[]} pieces
 */
export function keepFiles(pieces) {
  return keepPieces(store, pieces);
}

/**
 * Copies `bytes` into the module's memory for the length of `call`.
 * @param {any} module
 * @param {Uint8Array} bytes
 * @param {(at: number) => void} call  given where they are
 */
function withBytes(module, bytes, call) {
  const at = module._malloc(Math.max(1, bytes.length));
  try {
    module.HEAPU8.set(bytes, at);
    call(at);
  } finally {
    module._free(at);
  }
}

/**
 * Hands the module every file's pieces from the store, in order. The first
 * start of this version takes over the data file that the page's first
 * version kept. A store that cannot be read is not written to either: the
 * game then says that no score is kept, and what the store holds stays.
 * @param {any} module
 */
export async function loadFiles(module) {
  store = await opening;
  if (!store) return;
  /** @type {import('./store.js').Piece[]} */
  let pieces;
  try {
    pieces = await loadPieces(store);
    if (pieces.length === 0) {
      const earlier = await earlierDataFile();
      const taken = earlier ? [{ file: 'amath.txt', bytes: earlier }] : [];
      if (taken.length > 0 && await keepPieces(store, taken)) pieces = taken;
    }
  } catch (error) {
    console.warn('The scores kept in this browser could not be read:', error);
    store = null;
    return;
  }
  const load = module.cwrap('duo_load_file', null, ['string', 'number', 'number']);
  for (const piece of pieces) withBytes(module, piece.bytes, (at) => load(piece.file, at, piece.bytes.length));
}

/**
 * The player data file's export and import, below the sign-in screen: the
 * file downloads as it stands in the browser's storage, byte for byte; a
 * file imported is merged by the game, which then says what it added.
 * @param {any} module
 * @param {() => void} after  runs once the game has taken an imported file
 */
export function offerDataFile(module, after) {
  const texts = JSON.parse(module.cwrap('duo_page_texts', 'string', [])());
  const importBytes = module.cwrap('duo_import', null, ['number', 'number']);
  /** @type {HTMLElement} */ (document.getElementById('data-note')).textContent = texts.storage_note;
  const exportButton = /** @type {HTMLButtonElement} */ (document.getElementById('export-data'));
  const importButton = /** @type {HTMLButtonElement} */ (document.getElementById('import-data'));
  const picker = /** @type {HTMLInputElement} */ (document.getElementById('import-file'));
  exportButton.textContent = texts.export;
  importButton.textContent = texts.import;
  // The game hands the file over as a download (hooks.download).
  const exportDataFile = module.cwrap('duo_export_data_file', null, []);
  exportButton.addEventListener('click', () => exportDataFile());
  importButton.addEventListener('click', () => picker.click());
  picker.addEventListener('change', async () => {
    const file = picker.files?.[0];
    picker.value = '';
    if (!file) return;
    // A byte beyond the limit is enough for the game to say the file is too large.
    const bytes = new Uint8Array(await file.slice(0, texts.import_limit + 1).arrayBuffer());
    withBytes(module, bytes, (at) => importBytes(at, bytes.length));
    after();
  });
}
