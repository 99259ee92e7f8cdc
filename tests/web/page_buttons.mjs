// The page's own controls beside the picture, on phones held either way and on desktops: the settings menu's
// button, the sound's switch, the record's link and the arrow pad each in a place of its own within the window,
// none over another, the sound's switch answering a tap; a screenshot of each.
import {expectTitle, launch, open} from './harness.mjs';
import {firstFrame, openPhone} from './phone.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

const kSizes = [
  {name: 'phone-portrait', width: 412, height: 915, phone: true},
  {name: 'phone-landscape', width: 915, height: 412, phone: true},
  {name: 'desktop', width: 1366, height: 768},
  {name: 'desktop-exact', width: 1024, height: 744},
];

// The boxes of what shows, in CSS pixels.
const boxes = (page) => page.evaluate(() => {
  const shown = {};
  for (const id of ['menu', 'mute', 'orbovarn-record', 'pad']) {
    const e = document.getElementById(id);
    if (!e || e.hidden || getComputedStyle(e).display === 'none') continue;
    const r = e.getBoundingClientRect();
    shown[id] = {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
  }
  return {shown, width: innerWidth, height: innerHeight};
});

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// In a browser of its own: the switch pressed is kept in that browser's storage.
export async function checkPageButtons(url, check, shotsDir) {
  const {browser, close} = await launch();
  try {
    await placeButtons(browser, url, check, shotsDir);
  } finally {
    await close();
  }
}

async function placeButtons(browser, url, check, shotsDir) {
  for (const size of kSizes) {
    const at = `${url}?record`;
    const {page, errors} = size.phone ? await openPhone(browser, at, size) : await open(browser, at, size.width, size.height);
    if (!size.phone) await firstFrame(page);
    await expectTitle(page, 'Form1');
    await pause(300);
    const {shown, width, height} = await boxes(page);
    for (const id of ['menu', 'mute', 'orbovarn-record', ...(size.phone ? ['pad'] : [])]) {
      check(shown[id] !== undefined, `${size.name}: #${id} does not show`);
    }
    const ids = Object.keys(shown);
    for (const id of ids) {
      const b = shown[id];
      check(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height,
            `${size.name}: #${id} lies outside the window: ${JSON.stringify(b)}`);
      for (const other of ids) {
        if (other > id) check(!overlap(b, shown[other]), `${size.name}: #${id} and #${other} overlap`);
      }
    }
    // The switch answers a finger on a phone and the mouse elsewhere.
    const pressed = () => page.evaluate(() => document.getElementById('mute').getAttribute('aria-pressed'));
    const was = await pressed();
    const m = shown.mute;
    const [x, y] = [(m.left + m.right) / 2, (m.top + m.bottom) / 2];
    if (size.phone) await page.touchscreen.tap(x, y); else await page.mouse.click(x, y);
    await pause(300);
    check(await pressed() !== was, `${size.name}: the sound's switch did not answer`);
    if (shotsDir) await page.screenshot({path: `${shotsDir}/buttons-${size.name}.png`});
    check(errors.length === 0, `${size.name}: ${errors.join(' | ')}`);
    await page.close();
  }
  console.log(`the page's buttons: the menu's, the sound's, the record's link and the pad apart at ${kSizes.length} sizes`);
}
