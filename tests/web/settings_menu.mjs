// The settings menu on the page as a player meets it: the page's button outside the picture opens and closes
// it, so does Esc; while it is open no key reaches the game nor its record; W, A, S, D walk; a language chosen
// there turns the page's own texts too, is kept in localStorage and is the page's language at the next visit; on a
// phone, taps alone open and close it.
import {expectTitle, launch, open} from './harness.mjs';
import {openPhone, tap} from './phone.mjs';
import {colourAt} from './tour.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const kNavy = '000080';  // the menu's title bar, at logical point 300, 220

async function menuShows(page, shows, timeout = 5000) {
  for (const deadline = Date.now() + timeout; Date.now() < deadline; await pause(50)) {
    if ((await colourAt(page, 300, 220) === kNavy) === shows) return true;
  }
  return false;
}

// In a browser of its own: the language it chooses is kept in that browser's storage.
export async function checkSettingsMenu(url, check, shotsDir) {
  const {browser, close} = await launch();
  try {
    await playMenu(browser, url, check, shotsDir);
  } finally {
    await close();
  }
}

async function playMenu(browser, url, check, shotsDir) {
  const {page, errors} = await open(browser, `${url}?record`, 1024, 744);
  await expectTitle(page, 'Form1');
  await page.keyboard.press('Enter');
  await expectTitle(page, 'Form2');
  await page.mouse.click(528, 152);
  await page.keyboard.press('Enter');
  await expectTitle(page, 'Form3');

  const button = await page.$('#menu');
  check(await page.evaluate(() => !document.getElementById('menu').hidden), 'the menu button is hidden');
  const box = await button.boundingBox();
  check(box && box.width >= 36 && box.height >= 36, `the menu button is ${JSON.stringify(box)}, smaller than a finger`);
  await button.click();
  check(await menuShows(page, true), 'the menu button did not open the menu');
  if (shotsDir) await page.screenshot({path: `${shotsDir}/menu-page.png`});
  for (let i = 0; i < 34; ++i) await page.keyboard.press('d');
  await page.keyboard.press('ArrowRight');
  await pause(300);
  check(await page.title() === 'Form3', 'a key reached the hub while the menu was open');
  await button.click();
  check(await menuShows(page, false), 'the menu button did not close the menu');

  // The keys go on reaching the game after the button: W, A, S, D walk.
  for (let i = 0; i < 34; ++i) await page.keyboard.press('d');
  await expectTitle(page, 'Form5');
  const record = (await page.evaluate(() => Module.recordText())).split('\n');
  check(record.filter((l) => l === 'key 39').length === 34, 'not 34 steps right in the record');
  check(!record.some((l) => l === 'key 27' || l === 'key 68'), 'a key pressed in the menu, or D itself, was recorded');

  // Esc, the second row, the next language: the menu in English, the page's own texts with it, kept.
  await page.keyboard.press('Escape');
  check(await menuShows(page, true), 'Esc did not open the menu');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => document.documentElement.lang === 'en', {timeout: 5000}).catch(() => {});
  check(await page.evaluate(() => document.documentElement.lang) === 'en', 'the page did not turn to English');
  const label = await page.evaluate(() => document.getElementById('menu').getAttribute('aria-label'));
  check(label === 'The menu: settings, keys, quit (Esc)', `the menu button's label is "${label}"`);
  const kept = await page.evaluate(() => localStorage.getItem('orbovarn-settings'));
  check(/^language=en$/m.test(kept || ''), `the language was not kept: ${kept}`);
  if (shotsDir) await page.screenshot({path: `${shotsDir}/menu-page-en.png`});
  await page.keyboard.press('Escape');
  check(await menuShows(page, false), 'Esc did not close the menu');
  check(errors.length === 0, `the menu logged errors: ${errors.join(' | ')}`);

  // The next visit speaks the language chosen, whatever the browser asks for (leaving the game is agreed to).
  page.on('dialog', (d) => d.accept());
  await page.reload({waitUntil: 'load'});
  await expectTitle(page, 'Form1');
  check(await page.evaluate(() => document.documentElement.lang) === 'en', 'the next visit forgot the language');
  await page.close();

  // On a phone, by touch alone: the button's tap opens the menu, a tap on its first row goes back to the game.
  const phone = await openPhone(browser, url);
  await expectTitle(phone.page, 'Form1');
  const [bx, by] = await phone.page.evaluate(() => {
    const r = document.getElementById('menu').getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await phone.page.touchscreen.tap(bx, by);
  check(await menuShows(phone.page, true), 'a tap on the menu button did not open the menu');
  // Logical 512, 286 lies in the first row whether or not the browser offers full screen.
  await tap(phone.page, 512, 286);
  check(await menuShows(phone.page, false), 'a tap on "back to the game" did not close the menu');
  check(await phone.page.title() === 'Form1', 'a tap in the menu reached the splash');
  check(phone.errors.length === 0, `the phone's menu logged errors: ${phone.errors.join(' | ')}`);
  await phone.page.close();
  console.log('settings menu: the page\'s button and Esc open and close it, no key reaches the game meanwhile, ' +
              'W, A, S, D walk, the language chosen is kept; by touch on a phone too');
}
