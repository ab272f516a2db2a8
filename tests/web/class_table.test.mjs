// The page with a large class: the class overview's table of 450 pupils
// builds its first 100 rows, says it has 451 in all, and builds the rest
// as it is scrolled down; a sort or a filter shows the new rows from their
// first; a frame that leaves the rows alone does not build them again; and
// axe-core finds nothing on the table while it is built in part.
//
//   node tests/web/class_table.test.mjs [SITE]
//
// SITE is the built site (default build-web/site). Needs puppeteer-core
// (npm install in web/) and Debian's chromium.
import assert from 'node:assert/strict';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { root, runOnSite } from './page_server.mjs';

const site = path.resolve(process.argv[2] ?? process.env.DUO_SITE ?? path.join(root, 'build-web', 'site'));
const require = createRequire(path.join(root, 'web', 'package.json'));
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const pupils = 450;
const name = (i) => `Pupil ${String(i).padStart(3, '0')}`;

/** The table as it stands: its row count, the rows built, and their first cells and places. */
async function table(page) {
  return page.evaluate(() => {
    const node = document.querySelector('.slot-class_overview .data-table');
    const t = node?.querySelector('table');
    const rows = [...(t?.tBodies[0]?.rows ?? [])];
    return {
      count: t?.getAttribute('aria-rowcount'),
      built: rows.length,
      first: rows.slice(0, 3).map((r) => [r.getAttribute('aria-rowindex'), r.cells[0]?.textContent, r.cells[4]?.textContent]),
      last: rows.slice(-1).map((r) => [r.getAttribute('aria-rowindex'), r.cells[0]?.textContent, r.cells[4]?.textContent]),
      top: node?.scrollTop,
      marked: rows.filter((r) => r.dataset.mark === '1').length,
    };
  });
}

/** Scrolls the table to the end of the rows built; waits for `built` rows. */
async function scrollDown(page, built) {
  await page.evaluate(() => {
    const node = document.querySelector('.slot-class_overview .data-table');
    if (node) node.scrollTop = node.scrollHeight;
  });
  await page.waitForFunction((n) => document.querySelector('.slot-class_overview tbody')?.rows.length === n,
    { timeout: 10000 }, built);
}

async function main({ server, browser, work }) {
  assert.ok(existsSync(path.join(site, 'index.html')), `no site at ${site}: build it first`);
  const problems = [];
  // Pupil n has one game, of n points, so that the scores sort as the names do.
  let lines = '';
  for (let i = 1; i <= pupils; ++i) lines += `"${name(i)}","05-13-2026",101,#FALSE#,${i},30,0\r\n`;
  const file = path.join(work, 'amath.txt');
  writeFileSync(file, lines);
  const page = await browser.newPage();
  await page.setBypassCSP(true);
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7&lang=en&no-offline&today=2026-05-13`);
  await page.waitForSelector('.slot-main .el[data-id="press_any_key_label"]:not([hidden])', { timeout: 20000 });
  await page.keyboard.press('k');
  await page.waitForSelector('#data-bar:not([hidden])', { timeout: 10000 });
  await (await page.$('#import-file')).uploadFile(file);
  await page.waitForSelector('dialog.question[open]', { timeout: 20000 });
  assert.equal(await page.$eval('dialog.question[open] .message', (m) => m.textContent),
    `Games added: ${pupils}. Already stored: 0. Damaged lines skipped: 0.`);
  await page.click('dialog.question[open] .question-buttons button');

  await page.click('.slot-main .menu-title[data-id="progress_menu"]');
  await page.click('.slot-main li[data-id="class_overview_menu"]');
  await page.waitForFunction(() => (document.querySelector('.slot-class_overview tbody')?.rows.length ?? 0) > 0,
    { timeout: 20000 });
  // The first rows only, and how many there are in all (the header row counts).
  assert.deepEqual(await table(page), {
    count: '451', built: 100, top: 0, marked: 0,
    first: [['2', name(1), '1'], ['3', name(2), '2'], ['4', name(3), '3']],
    last: [['101', name(100), '100']],
  });
  await page.evaluate(axeSource);
  const found = await page.evaluate(async () => {
    // @ts-ignore: axe is the script just evaluated
    const result = await axe.run(document.querySelector('.slot-class_overview'));
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  assert.deepEqual(found, []);

  // Scrolled down, the table builds more, then the rest.
  await scrollDown(page, 300);
  await scrollDown(page, pupils);
  assert.deepEqual((await table(page)).last, [['451', name(pupils), String(pupils)]]);

  // A frame that leaves the rows as they are (a filter every pupil
  // passes) leaves the rows built.
  await page.evaluate(() => {
    for (const r of document.querySelector('.slot-class_overview tbody')?.rows ?? []) r.dataset.mark = '1';
  });
  await page.type('.slot-class_overview input.line-edit', 'p');
  await page.waitForFunction(() => document.querySelector('.slot-class_overview .el[data-id="count_label"]')?.textContent === '450 of 450 players');
  assert.equal((await table(page)).marked, pupils);

  // Sorted by the highest score, twice: the new order from its first row.
  const sortBy = (column) => page.evaluate((c) => {
    /** @type {HTMLButtonElement | null | undefined} */ (document.querySelectorAll('.slot-class_overview th button')[c])?.click();
  }, column);
  await sortBy(4);
  await sortBy(4);
  await page.waitForFunction(() => document.querySelector('.slot-class_overview th[aria-sort="descending"]'),
    { timeout: 10000 });
  assert.deepEqual(await table(page), {
    count: '451', built: 100, top: 0, marked: 0,
    first: [['2', name(450), '450'], ['3', name(449), '449'], ['4', name(448), '448']],
    last: [['101', name(351), '351']],
  });

  // The filter: ten pupils, all built at once.
  await page.type('.slot-class_overview input.line-edit', 'upil 44');
  await page.waitForFunction(() => document.querySelector('.slot-class_overview table')?.getAttribute('aria-rowcount') === '11',
    { timeout: 10000 });
  assert.deepEqual(await table(page), {
    count: '11', built: 10, top: 0, marked: 0,
    first: [['2', name(449), '449'], ['3', name(448), '448'], ['4', name(447), '447']],
    last: [['11', name(440), '440']],
  });
  assert.deepEqual(problems, []);
  console.log('ok: the class overview builds its rows as they are needed');
}

runOnSite(site, [], main);
