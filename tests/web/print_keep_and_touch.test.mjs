// The page in a real browser, beyond the first screens: the class
// overview's Export PDF opens the browser's own print of the table shown,
// asking no file name; the language and the look the player chose are
// there again after a reload, and a browser that refuses its storage keeps
// nothing and breaks nothing; on a tablet, Combat's Q and P are two large
// buttons that buzz on a tap.
//
//   node tests/web/print_keep_and_touch.test.mjs [SITE]
//
// SITE is the built site (default build-web/site); screenshots go beside it,
// into SITE/../screenshots. Needs puppeteer-core (npm install in web/) and
// Debian's chromium.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { puppeteer, root, runOnSite } from './page_server.mjs';

const site = path.resolve(process.argv[2] ?? process.env.DUO_SITE ?? path.join(root, 'build-web', 'site'));
const shots = path.join(site, '..', 'screenshots');
const title = '.slot-main .el[data-id="press_any_key_label"]:not([hidden])';

/** A fresh page in a browser context of its own (its own storage), its errors gathered in `problems`. */
async function freshPage(browser, problems) {
  const page = await (await browser.createBrowserContext()).newPage();
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  page.on('dialog', (d) => {
    problems.push(`browser dialog: ${d.message()}`);
    d.dismiss();
  });
  return page;
}

/** The title screen's line under the title, once the title is up. */
async function titleLine(page) {
  await page.waitForSelector(title, { timeout: 20000 });
  return page.$eval(title, (l) => l.textContent);
}

/** From the title to the sign-in screen, by a key. */
async function toSignIn(page) {
  await page.waitForSelector(title, { timeout: 20000 });
  await page.keyboard.press('k');
  await page.waitForSelector('.slot-main input.line-edit', { visible: true, timeout: 10000 });
}

/** A new pupil signs in: the board. */
async function toBoard(page, name) {
  await toSignIn(page);
  await page.focus('.slot-main input.line-edit');
  await page.keyboard.type(name, { delay: 20 });
  await page.keyboard.press('Enter');
  await page.waitForSelector('.slot-main .el[data-id="start_image"]:not([hidden])', { timeout: 15000 });
}

/** Chooses a menu item of the main window, through the menus above it (ids from the top). */
async function choose(page, ...ids) {
  await page.click(`.slot-main .menu-title[data-id="${ids[0]}"]`);
  for (const id of ids.slice(1)) await page.click(`.slot-main li[data-id="${id}"]`);
}

/** Answers the question the page shows with its first button; returns its message. */
async function answerQuestion(page) {
  await page.waitForSelector('dialog.question[open]', { timeout: 10000 });
  const message = await page.evaluate(() => document.querySelector('dialog.question[open] .message')?.textContent ?? '');
  await page.click('dialog.question[open] .question-buttons button');
  await page.waitForFunction(() => !document.querySelector('dialog.question[open]'), { timeout: 5000 });
  return message;
}

/**
 * Export PDF in the class overview: the browser's print (caught here, as
 * window.print) gets the title and the very rows the table shows, with its
 * columns, and no file name is asked for.
 */
