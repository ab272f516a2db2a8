// What the browser test and the page's benchmarks share: the site served
// on 127.0.0.1, and Debian's Chromium started headless through
// puppeteer-core (npm install in web/).
import { createReadStream, existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

/** The source tree's root. */
export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

const require = createRequire(path.join(root, 'web', 'package.json'));
export const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.css': 'text/css', '.json': 'application/json', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.mp3': 'audio/mpeg', '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
};

/**
 * Serves the files of `folder` on 127.0.0.1 at a free port; nothing outside it.
 * @param {string} folder
 * @returns {Promise<import('node:http').Server>}
 */
export function serve(folder) {
  const server = createServer((request, response) => {
    const url = new URL(request.url ?? '/', 'http://127.0.0.1');
    let file = path.join(folder, decodeURIComponent(url.pathname));
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    if (existsSync(file) && statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

/**
 * Debian's Chromium, headless, with a window of 1000 × 700; `args` adds
 * switches of the caller's.
 * @param {string[]} [args]
 */
export function launchChromium(args = []) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-dev-shm-usage',
      '--window-size=1000,700', ...args],
    defaultViewport: { width: 1000, height: 700 },
  });
}

/**
 * Runs `body` with the site in `site` served, Chromium started with the
 * switches `args`, and a temporary folder of its own (`work`); ends all
 * three however `body` ends. A failure ends the process with status 1.
 * @param {string} site
 * @param {string[]} args
 * @param {(run: {server: import('node:http').Server, browser: any, work: string}) => Promise<void>} body
 */
export function runOnSite(site, args, body) {
  (async () => {
    const server = await serve(site);
    const browser = await launchChromium(args);
    const work = mkdtempSync(path.join(tmpdir(), 'duo-page-'));
    try {
      await body({ server, browser, work });
    } finally {
      await browser.close();
      server.close();
      rmSync(work, { recursive: true, force: true });
    }
  })().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
