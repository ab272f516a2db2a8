// The class overview of a large imported class file in the browser
// edition: a file of RECORDS records (100,000 unless given), made by
// data_file_bench, is imported below the sign-in screen; then the time
// from the Class Overview command to its table shown, over 5 openings,
// the median (budget: 1 s).
//   node bench/web_class_file.mjs [SITE] [DATA_FILE_BENCH] [RECORDS]
// SITE is build-web/site; DATA_FILE_BENCH the desktop build's
// build/bench/data_file_bench.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const site = path.resolve(process.argv[2] ?? path.join(root, 'build-web', 'site'));
const generator = path.resolve(process.argv[3] ?? path.join(root, 'build', 'bench', 'data_file_bench'));
const records = Number(process.argv[4] ?? 100000);
const require = createRequire(path.join(root, 'web', 'package.json'));
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.json': 'application/json', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.mp3': 'audio/mpeg',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
};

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

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const work = mkdtempSync(path.join(tmpdir(), 'duo-class-'));
  const server = await serve(site);
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-dev-shm-usage'],
    defaultViewport: { width: 1000, height: 700 },
  });
  try {
    execFileSync(generator, ['generate', work, String(records), String(Math.ceil(records / 40))]);
    const file = path.join(work, 'amath.txt');
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7&lang=en&no-offline`);
    await page.waitForSelector('.slot-main .el[data-id="press_any_key_label"]:not([hidden])', { timeout: 30000 });
    await page.keyboard.press('k');
    await page.waitForSelector('#data-bar:not([hidden])', { timeout: 30000 });
    const importStart = Date.now();
    await (await page.$('#import-file')).uploadFile(file);
    await page.waitForSelector('dialog.question[open]', { timeout: 120000 });
    const report = await page.$eval('dialog.question[open] .message', (m) => m.textContent);
    const importSeconds = (Date.now() - importStart) / 1000;
    await page.click('dialog.question[open] .question-buttons button');
    const times = [];
    for (let i = 0; i < 5; ++i) {
      const start = await page.evaluate(() => performance.now());
      await page.click('.slot-main .menu-title[data-id="progress_menu"]');
      await page.click('.slot-main li[data-id="class_overview_menu"]');
      await page.waitForFunction(() => {
        const table = document.querySelector('.slot-class_overview table');
        return !!table && table.querySelectorAll('tr').length > 1;
      }, { polling: 'raf', timeout: 60000 });
      times.push(await page.evaluate((t) => performance.now() - t, start));
      await page.click('.slot-class_overview .close-box');
      await page.waitForFunction(() => !document.querySelector('.slot-class_overview'), { timeout: 10000 });
    }
    console.log(`import of ${records} records: ${importSeconds.toFixed(1)} s (${report})`);
    console.log(`class overview shown: median ${median(times).toFixed(0)} ms of 5 (${times.map((t) => t.toFixed(0)).join(' ')}), budget 1000 ms`);
  } finally {
    await browser.close();
    server.close();
    rmSync(work, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
