// The page in a real browser: the title screen comes, a key moves on to
// the sign-in, which says where the scores live; another pupil's amath.txt
// imported twice adds its games once, the export gives them back byte for
// byte, and a reload keeps them; Tab goes round the controls in the game's
// order; a new pupil types a name and presses Enter, and the board shows
// with its start button; a second tab of the browser does not start a
// second game. axe-core finds nothing on any of these screens, in the
// standard look and in high contrast. Then a whole Ten Problem Game by
// keys: its record is in the exported file, byte for byte, after a reload,
// and a second new pupil signs in after the first and plays Combat with the
// Q and P keys. A browser whose storage
// refuses what is written says so when games are imported. Last, after one
// visit the page starts without a network.
//
//   node tests/web/title_and_sign_in.test.mjs [SITE]
//
// SITE is the built site (default build-web/site); screenshots go beside it,
// into SITE/../screenshots. Needs puppeteer-core (npm install in web/) and
// Debian's chromium.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

import { root, runOnSite } from './page_server.mjs';

const site = path.resolve(process.argv[2] ?? process.env.DUO_SITE ?? path.join(root, 'build-web', 'site'));
const shots = path.join(site, '..', 'screenshots');
const require = createRequire(path.join(root, 'web', 'package.json'));

/** The texts of the shown elements of a window, by object name. */
async function shownTexts(page, slot) {
  return page.evaluate((slot) => {
    const out = {};
    for (const node of document.querySelectorAll(`.slot-${slot} .el[data-id]`)) {
      if (node.hidden || node.closest('[hidden]')) continue;
      out[node.dataset.id] = node.matches('input') ? node.value : node.textContent;
    }
    return out;
  }, slot);
}

const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

