// A phone with touches only, its taps where a finger lands: one 6 CSS pixels beside a radio button selects it,
// one on an item by its neighbour takes that item, each recorded where it landed inside what it reached; full
// screen is asked for by the page's own button beside the picture, within the tap, and the help lists the pad
// and the taps instead of keys.
import {expectTitle, open} from './harness.mjs';
import {cssPoint, openPhone, tap} from './phone.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// The `click X Y` lines of the record so far.
const clicks = async (page) => (await page.evaluate(() => Module.recordText())).split('\n')
  .filter((l) => l.startsWith('click ')).map((l) => l.split(' ').slice(1).map(Number));
const inside = ([x, y], [left, top, w, h]) => x >= left && y >= top && x < left + w && y < top + h;

// Replaces the Fullscreen API's request with one that notes whether the page was allowed to ask (the
// player's own input just came: the browser's transient activation).
const spyOnFullScreen = (page) => page.evaluate(() => {
  window.fullScreenAsked = [];
  document.documentElement.requestFullscreen = function() {
    window.fullScreenAsked.push(navigator.userActivation ? navigator.userActivation.isActive : 'unknown');
    return Promise.resolve();
  };
});

// Where a button of the page lies, in CSS pixels, and whether it shows outside the picture.
async function pageButton(page, id) {
  return page.evaluate((which) => {
    const b = document.getElementById(which);
    const r = b.getBoundingClientRect(), c = canvas.getBoundingClientRect();
    const scale = Math.min(c.width / 1024, c.height / 744);
    const left = c.left + (c.width - 1024 * scale) / 2, top = c.top + (c.height - 744 * scale) / 2;
    const apart = r.left >= left + 1024 * scale || r.right <= left || r.top >= top + 744 * scale || r.bottom <= top;
    return {shown: !b.hidden, apart, middle: [r.left + r.width / 2, r.top + r.height / 2], size: [r.width, r.height]};
  }, id);
}

export async function checkTouch(browser, url, check, shotsDir) {
  const {page, errors} = await openPhone(browser, `${url}?record`);
  await tap(page, 485, 396);  // "продолжить"
  await expectTitle(page, 'Form2');

  // The human's radio button, 17 logical points (about 9 CSS pixels) across: a finger 6 CSS pixels right of it.
  const [right] = await cssPoint(page, 520 + 17, 152);
  const [, middle] = await cssPoint(page, 528, 152);
  const [left] = await cssPoint(page, 520, 152);
  await page.touchscreen.tap(right + 6 - 0.5, middle);
  await pause(200);
  const radio = (await clicks(page)).at(-1);
  check(radio && inside(radio, [520, 144, 17, 17]),
        `a tap 6 CSS px right of a radio button ${(right - left).toFixed(1)} px wide was recorded at ${radio}`);
  await tap(page, 792, 336);  // "начать", enabled only once a class is chosen
  await expectTitle(page, 'Form3');

  // The first merchant's shop; item 1 (168 to 265) and item 2 (280 on): a tap on item 1 two points from its
  // edge takes item 1, and one in the gap between them nearer item 2 takes item 2.
  await tap(page, 89, 73);
  await pause(300);
  const top = 24 + 16 + 40;  // below the menu bar, the items' middle row
  await tap(page, 263, top);
  await pause(200);
  const onItem = (await clicks(page)).at(-1);
  check(onItem && inside(onItem, [168, 16, 97, 97]) && Math.abs(onItem[0] - 263) <= 1,
        `a tap on item 1 by its edge was recorded at ${onItem}, not where it landed on item 1`);
  await tap(page, 276, top);
  await pause(200);
  const inGap = (await clicks(page)).at(-1);
  check(inGap && inside(inGap, [280, 16, 97, 97]), `a tap between two items nearer the second was recorded at ${inGap}`);
  await tap(page, 253, 292);  // the shop's back button

  // The page's buttons beside the picture.
  const full = await pageButton(page, 'fullscreen');
  check(full.shown && full.apart, `the full-screen button shows ${full.shown} and lies outside the picture ${full.apart}`);
  check(full.size[0] >= 36 && full.size[1] >= 36, `the full-screen button is only ${full.size} CSS px`);
  await spyOnFullScreen(page);
  await page.touchscreen.tap(...full.middle);
  await pause(200);
  const asked = await page.evaluate(() => window.fullScreenAsked);
  check(asked.length === 1 && asked[0] === true, `a tap on the full-screen button asked for it ${JSON.stringify(asked)}`);

  if (shotsDir) await page.screenshot({path: `${shotsDir}/phone_hub.png`});

  // The help, by the menu bar, speaks of the pad and taps.
  await tap(page, 246, 12);
  await expectTitle(page, 'Form13');
  await pause(300);
  const texts = await page.evaluate(() => Module.shownTexts());
  check(texts.some((t) => /Стрелки рядом с картинкой/.test(t)) && !texts.some((t) => /F11/.test(t)),
        `the help on a phone lists ${JSON.stringify(texts.filter((t) => /—/.test(t)))}`);
  if (shotsDir) await page.screenshot({path: `${shotsDir}/phone_help.png`});
  check(errors.length === 0, `the phone logged errors: ${errors.join(' | ')}`);
  console.log('touch: a tap beside a radio button selects it, taps on items land on them, the page\'s ' +
              'full-screen button, the help by touch');
  await page.close();
}

// On a desktop browser Alt+Enter asks the page for full screen as the window's key does on the desktop.
export async function checkFullScreenKey(browser, url, check) {
  const {page, errors} = await open(browser, url, 1024, 744);
  await expectTitle(page, 'Form1');
  await spyOnFullScreen(page);
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await pause(300);
  const asked = await page.evaluate(() => window.fullScreenAsked);
  check(asked.length === 1 && asked[0] === true, `Alt+Enter asked the page for full screen ${JSON.stringify(asked)}`);
  check(errors.length === 0, `the page logged errors: ${errors.join(' | ')}`);
  console.log('full screen: Alt+Enter asks the browser for it');
  await page.close();
}
