// How long the browser edition takes to show its first screen, against an
// empty page whose module is built with the same flags: both served from
// 127.0.0.1, each load in a fresh browser context (nothing cached, no
// service worker), taking turns, 11 loads each; the medians and their
// ratio (budget: at most 1.5).
//   node bench/web_first_screen.mjs [SITE] [EMPTY_SITE]
// SITE is build-web/site, EMPTY_SITE build-web/empty-site (made by
// `cmake --build build-web --target duo_empty_page`).
import { existsSync } from 'node:fs';
import path from 'node:path';

import { launchChromium, root, serve } from '../tests/web/page_server.mjs';

const site = path.resolve(process.argv[2] ?? path.join(root, 'build-web', 'site'));
const empty = path.resolve(process.argv[3] ?? path.join(root, 'build-web', 'empty-site'));
const loads = 11;

/** Milliseconds from the start of the navigation until `ready` holds in the page. */
async function load(browser, address, ready) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(address, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(ready, { polling: 'raf', timeout: 30000 });
    return await page.evaluate(() => performance.now());
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  for (const folder of [site, empty])
    if (!existsSync(path.join(folder, 'index.html'))) throw new Error(`no page in ${folder}: build it first`);
  const [gameServer, emptyServer] = await Promise.all([serve(site), serve(empty)]);
  const browser = await launchChromium();
  const game = [], bare = [];
  try {
    const gameAddress = `http://127.0.0.1:${gameServer.address().port}/?seed=7&lang=en&no-offline`;
    const emptyAddress = `http://127.0.0.1:${emptyServer.address().port}/`;
    // One load of each first, not counted: the browser's own start-up.
    await load(browser, emptyAddress, () => document.body.dataset.ready === '1');
    for (let i = 0; i < loads; ++i) {
      bare.push(await load(browser, emptyAddress, () => document.body.dataset.ready === '1'));
      game.push(await load(browser, gameAddress,
        () => !document.getElementById('loading') && !!document.querySelector('.slot-main .surface')));
    }
  } finally {
    await browser.close();
    gameServer.close();
    emptyServer.close();
  }
  const g = median(game), e = median(bare);
  console.log(`empty page: median ${e.toFixed(0)} ms of ${loads} (${bare.map((t) => t.toFixed(0)).join(' ')})`);
  console.log(`title shown: median ${g.toFixed(0)} ms of ${loads} (${game.map((t) => t.toFixed(0)).join(' ')})`);
  console.log(`ratio ${(g / e).toFixed(2)} (budget 1.5)`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
