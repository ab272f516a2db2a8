// @ts-check
// The game's sounds with Web Audio. Browsers let a page sound only after
// the player has pressed a key or clicked: the audio starts then, and a
// sound asked for before is not played.

/** @type {AudioContext | null} */
let audio = null;
/** @type {Map<string, Promise<AudioBuffer | null>>} */
const buffers = new Map();

/** Starts the audio at the player's first key or click. */
export function startAudioOnFirstGesture() {
  const start = () => {
    if (!audio) {
      try {
        audio = new AudioContext();
      } catch {
        return;
      }
    }
    if (audio.state === 'suspended') audio.resume().catch(() => {});
  };
  for (const type of ['keydown', 'pointerdown']) window.addEventListener(type, start, { capture: true });
}

/**
 * The sound of a wave file of the game ("tada.wav"), as the site has it (sounds/tada.mp3).
 * @param {string} file
 */
function buffer(file) {
  let b = buffers.get(file);
  if (!b && audio) {
    const ctx = audio;
    const stem = file.replace(/\.[^.]*$/, '');
    b = fetch(`sounds/${encodeURIComponent(stem)}.mp3`)
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(String(r.status)))))
      .then((bytes) => ctx.decodeAudioData(bytes))
      .catch(() => null);
    buffers.set(file, b);
  }
  return b ?? Promise.resolve(null);
}

/**
 * Plays a wave file of the game; never waited for.
 * @param {string} file
 */
export function playWave(file) {
  if (!audio || audio.state !== 'running') return;
  const ctx = audio;
  buffer(file).then((b) => {
    if (!b) return;
    const source = ctx.createBufferSource();
    source.buffer = b;
    source.connect(ctx.destination);
    source.start();
  });
}

/** The plain beep: a short tone. */
export function beep() {
  if (!audio || audio.state !== 'running') return;
  const now = audio.currentTime;
  const tone = audio.createOscillator();
  const level = audio.createGain();
  tone.frequency.value = 880;
  level.gain.setValueAtTime(0.0001, now);
  level.gain.exponentialRampToValueAtTime(0.2, now + 0.01);
  level.gain.exponentialRampToValueAtTime(0.0001, now + 0.15);
  tone.connect(level).connect(audio.destination);
  tone.start(now);
  tone.stop(now + 0.16);
}
