// The class overview of a large imported class file in the browser
// edition: a file of RECORDS records (100,000 unless given), made by
// data_file_bench, is imported below the sign-in screen; then the time
// from the Class Overview command to its table shown, over 5 openings,
// the median (budget: 1 s).
//   node bench/web_class_file.mjs [SITE] [DATA_FILE_BENCH] [RECORDS]
// SITE is build-web/site; DATA_FILE_BENCH the desktop build's
// build/bench/data_file_bench.
import { execFileSync } from 'node:child_process';
import path from 'node:path';

import { root, runOnSite } from '../tests/web/page_server.mjs';

const site = path.resolve(process.argv[2] ?? path.join(root, 'build-web', 'site'));
const generator = path.resolve(process.argv[3] ?? path.join(root, 'build', 'bench', 'data_file_bench'));
const records = Number(process.argv[4] ?? 100000);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main({ server, browser, work }) {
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
}

runOnSite(site, [], main);
