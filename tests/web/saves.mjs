// The page's saved game in headless Chromium: a game played by real input, the page reloaded, the choice over
// the title screen and Continue taken by a click: the same picture, and through the simulator the same game; the
// save taken to a file loads on the desktop, and one the desktop wrote loads on the page; a bad save in the
// storage, a file that is no save and a full storage each cost one sentence, and the game plays on.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, expectTitle, open} from './harness.mjs';
import {openPhone, tap} from './phone.mjs';
import {colourAt, toPixel} from './tour.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// The sentences the page shows (frontend/web/script/saves.js), in the game's own language, which the test's browser asks for.
const kBadSaveNewGame = 'Сохранённая игра повреждена: она отложена в сторону, и начата новая игра.';
const kCannotSave = 'Игру не удаётся сохранить в этом браузере: в его хранилище нет места или оно закрыто для страницы.';
const kFileNotASave = 'Этот файл не сохранённая игра orbovarn, или он повреждён.';

// The canvas once it has stood still for a moment.
async function still(page, timeout = 20000) {
  let last = await canvasPixels(page);
  for (const deadline = Date.now() + timeout; Date.now() < deadline;) {
    await pause(400);
    const now = await canvasPixels(page);
    if (now.rgba.equals(last.rgba)) return now;
    last = now;
  }
  throw new Error(`the page did not come to rest within ${timeout} ms`);
}

const choiceShown = async (page) => await colourAt(page, 340, 528) === '202020';
const note = (page) => page.evaluate(() => document.getElementById('orbovarn-note')?.textContent || '');
const clockOf = (save) => Number((save.match(/^Clock (\d+)$/m) || [])[1]);

// The saved game `text` loaded in the simulator and played on for `ms` with no input, then saved: what the
// page's game must have become in that time. Also what the simulator says of a load of it.
function playedOnInSimulator(sim, dir, text, ms) {
  fs.writeFileSync(path.join(dir, 'given.save'), text);
  const run = spawnSync(sim, {cwd: dir, encoding: 'utf8',
                              input: `load given.save\nwait ${ms}\nsave played-on.save\n`});
  if (run.status !== 0 || run.stderr) return {error: `status ${run.status}: ${(run.stderr || run.error || '').toString().trim()}`};
  return {text: fs.readFileSync(path.join(dir, 'played-on.save'), 'utf8')};
}

// The page's "save to a file" link, taken as a player takes it: the file the browser downloads.
async function saveToFile(page, dir) {
  const file = path.join(dir, 'orbovarn.save');
  fs.rmSync(file, {force: true});
  await page.click('#orbovarn-save-to-file');
  for (const deadline = Date.now() + 10000; Date.now() < deadline; await pause(100)) {
    if (fs.existsSync(file) && !fs.readdirSync(dir).some((f) => f.endsWith('.crdownload'))) {
      return fs.readFileSync(file, 'utf8');
    }
  }
  throw new Error('the link gave no file');
}

// The page's "load from a file" link with `file` chosen.
async function loadFromFile(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#orbovarn-load-from-file')]);
  await chooser.accept([file]);
}

