// @ts-check
// What the game keeps of the view for the next visit (a frame's "keep": the
// zoom, the look and the language the player chose; engine/view_memory.h),
// in the browser's localStorage. A browser may refuse it (a private window,
// site data turned off): then nothing is kept, and each visit starts as
// the first did.

const storageKey = 'algebra-duomara.view';
/** The text last kept, or read at the start. */
let kept = '';

/**
 * What was kept at the last visit, as the JSON object the module reads
 * (duo_start); '' for nothing.
 */
export function keptView() {
  try {
    kept = localStorage.getItem(storageKey) ?? '';
  } catch {
    kept = '';
  }
  return kept;
}

/**
 * Keeps a frame's view for the next visit when it changed.
 * @param {Record<string, string> | undefined} keep
 */
export function keepView(keep) {
  if (!keep || Object.keys(keep).length === 0) return;
  const text = JSON.stringify(keep);
  if (text === kept) return;
  kept = text;
  try {
    localStorage.setItem(storageKey, text);
  } catch {
    // Not kept: the next visit starts without it.
  }
}
