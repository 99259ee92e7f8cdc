// The page in the browser's language: its own texts and the game's, English for an English browser and Russian
// for a Russian one (?lang= choosing either), and the card that teaches the game, once for a new player.
import path from 'node:path';
import {canvasPixels, launch, open} from './harness.mjs';
import {colourAt, toPixel} from './tour.mjs';

// The card's title bar is navy where the splash shows its purple panel.
const kCard = '000080', kSplash = '800080';

async function waitColour(page, x, y, want, what) {
  const deadline = Date.now() + 15000;
  let seen;
  while ((seen = await colourAt(page, x, y)) !== want) {
    if (Date.now() > deadline) throw new Error(`${what}: logical point ${x},${y} shows ${seen}, not ${want}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The face of the splash's button with its caption, as canvas pixels (nothing of the artwork around it, whose
// sharper version may come at any moment).
async function button(page) {
  const {width, height, rgba} = await canvasPixels(page);
  const [x0, y0] = toPixel(width, height, 451, 387), [x1, y1] = toPixel(width, height, 520, 406);
  const rows = [];
  for (let y = y0; y < y1; ++y) rows.push(rgba.subarray((y * width + x0) * 4, (y * width + x1) * 4).toString('hex'));
  return rows.join('');
}

const pageTexts = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  loading: document.getElementById('received').textContent,
  turn: document.getElementById('turn').textContent,
  pad: [...document.querySelectorAll('#pad [aria-label]')].map((b) => b.getAttribute('aria-label')),
  settings: localStorage.getItem('orbovarn-settings'),
}));

export async function checkLanguages(url, check, shotsDir) {
  const buttons = {};
  for (const [language, want] of [
    ['en-US', {lang: 'en', turn: 'Turn the phone sideways', pad: ['Up', 'Left', 'Right', 'Down'], fails: 'connection'}],
    ['ru', {lang: 'ru', turn: 'Поверните телефон', pad: ['Вверх', 'Влево', 'Вправо', 'Вниз'], fails: 'подключение'}],
  ]) {
    const {browser, close} = await launch({language});
    try {
      // A new player: the card over the splash, closed by a key, remembered.
      const {page, errors} = await open(browser, url, 1024, 744, 1, {firstStart: true});
      await page.waitForFunction(() => document.title === 'Form1');
      await waitColour(page, 300, 200, kCard, `${language}: the card at the first start`);
      const texts = await pageTexts(page);
      check(texts.lang === want.lang, `${language}: the page says it is in ${texts.lang}`);
      check(texts.turn.startsWith(want.turn), `${language}: the turn hint reads ${JSON.stringify(texts.turn)}`);
      check(JSON.stringify(texts.pad) === JSON.stringify(want.pad), `${language}: the pad is labelled ${texts.pad}`);
      check(texts.settings === null, `${language}: settings were kept before the card was read`);
      if (shotsDir) await page.screenshot({path: path.join(shotsDir, `card-${want.lang}.png`)});
      await page.keyboard.press('Space');
      await waitColour(page, 300, 200, kSplash, `${language}: the splash once the card is closed`);
      check(await page.title() === 'Form1', `${language}: the key that closed the card reached the game`);
      const kept = await page.evaluate(() => localStorage.getItem('orbovarn-settings'));
      check(/^guide-read=yes$/m.test(kept || ''), `${language}: the settings kept are ${JSON.stringify(kept)}`);
      buttons[want.lang] = await button(page);
      if (shotsDir) await page.screenshot({path: path.join(shotsDir, `title-${want.lang}.png`)});
      // Again: no card.
      await page.reload({waitUntil: 'load'});
      await page.waitForFunction(() => document.title === 'Form1');
      await new Promise((r) => setTimeout(r, 1000));
      await waitColour(page, 300, 200, kSplash, `${language}: the second start`);
      check(errors.length === 0, `${language}: the page logged errors: ${errors.join(' | ')}`);
      await page.close();

      // The page's failure in the browser's language (in a context of its own: no service worker has the module).
      const context = await browser.createBrowserContext();
      const failing = await context.newPage();
      await failing.setRequestInterception(true);
      failing.on('request', (r) => (r.url().endsWith('.wasm') ? r.abort() : r.continue()));
      await failing.goto(url);
      await failing.waitForFunction(() => !document.getElementById('failure').hidden, {timeout: 15000});
      const sentence = await failing.evaluate(() => document.getElementById('failure-text').textContent);
      check(sentence.includes(want.fails), `${language}: the failure reads ${JSON.stringify(sentence)}`);
      await context.close();
    } finally {
      await close();
    }
  }
  check(buttons.en !== buttons.ru, 'the title screen is the same in English and in Russian');

  // ?lang= chooses whatever the browser asks for.
  const {browser, close} = await launch({language: 'ru'});
  try {
    const {page} = await open(browser, `${url}?lang=en`, 1024, 744);
    await page.waitForFunction(() => document.title === 'Form1');
    await waitColour(page, 300, 200, kSplash, '?lang=en');
    check(await button(page) === buttons.en, 'a Russian browser asked for ?lang=en does not show the English title');
    check((await pageTexts(page)).lang === 'en', '?lang=en: the page is not in English');
    await page.close();
  } finally {
    await close();
  }
  console.log('languages: English and Russian browsers, their own texts and the game\'s; ?lang=; the card once');
}