async function printOfTheClassOverview(browser, address, work, problems) {
  const page = await freshPage(browser, problems);
  await page.evaluateOnNewDocument(() => {
    // What the print view holds at the moment the browser would print it.
    window.printed = [];
    window.print = () => {
      const view = document.getElementById('print-view');
      const texts = (selector) => [...(view?.querySelectorAll(selector) ?? [])].map((n) => n.textContent);
      window.printed.push({
        documentTitle: document.title,
        heading: texts('h1'),
        columns: texts('thead th'),
        rows: [...(view?.querySelectorAll('tbody tr') ?? [])].map((r) => [...r.cells].map((c) => c.textContent)),
        onlyTheTable: document.body.classList.contains('printing'),
      });
    };
  });
  await page.goto(address);
  await toSignIn(page);
  const file = path.join(work, 'class.txt');
  writeFileSync(file, '"Zed","05-13-2026",101,#FALSE#,700,30,0\r\n"Amy","05-14-2026",203,#FALSE#,950,30,0\r\n' +
    '"Bea","05-15-2026",102,#FALSE#,650,30,2\r\n"Zed","05-16-2026",101,#FALSE#,820,30,0\r\n');
  await (await page.$('#import-file')).uploadFile(file);
  assert.equal(await answerQuestion(page), 'Games added: 4. Already stored: 0. Damaged lines skipped: 0.');

  await choose(page, 'progress_menu', 'class_overview_menu');
  const overview = '.slot-class_overview';
  await page.waitForFunction((o) => document.querySelectorAll(`${o} tbody tr`).length === 3, { timeout: 15000 }, overview);
  // Only the players the filter shows, in the order shown.
  await page.type(`${overview} input.line-edit`, 'e');
  await page.waitForFunction((o) => document.querySelectorAll(`${o} tbody tr`).length === 2, { timeout: 5000 }, overview);
  const shown = await page.$eval(`${overview} table`, (t) => ({
    columns: [...t.querySelectorAll('thead th')].map((th) => th.textContent),
    rows: [...t.querySelectorAll('tbody tr')].map((r) => [...r.cells].map((c) => c.textContent)),
  }));
  assert.deepEqual(shown.rows.map((r) => r[0]), ['Bea', 'Zed']);
  await page.screenshot({ path: path.join(shots, 'class_overview.png') });

  await page.click(`${overview} .el[data-id="export_pdf_button"]`);
  await page.waitForFunction(() => window.printed.length === 1, { timeout: 5000 });
  const [printed] = await page.evaluate(() => window.printed);
  assert.deepEqual(printed, {
    documentTitle: 'Class Overview', heading: ['Class Overview'], columns: shown.columns, rows: shown.rows,
    onlyTheTable: true,
  });
  assert.equal(shown.columns[0], 'Player');
  assert.equal(shown.rows[1][1], '2');  // Zed's games
  // No question of a file name; once printed, the page is itself again.
  assert.equal(await page.$('dialog.question[open]'), null);
  assert.deepEqual(await page.evaluate(() => [document.title, !!document.getElementById('print-view'),
    document.body.classList.contains('printing')]), ['Algebra - Duomara', false, false]);
  await page.close();
}

/**
 * The language chosen in Settings > Language and the high-contrast look
 * are there again after a reload; an address's ?lang= comes before them.
 * A browser whose storage throws (site data blocked) keeps nothing, and
 * the game runs all the same.
 */
async function keptViewAcrossReloads(browser, address, problems) {
  const page = await freshPage(browser, problems);
  await page.goto(address);
  assert.equal(await titleLine(page), 'Press Any Key To Continue');
  await toBoard(page, 'Kim');
  await choose(page, 'settings_menu', 'language_list', 'language_menu_1');
  await page.waitForFunction(() => document.documentElement.lang === 'de', { timeout: 10000 });
  await choose(page, 'view_menu', 'high_contrast_menu');
  await page.waitForFunction(() => document.body.classList.contains('high-contrast'), { timeout: 5000 });
  await page.reload();
  assert.equal(await titleLine(page), 'Weiter mit einer beliebigen Taste');
  assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
    document.body.classList.contains('high-contrast')]), ['de', true]);
  await page.screenshot({ path: path.join(shots, 'title_kept_de_high_contrast.png') });
  // The address's language first.
  await page.goto(`${address}&lang=fr`);
  assert.equal(await titleLine(page), 'Appuie sur une touche pour continuer');
  await page.close();

  const refusing = await freshPage(browser, problems);
  await refusing.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('The operation is insecure.', 'SecurityError');
      },
    });
  });
  await refusing.goto(address);
  await toBoard(refusing, 'Lou');
  await choose(refusing, 'settings_menu', 'language_list', 'language_menu_1');
  await refusing.waitForFunction(() => document.documentElement.lang === 'de', { timeout: 10000 });
  await refusing.reload();
  assert.equal(await titleLine(refusing), 'Press Any Key To Continue');
  await refusing.close();
}

/** The state of Combat's two buttons: shown, and their boxes. */
async function buzzerBoxes(page) {
  return page.$eval('#buzzers', (bar) => ({
    shown: !bar.hidden,
    boxes: [...bar.querySelectorAll('button')].map((b) => {
      const r = b.getBoundingClientRect();
      return { name: b.getAttribute('aria-label'), width: r.width, height: r.height, bottom: r.bottom };
    }),
    room: innerHeight,
    windowBottom: document.querySelector('.slot-main')?.getBoundingClientRect().bottom ?? 0,
  }));
}