export async function checkSaves(browser, server, simulator, check, shotsDir) {
  const sim = path.resolve(simulator);  // run in a folder of the test's own
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orbovarn-page-saves-'));
  const {page, errors} = await open(browser, server.url, 1024, 744, 1, {keepSaves: true});
  const logged = [];
  page.on('console', (m) => logged.push(m.text()));
  page.on('dialog', (d) => d.accept());  // the question before leaving a game under way
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: dir});
  const click = (x, y) => page.mouse.click(...toPixel(1024, 744, x, y));
  try {
    // No save yet, whatever other tabs left.
    await expectTitle(page, 'Form1');
    await page.evaluate(() => localStorage.clear());
    await page.reload({waitUntil: 'load'});
    await expectTitle(page, 'Form1');
    await pause(300);
    check(!(await choiceShown(page)), 'a first start offers a saved game');

    // Played by real input: the hub, a purchase, a walk.
    await click(485, 396);
    await expectTitle(page, 'Form2');
    await click(528, 152);
    await click(792, 336);
    await expectTitle(page, 'Form3');
    await click(89, 73);
    await click(440, 88);
    await click(253, 292);
    for (let i = 0; i < 12; ++i) await page.keyboard.press('ArrowRight');
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowDown');
    const before = await still(page);
    check(logged.filter((l) => l.includes('the saved game\'s storage')).length === 1,
          'the page did not ask the browser once to keep its storage after the player played');

    // Reloaded (the tab's hiding and going save it), the choice shows; Continue, by a click, gives the game back.
    await page.reload({waitUntil: 'load'});
    const reloaded = await page.evaluate(() => localStorage.getItem('orbovarn-save'));
    check(reloaded && reloaded.includes('\nShowing Form3\n'), 'the reload left no save of the hub');
    await page.waitForFunction(() => document.getElementById('loading').hidden, {timeout: 30000});
    await pause(300);
    check(await choiceShown(page), 'no choice over the title screen after the reload');
    if (shotsDir) await page.screenshot({path: path.join(shotsDir, 'saves-choice.png')});
    await click(512, 422);  // "Продолжить игру"
    await expectTitle(page, 'Form3');
    const continued = await still(page);
    check(continued.rgba.equals(before.rgba), 'the continued game shows otherwise than the game before the reload');
    // Through the simulator: the game before the reload, played on for as long as the page has since, is the
    // page's game now, value for value; and the file the link gives loads on the desktop.
    const exported = await saveToFile(page, dir);
    const expected = playedOnInSimulator(sim, dir, reloaded, clockOf(exported) - clockOf(reloaded));
    check(!expected.error, `the page's save does not load in the simulator: ${expected.error}`);
    check(expected.text === exported, 'the continued game is not the game before the reload, played on');
    console.log(`saves: reloaded mid-game and continued by a click: the same picture, and the same game as the ` +
                `simulator plays on from the save (${exported.length} bytes)`);

    // And back: a game the desktop saved (a spirit on the characteristics screen) loads from a file on the page.
    const desk = path.join(dir, 'desktop.save');
    const made = spawnSync(sim, {cwd: dir, encoding: 'utf8', input: 'click Button1\nclick RadioButton2\n' +
                                 'click Button1\nkey 40 6\nmenu N1\nwait 2500\nsave desktop.save\n'});
    check(made.status === 0 && !made.stderr, `the simulator did not save: ${made.stderr}`);
    await loadFromFile(page, desk);
    await page.waitForFunction(() => document.title === 'Form4', {timeout: 30000}).catch(() => {});
    check(await page.title() === 'Form4', `a desktop save loaded from a file shows ${await page.title()}, not Form4`);
    check(!(await choiceShown(page)), 'a save loaded from a file is asked about again');
    const backup = await page.evaluate(() => localStorage.getItem('orbovarn-save.bak'));
    check(backup && backup.includes('\nShowing Form3\n'), 'the page\'s own game is not kept as the backup');
    const fromDesktop = fs.readFileSync(desk, 'utf8');
    const taken = await saveToFile(page, dir);
    const deskOn = playedOnInSimulator(sim, dir, fromDesktop, clockOf(taken) - clockOf(fromDesktop));
    check(deskOn.text === taken, 'the desktop\'s save loaded on the page is not the desktop\'s game');
    console.log('saves: a save exported on the page loads on the desktop, and the desktop\'s on the page');

    // A file that is no save: one sentence, and the game plays on unchanged.
    const png = path.join(dir, 'not-a-save.png');
    fs.copyFileSync(path.join(path.dirname(new URL(import.meta.url).pathname), '../../assets/icon/orbovarn-32.png'),
                    png);
    await loadFromFile(page, png);
    await page.waitForFunction((s) => document.getElementById('orbovarn-note')?.textContent === s,
                               {timeout: 10000}, kFileNotASave).catch(() => {});
    check(await note(page) === kFileNotASave, `for a file that is no save the page says "${await note(page)}"`);
    check(await page.title() === 'Form4', 'a file that is no save changed the game');

    // A bad save in the storage: set aside, one sentence, a new game. (Put there from the test entry, which
    // keeps no save, so no game saves over it on the way.)
    const cut = 'orbovarn saved game\nformat 1\ncut off';
    await page.goto(`${server.url}?commands`, {waitUntil: 'load'});
    await page.evaluate((text) => {
      localStorage.removeItem('orbovarn-save.bak');
      localStorage.setItem('orbovarn-save', text);
    }, cut);
    await page.goto(server.url, {waitUntil: 'load'});
    await expectTitle(page, 'Form1');
    await page.waitForFunction(() => document.getElementById('orbovarn-note'), {timeout: 10000}).catch(() => {});
    check(await note(page) === kBadSaveNewGame, `for a bad save the page says "${await note(page)}"`);
    const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('orbovarn-save.bad-'))
      .map((k) => localStorage.getItem(k)));
    check(kept.length === 1 && kept[0] === cut, 'the bad save is not kept aside whole');
    check(!(await choiceShown(page)), 'a bad save is offered');

    // A full storage: one sentence however often the game tries, and it plays on.
    await page.evaluate(() => {
      // The settings stay (the card read): only the saves go, and the room they had.
      for (const key of Object.keys(localStorage)) if (key.startsWith('orbovarn-save')) localStorage.removeItem(key);
      let i = 0;
      for (let size = 1 << 20; size >= 1; size >>= 2) {
        const chunk = 'x'.repeat(size);
        for (;;) {
          try { localStorage.setItem(`filler-${i++}`, chunk); } catch { break; }
        }
      }
    });
    await page.reload({waitUntil: 'load'});
    await expectTitle(page, 'Form1');
    await click(485, 396);
    await expectTitle(page, 'Form2');
    await click(528, 152);
    await click(792, 336);
    await expectTitle(page, 'Form3');
    await page.keyboard.press('KeyP');
    await page.keyboard.press('KeyP');
    await page.keyboard.press('ArrowLeft');
    await pause(300);
    check(await note(page) === kCannotSave, `with a full storage the page says "${await note(page)}"`);
    check(logged.filter((l) => l.includes('the game cannot be saved')).length === 1,
          'a full storage was told more than once');
    await page.evaluate(() => {
      for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
    });

    // On a phone the choice is taken by a tap.
    await page.goto(`${server.url}?commands`, {waitUntil: 'load'});
    await page.evaluate((text) => localStorage.setItem('orbovarn-save', text), fromDesktop);
    const phone = await openPhone(browser, server.url, {keepSaves: true});
    try {
      await pause(300);
      check(await choiceShown(phone.page), 'no choice on the phone');
      await tap(phone.page, 512, 422);
      await phone.page.waitForFunction(() => document.title === 'Form4', {timeout: 10000}).catch(() => {});
      check(await phone.page.title() === 'Form4', `a tap on Continue shows ${await phone.page.title()}, not Form4`);
    } finally {
      await phone.page.close();
    }
    console.log('saves: a bad save, a file that is no save and a full storage each said in one sentence; ' +
                'a tap takes the choice on a phone');
    await page.evaluate(() => {
      for (const key of Object.keys(localStorage)) if (key.startsWith('orbovarn-save')) localStorage.removeItem(key);
    });
    check(errors.filter((e) => !e.startsWith('orbovarn:')).length === 0, `the page logged errors: ${errors.join(' | ')}`);
  } finally {
    await page.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}