/** What axe-core finds on the page as it stands, one line per rule broken. */
async function audit(page, screen) {
  await page.evaluate(axeSource);
  const found = await page.evaluate(async () => {
    // @ts-ignore: axe is the script just evaluated
    const result = await axe.run(document);
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return found.map((line) => `${screen}: ${line}`);
}

/** The object name of the control that has the keys. */
async function focusName(page) {
  return page.evaluate(() => /** @type {HTMLElement | null} */ (document.activeElement?.closest('[data-id]'))?.dataset.id ?? '');
}

/** Answers the question the page shows with its first button; returns its message. */
async function answerQuestion(page) {
  await page.waitForSelector('dialog.question[open]', { timeout: 10000 });
  const message = await page.evaluate(() => document.querySelector('dialog.question[open] .message')?.textContent ?? '');
  await page.click('dialog.question[open] .question-buttons button');
  await page.waitForFunction(() => !document.querySelector('dialog.question[open]'), { timeout: 5000 });
  return message;
}

/** The data file as the page's export gives it. */
async function exportedFile(page, downloads) {
  const exported = path.join(downloads, 'amath.txt');
  rmSync(exported, { force: true });
  await page.click('#export-data');
  for (let i = 0; i < 100 && !existsSync(exported); ++i) await new Promise((r) => setTimeout(r, 100));
  await new Promise((r) => setTimeout(r, 200));  // written whole
  return readFileSync(exported, 'latin1');
}

/** From the title to the sign-in screen, by a key. */
async function toSignIn(page) {
  await page.waitForSelector('.slot-main .el[data-id="press_any_key_label"]:not([hidden])', { timeout: 20000 });
  await page.keyboard.press('k');
  await page.waitForSelector('.slot-main input.line-edit', { visible: true, timeout: 10000 });
}

async function main({ server, browser, work }) {
  assert.ok(existsSync(path.join(site, 'index.html')), `no site at ${site}: build it first`);
  mkdirSync(shots, { recursive: true });
  const address = `http://127.0.0.1:${server.address().port}/?seed=7&lang=en&no-offline&today=2026-05-13`;
  const problems = [];
  const findings = [];
  const downloads = path.join(work, 'downloads');
  mkdirSync(downloads);
  const games = '"Zed","05-13-2026",101,#FALSE#,700,30,0\r\n"Zed","05-14-2026",102,#FALSE#,650,30,2\r\n';
  const page = await browser.newPage();
  // axe-core is put into the page by the test: the page's own policy allows no such script.
  await page.setBypassCSP(true);
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  // Every question would be a dialog of the page; none is expected here.
  page.on('dialog', (d) => {
    problems.push(`browser dialog: ${d.message()}`);
    d.dismiss();
  });
  await page.goto(address);

  // The title screen: its press-any-key line, on the title's window.
  await page.waitForSelector('.slot-main .el[data-id="press_any_key_label"]:not([hidden])', { timeout: 20000 });
  const title = await page.evaluate(() => document.querySelector('.slot-main .surface')?.getBoundingClientRect().width);
  assert.ok(title > 0, 'the title screen has a size');
  await new Promise((r) => setTimeout(r, 1500));  // the titles fade in
  await page.screenshot({ path: path.join(shots, 'title.png') });
  findings.push(...await audit(page, 'title'));
  const titleTexts = await shownTexts(page, 'main');
  assert.ok(Object.keys(titleTexts).includes('press_any_key_label'), JSON.stringify(titleTexts));

  // Any key: the sign-in follows, and says where the scores live.
  await page.keyboard.press('k');
  await page.waitForSelector('.slot-main input.line-edit', { visible: true, timeout: 10000 });
  await page.screenshot({ path: path.join(shots, 'sign_in.png') });
  findings.push(...await audit(page, 'sign-in'));
  // Tab goes round in the game's order; OK waits for a name.
  const walk = [await focusName(page)];
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Tab');
    walk.push(await focusName(page));
  }
  assert.deepEqual(walk, ['player_name_textbox', 'player_name_list', 'player_search_textbox', 'exit_command',
    'player_name_textbox']);
  const note = await page.$eval('#data-bar', (bar) => (bar.hidden ? '' : bar.querySelector('p')?.textContent ?? ''));
  assert.equal(note, 'Your scores are kept in this browser, on this device only, and go nowhere else. ' +
    'Export them now and then: a browser may clear its storage.');

  // Another pupil's file, imported twice: its two games are added once,
  // its damaged line skipped each time.
  const other = path.join(work, 'amath.txt');
  writeFileSync(other, games + 'a damaged line\r\n');
  const picker = await page.$('#import-file');
  await picker.uploadFile(other);
  assert.equal(await answerQuestion(page), 'Games added: 2. Already stored: 0. Damaged lines skipped: 1.');
  await picker.uploadFile(other);
  assert.equal(await answerQuestion(page), 'Games added: 0. Already stored: 2. Damaged lines skipped: 1.');

  // The export is the data file as it stands, byte for byte.
  const session = await page.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  assert.equal(await exportedFile(page, downloads), games);

  // A reload keeps the games: the pupil is on the list. (The storage is
  // written back right after each piece of file work.)
  await new Promise((r) => setTimeout(r, 500));
  await page.reload();
  await toSignIn(page);
  const list = await page.$eval('.slot-main .el[data-id="player_name_list"]', (l) => l.textContent ?? '');
  assert.match(list, /Zed/);
  await page.focus('.slot-main input.line-edit');

  // A new pupil: the name box has the keys.
  const focused = await page.evaluate(() => document.activeElement?.className ?? '');
  assert.match(focused, /line-edit/, 'the name box has the keys');
  await page.keyboard.type('Ann Lee', { delay: 20 });
  const typed = await page.evaluate(() => document.activeElement instanceof HTMLInputElement ? document.activeElement.value : '');
  assert.equal(typed, 'Ann Lee');
  await page.keyboard.press('Enter');

  // The board, with its start button, for the new pupil.
  await page.waitForSelector('.slot-main .el[data-id="start_image"]:not([hidden])', { timeout: 15000 });
  await page.waitForFunction(() => !document.body.classList.contains('busy'), { timeout: 10000 });
  await new Promise((r) => setTimeout(r, 500));
  await page.screenshot({ path: path.join(shots, 'board.png') });
  const board = await shownTexts(page, 'main');
  assert.ok('start_label' in board, `the start button's caption shows: ${JSON.stringify(board)}`);
  // The x, y and z squares are a table for screen readers.
  const table = await page.evaluate(() => document.querySelector('.slot-main table.reading-table caption')?.textContent);
  assert.equal(table, 'Values of x, y and z');
  const menus = await page.evaluate(() => [...document.querySelectorAll('.slot-main .menu-title')].map((b) => b.textContent));
  assert.ok(menus.length > 0, 'the board has its menu bar');
  findings.push(...await audit(page, 'board'));

  // A second tab of the same browser says where the game is instead of
  // starting another one, which would keep its own copy of the data file.
  const second = await browser.newPage();
  await second.goto(address);
  await second.waitForFunction(() => document.getElementById('loading')?.getAttribute('role') === 'alert',
    { timeout: 20000 });
  assert.equal(await second.$eval('#loading', (p) => p.textContent),
    'Algebra - Duomara is open in another tab or window of this browser. Play there, or close it and load ' +
    'this page again.');
  await second.close();

  // The system asks for more contrast: the board takes the high-contrast look.
  const media = await page.target().createCDPSession();
  await media.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-contrast', value: 'more' }] });
  await page.waitForFunction(() => document.body.classList.contains('high-contrast'), { timeout: 5000 });
  findings.push(...await audit(page, 'board in high contrast'));
  assert.deepEqual(findings, []);
  await media.send('Emulation.setEmulatedMedia', { features: [] });

  // A whole Ten Problem Game by keys, as a player plays it: Enter on the
  // start button (at the end, "show scores"), a digit for an answer, until
  // the score summary comes.
  let last = {};
  let readerChecked = false;
  const giveUp = Date.now() + 120000;
  for (let press = 0; Date.now() < giveUp; ++press) {
    last = await shownTexts(page, 'main');
    if ('score_summary_header' in last) break;
    if (!readerChecked && last.verdict_label) {
      // What a screen reader gets (the browser's accessibility tree): the
      // x, y and z squares as a table, and the verdict in the game's words.
      const { nodes } = await media.send('Accessibility.getFullAXTree');
      const named = nodes.filter((n) => !n.ignored).map((n) => `${n.role?.value} '${n.name?.value ?? ''}'`);
      assert.ok(named.includes("table 'Values of x, y and z'"), named.join('\n'));
      assert.ok(named.some((n) => n.endsWith(` '${last.verdict_label}'`)), `${last.verdict_label}\n${named.join('\n')}`);
      readerChecked = true;
    }
    if ('start_image' in last) await page.keyboard.press('Enter');
    else await page.keyboard.press(String(1 + (press % 5)));
    await new Promise((r) => setTimeout(r, 30));
  }
  assert.ok(readerChecked, 'a verdict was read');
  await page.waitForSelector('.slot-main .el[data-id="score_summary_header"]:not([hidden])', { timeout: 15000 });
  // The summary's score of this game is the one the record must hold.
  last = await shownTexts(page, 'main');
  const total = Number((last.player_score ?? '').trim());
  assert.ok(last.player_score && Number.isInteger(total), JSON.stringify(last));
  await page.screenshot({ path: path.join(shots, 'summary.png') });

  // Its record, after a reload, in the exported file, byte for byte.
  await new Promise((r) => setTimeout(r, 500));
  await page.reload();
  await toSignIn(page);
  assert.equal(await exportedFile(page, downloads),
    `${games}"Ann Lee","05-13-2026",101,#FALSE#,${total},30,0\r\n`);
  // Each of its ten problems is a line of the problem log, kept in the
  // browser's store as a piece of its own.
  const logged = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('algebra-duomara');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const all = open.result.transaction('pieces', 'readonly').objectStore('pieces').getAll();
      all.onsuccess = () => {
        const decoder = new TextDecoder();
        resolve(all.result.filter((p) => p.file === 'amath-problems.txt').map((p) => decoder.decode(p.bytes)));
        open.result.close();
      };
      all.onerror = () => reject(all.error);
    };
  }));
  assert.equal(logged.length, 10, JSON.stringify(logged));
  for (const line of logged)
    assert.match(line, /^"Ann Lee","2026-05-13T\d\d:\d\d:\d\d[+-]\d\d:\d\d",101,1,[12],0,1,(right|wrong),\d+\.\d,0,#TRUE#\r\n$/);

  // A second new pupil after the first.
  const pupils = await page.$eval('.slot-main .el[data-id="player_name_list"]', (l) => l.textContent ?? '');
  assert.match(pupils, /Ann Lee/);
  await page.focus('.slot-main input.line-edit');
  await page.keyboard.type('Bo', { delay: 20 });
  await page.keyboard.press('Enter');
  await page.waitForSelector('.slot-main .el[data-id="start_image"]:not([hidden])', { timeout: 15000 });

  // Combat from the Options menu: Q buzzes in and P cannot take over; a
  // wrong answer of Q's lets P steal with the P key.
  await page.click('.slot-main .menu-title[data-id="Options_menu"]');
  await page.click('.slot-main li[data-id="combat_menu"]');
  await new Promise((r) => setTimeout(r, 500));
  await page.click('.slot-main .el[data-id="start_image"]');
  await page.waitForSelector('.slot-main .el[data-id="q_combat_instructions_label"]:not([hidden])', { timeout: 10000 });
  await page.keyboard.press('q');
  await page.keyboard.press('p');
  let combat = await shownTexts(page, 'main');
  assert.equal(combat.instruction_label, 'Player Q please click on the correct answer.');
  assert.ok('q_player_border_shape' in combat && !('p_player_border_shape' in combat), JSON.stringify(combat));
  await page.click('.slot-main .el[data-id="puzzle_square_24"]');
  combat = await shownTexts(page, 'main');
  if ('p_combat_instructions_label' in combat) {
    await page.keyboard.press('p');
    combat = await shownTexts(page, 'main');
    assert.equal(combat.instruction_label, 'Player P please click on the correct answer.');
    assert.ok('p_player_border_shape' in combat, JSON.stringify(combat));
  } else {
    // Q's answer was right: nobody may steal.
    assert.equal(combat.instruction_label, 'Please click on next problem button.', JSON.stringify(combat));
  }

  // A browser that will not keep what is written (a private window, a
  // full disk): the import says its games could not be kept.
  const refusing = await (await browser.createBrowserContext()).newPage();
  await refusing.goto(address + '&refuse-storage');
  await toSignIn(refusing);
  await (await refusing.$('#import-file')).uploadFile(other);
  assert.equal(await answerQuestion(refusing), 'The games could not be kept: this browser would not keep it (a ' +
    'private window, or its storage is full); export amath.txt from the sign-in screen to keep your scores.');

  // A browser where the page's first version kept amath.txt in
  // Emscripten's IndexedDB file system: this version takes the file over,
  // byte for byte, and adds to it.
  const earlier = await (await browser.createBrowserContext()).newPage();
  const kept = '"Cy","04-01-2026",101,#FALSE#,850,30,0\r\n"Cy","04-02-2026",202,#TRUE#,1200,20,1\r\n';
  await earlier.goto(`http://127.0.0.1:${server.address().port}/manifest.webmanifest`);
  await earlier.evaluate((text) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const put = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA')
        .put({ timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode(text) }, '/data/amath.txt');
      put.onsuccess = () => { open.result.close(); resolve(undefined); };
      put.onerror = () => reject(put.error);
    };
  }), kept);
  await earlier.goto(address);
  await toSignIn(earlier);
  const earlierDownloads = path.join(work, 'earlier');
  mkdirSync(earlierDownloads, { recursive: true });
  await (await earlier.target().createCDPSession()).send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: earlierDownloads, browserContextId: earlier.browserContext().id });
  assert.equal(await exportedFile(earlier, earlierDownloads), kept);
  assert.match(await earlier.$eval('.slot-main .el[data-id="player_name_list"]', (l) => l.textContent ?? ''), /Cy/);

  // One visit with the service worker, then no network: the title comes all the same.
  const offline = await (await browser.createBrowserContext()).newPage();
  const online = address.replace('&no-offline', '');
  await offline.goto(online);
  await offline.waitForSelector('.slot-main .el[data-id="press_any_key_label"]:not([hidden])', { timeout: 20000 });
  // Everything is cached once the worker is in charge of the page (it
  // takes charge as soon as it has cached the site).
  await offline.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: 20000 });
  await offline.setOfflineMode(true);
  await offline.reload();
  await offline.waitForSelector('.slot-main .el[data-id="press_any_key_label"]:not([hidden])', { timeout: 20000 });
  assert.deepEqual(problems, []);
  console.log(`ok: title, sign-in and board; screenshots in ${shots}`);
}

runOnSite(site, ['--autoplay-policy=no-user-gesture-required'], main);
