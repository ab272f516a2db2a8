// Memory over many games in the browser edition: a new pupil plays Ten
// Problem Games one after another by keys, as at the keyboard (Enter on the
// start button, the keys 1 to 5 in turn for the answers, Enter for a
// message's default button, "Play the same game again" on the summary),
// and after every tenth game the page's memory is taken, after a garbage
// collection: the JavaScript heap (CDP Runtime.getHeapUsage) and the wasm
// module's memory (its buffer's byteLength, which the page shows a benchmark
// when asked with ?memory), with the DOM's counts beside them.
// Then the growth from game 10 to game 40 (budget: at most 2 MB).
//   node bench/web_memory.mjs [SITE] [GAMES]
// SITE is build-web/site; GAMES 40 unless given.
import { existsSync } from 'node:fs';
import path from 'node:path';

import { launchChromium, root, serve } from '../tests/web/page_server.mjs';

const site = path.resolve(process.argv[2] ?? path.join(root, 'build-web', 'site'));
const games = Number(process.argv[3] ?? 40);

/** What the main window shows now, as the player would act on it. */
function state() {
  const shows = (/** @type {string} */ id) => {
    const node = document.querySelector(`.slot-main .el[data-id="${id}"]`);
    return !!node && !node.closest('[hidden]');
  };
  if (document.querySelector('dialog.question[open]')) return 'question';
  if (shows('score_summary_header')) {
    const again = document.querySelector('.slot-main .el[data-id="PLAY_AGAIN_COMMAND"]');
    // The summary's ladders climb before its buttons take a press.
    return again instanceof HTMLButtonElement && !again.disabled && !again.closest('[hidden]') ? 'summary' : 'wait';
  }
  if (shows('start_image')) return 'start';
  return 'problem';
}

/** The page's memory after a garbage collection, in bytes, and its DOM. */
async function memory(cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('HeapProfiler.collectGarbage');
  const { usedSize } = await cdp.send('Runtime.getHeapUsage');
  const { result: wasm } = await cdp.send('Runtime.evaluate', { expression: 'duoWasmBytes()', returnByValue: true });
  const dom = await cdp.send('Memory.getDOMCounters');
  return { js: usedSize, wasm: wasm.value, nodes: dom.nodes, listeners: dom.jsEventListeners };
}

const mb = (bytes) => (bytes / 1048576).toFixed(2);

async function main() {
  if (!existsSync(path.join(site, 'index.html'))) throw new Error(`no page in ${site}: build it first`);
  const server = await serve(site);
  const browser = await launchChromium(['--autoplay-policy=no-user-gesture-required']);
  const started = Date.now();
  try {
    const page = await browser.newPage();
    const cdp = await page.target().createCDPSession();
    await cdp.send('Runtime.enable');
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7&lang=en&no-offline&today=2026-05-13&memory`);
    await page.waitForSelector('.slot-main .el[data-id="press_any_key_label"]:not([hidden])', { timeout: 30000 });
    await page.keyboard.press('k');
    await page.waitForSelector('.slot-main input.line-edit', { visible: true, timeout: 10000 });
    await page.focus('.slot-main input.line-edit');
    await page.keyboard.type('Mia Bench');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.slot-main .el[data-id="start_image"]:not([hidden])', { timeout: 15000 });

    const taken = new Map();
    console.log(`${'games'.padStart(6)} ${'JS heap MB'.padStart(11)} ${'wasm MB'.padStart(8)} ${'sum MB'.padStart(8)} ` +
      `${'DOM nodes'.padStart(10)} ${'listeners'.padStart(10)} ${'s'.padStart(6)}`);
    const show = (n, m) => console.log(`${String(n).padStart(6)} ${mb(m.js).padStart(11)} ${mb(m.wasm).padStart(8)} ` +
      `${mb(m.js + m.wasm).padStart(8)} ${String(m.nodes).padStart(10)} ${String(m.listeners).padStart(10)} ` +
      `${((Date.now() - started) / 1000).toFixed(0).padStart(6)}`);
    let finished = 0, answer = 0;
    const giveUp = Date.now() + games * 120000;
    while (finished < games) {
      if (Date.now() > giveUp) throw new Error(`gave up after ${finished} games`);
      const now = await page.evaluate(state);
      if (now === 'question' || now === 'start') {
        await page.keyboard.press('Enter');
      } else if (now === 'summary') {
        ++finished;
        if (finished % 10 === 0) {
          const m = await memory(cdp);
          taken.set(finished, m);
          show(finished, m);
        }
        if (finished === games) break;
        await page.click('.slot-main .el[data-id="PLAY_AGAIN_COMMAND"]');
        await page.waitForFunction(() => !document.querySelector('.slot-main .el[data-id="score_summary_header"]:not([hidden])'),
          { timeout: 10000 });
      } else if (now === 'problem') {
        await page.keyboard.press(String(1 + (answer++ % 5)));
      }
      await new Promise((r) => setTimeout(r, 15));
    }
    console.log(`${finished} games, ${answer} answer keys pressed, in ${((Date.now() - started) / 1000).toFixed(0)} s`);
    const a = taken.get(10), b = taken.get(40);
    if (a && b) {
      const growth = b.js + b.wasm - (a.js + a.wasm);
      console.log(`growth from game 10 to game 40: ${mb(growth)} MB (JS heap ${mb(b.js - a.js)}, ` +
        `wasm ${mb(b.wasm - a.wasm)}; ${(growth / 30 / 1024).toFixed(1)} KB a game), budget 2 MB`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
