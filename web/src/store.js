// The player's files in the browser's IndexedDB. Each piece the game
// appends to a file (a record, or the records of an import) is added as a
// record of its own store and never rewritten, so that the store, like the
// file on a desktop's disk, is only ever added to; a file is its pieces in
// the order they were added.

const databaseName = 'algebra-duomara';
const piecesStore = 'pieces';

/**
 * @typedef {{ file: string, bytes: Uint8Array }} Piece
 */

/**
 * Opens the store; null when the browser refuses it (a private window of
 * some browsers, storage switched off), and then nothing is kept.
 * @returns {Promise<IDBDatabase | null>}
 */
export function openStore() {
  return new Promise((resolve) => {
    let request;
    try {
      request = indexedDB.open(databaseName, 1);
    } catch {
      resolve(null);
      return;
    }
    request.onupgradeneeded = () => request.result.createObjectStore(piecesStore, { autoIncrement: true });
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => resolve(null);
    request.onblocked = () => resolve(null);
  });
}

/**
 * Every file's pieces, in the order they were added.
 * @param {IDBDatabase} db
 * @returns {Promise<Piece[]>}
 */
export function loadPieces(db) {
  return new Promise((resolve, reject) => {
    const request = db.transaction(piecesStore, 'readonly').objectStore(piecesStore).getAll();
    request.onsuccess = () => resolve(/** @type {Piece[]} */ (request.result)
      .filter((p) => typeof p?.file === 'string' && p.bytes instanceof Uint8Array));
    request.onerror = () => reject(request.error);
  });
}

/**
 * Adds the pieces, all or none, and flushes them to the disk before it
 * says they are kept.
 * @param {IDBDatabase | null} db
 * @param {Piece[]} pieces
 * @returns {Promise<boolean>}
 */
export function keepPieces(db, pieces) {
  return new Promise((resolve) => {
    if (!db) {
      resolve(false);
      return;
    }
    let transaction;
    try {
      transaction = db.transaction(piecesStore, 'readwrite', { durability: 'strict' });
      const store = transaction.objectStore(piecesStore);
      for (const piece of pieces) store.add({ file: piece.file, bytes: piece.bytes });
    } catch (error) {
      console.warn('The game\'s storage would not keep a score:', error);
      resolve(false);
      return;
    }
    transaction.oncomplete = () => resolve(true);
    transaction.onerror = () => resolve(false);
    transaction.onabort = () => {
      console.warn('The game\'s storage would not keep a score:', transaction.error);
      resolve(false);
    };
  });
}

/**
 * The data file as the page's first version kept it, in Emscripten's
 * IndexedDB file system (the database "/data"), if there is one: the first
 * start of this version takes it over. Null when there is none.
 * @returns {Promise<Uint8Array | null>}
 */
export function earlierDataFile() {
  return new Promise((resolve) => {
    if (!indexedDB.databases) {
      resolve(null);
      return;
    }
    indexedDB.databases().then((list) => {
      if (!list.some((d) => d.name === '/data')) {
        resolve(null);
        return;
      }
      const request = indexedDB.open('/data');
      request.onerror = () => resolve(null);
      request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) {
          db.close();
          resolve(null);
          return;
        }
        const get = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get('/data/amath.txt');
        get.onsuccess = () => {
          db.close();
          const contents = get.result?.contents;
          resolve(contents instanceof Uint8Array && contents.length > 0 ? contents : null);
        };
        get.onerror = () => {
          db.close();
          resolve(null);
        };
      };
    }, () => resolve(null));
  });
}
