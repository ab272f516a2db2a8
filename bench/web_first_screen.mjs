// How long the browser edition takes to show its first screen, against an
// empty page whose module is built with the same flags: both served from
// 127.0.0.1, each load in a fresh browser context (nothing cached, no
// service worker), taking turns, 11 loads each; the medians and their
// ratio (budget: at most 1.5).
//   node bench/web_first_screen.mjs [SITE] [EMPTY_SITE]
// SITE is build-web/site, EMPTY_SITE build-web/empty-site (made by
// `cmake --build build-web --target duo_empty_page`).
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const site = path.resolve(process.argv[2] ?? path.join(root, 'build-web', 'site'));
const empty = path.resolve(process.argv[3] ?? path.join(root, 'build-web', 'empty-site'));
const require = createRequire(path.join(root, 'web', 'package.json'));
const puppeteer = require('puppeteer-core');
const loads = 11;

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.json': 'application/json', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.mp3': 'audio/mpeg',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
};

/** Serves `folder` on 127.0.0.1 at a free port. */
function serve(folder) {
  const server = createServer((request, response) => {
    let file = path.join(folder, decodeURIComponent(new URL(request.url ?? '/', 'http://127.0.0.1').pathname));
    if (!file.startsWith(folder)) return void response.writeHead(403).end();
    if (existsSync(file) && statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!existsSync(file)) return void response.writeHead(404).end();
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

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
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-dev-shm-usage'],
    defaultViewport: { width: 1000, height: 700 },
  });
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