/**
 * On a tablet (a touch screen, no mouse, no keyboard) Combat's Q and P
 * are two large buttons below the board while the players' labels show;
 * a tap buzzes as the key does. A desktop does not show them.
 */
async function buzzersOnATablet(browser, address, problems) {
  const desktop = await freshPage(browser, problems);
  await desktop.goto(address);
  await toBoard(desktop, 'Max');
  await choose(desktop, 'Options_menu', 'combat_menu');
  await desktop.click('.slot-main .el[data-id="start_image"]');
  await desktop.waitForSelector('.slot-main .el[data-id="q_combat_instructions_label"]:not([hidden])', { timeout: 10000 });
  assert.equal((await buzzerBoxes(desktop)).shown, false, 'no buttons on a desktop');
  await desktop.close();

  const tablet = await freshPage(browser, problems);
  await tablet.emulate(puppeteer.KnownDevices['Galaxy Tab S4 landscape']);
  await tablet.goto(address);
  assert.equal(await tablet.evaluate(() => matchMedia('(any-pointer: coarse)').matches), true, 'a touch screen');
  await toBoard(tablet, 'Sam');
  assert.equal((await buzzerBoxes(tablet)).shown, false, 'no buttons outside Combat');
  await tablet.tap('.slot-main .menu-title[data-id="Options_menu"]');
  await tablet.tap('.slot-main li[data-id="combat_menu"]');
  await new Promise((r) => setTimeout(r, 500));  // the board loads again for Combat
  await tablet.tap('.slot-main .el[data-id="start_image"]');
  await tablet.waitForSelector('.slot-main .el[data-id="q_combat_instructions_label"]:not([hidden])', { timeout: 10000 });
  await new Promise((r) => setTimeout(r, 300));  // the board makes room for them
  const bar = await buzzerBoxes(tablet);
  assert.equal(bar.shown, true, 'the buttons show in Combat');
  assert.deepEqual(bar.boxes.map((b) => b.name), ['Q Player', 'P Player']);
  for (const b of bar.boxes) {
    assert.ok(b.width >= 200 && b.height >= 80 && b.bottom <= bar.room, JSON.stringify(b));
    assert.ok(bar.windowBottom <= bar.room - b.height, `the board stays above the buttons: ${JSON.stringify(bar)}`);
  }
  await tablet.screenshot({ path: path.join(shots, 'tablet_combat.png') });

  // Q's tap buzzes Q in; P's cannot take over.
  const texts = () => tablet.evaluate(() => Object.fromEntries([...document.querySelectorAll('.slot-main .el[data-id]')]
    .filter((n) => !n.hidden && !n.closest('[hidden]')).map((n) => [n.dataset.id, n.textContent])));
  await tablet.tap('#buzzers button[data-key="q"]');
  await tablet.tap('#buzzers button[data-key="p"]');
  let combat = await texts();
  assert.equal(combat.instruction_label, 'Player Q please click on the correct answer.');
  assert.ok('q_player_border_shape' in combat && !('p_player_border_shape' in combat), JSON.stringify(combat));
  await tablet.tap('.slot-main .el[data-id="puzzle_square_24"]');
  combat = await texts();
  if ('p_combat_instructions_label' in combat) {
    // Q was wrong: P steals with a tap.
    await tablet.tap('#buzzers button[data-key="p"]');
    combat = await texts();
    assert.equal(combat.instruction_label, 'Player P please click on the correct answer.');
    assert.ok('p_player_border_shape' in combat, JSON.stringify(combat));
  } else {
    assert.equal(combat.instruction_label, 'Please click on next problem button.', JSON.stringify(combat));
  }
  await tablet.close();
}

async function main({ server, browser, work }) {
  assert.ok(existsSync(path.join(site, 'index.html')), `no site at ${site}: build it first`);
  mkdirSync(shots, { recursive: true });
  const base = `http://127.0.0.1:${server.address().port}/?seed=7&no-offline&today=2026-05-13`;
  const problems = [];
  await printOfTheClassOverview(browser, `${base}&lang=en`, work, problems);
  await keptViewAcrossReloads(browser, base, problems);
  await buzzersOnATablet(browser, `${base}&lang=en`, problems);
  assert.deepEqual(problems, []);
  console.log(`ok: print, kept view and tablet buttons; screenshots in ${shots}`);
}

runOnSite(site, ['--lang=en-US'], main);
