// The page's own buttons beside the picture (the menu's, full screen, the sound's switch), the record's link and the arrow pad, on a
// phone held either way and on a desktop window: none covers another or the picture, and each is a finger's size.
import {expectTitle, open} from './harness.mjs';
import {openPhone} from './phone.mjs';

const kFinger = 36;  // CSS pixels: the least the page's buttons offer a fingertip

// Every part of the page that shows, with its box in CSS pixels, and the picture's box in the canvas.
const parts = (page) => page.evaluate(() => {
  const box = (r) => ({left: r.left, top: r.top, right: r.right, bottom: r.bottom});
  const shown = {};
  for (const id of ['menu', 'fullscreen', 'mute', 'orbovarn-record', 'pad']) {
    const e = document.getElementById(id);
    if (e && !e.hidden) shown[id] = box(e.getBoundingClientRect());
  }
  const c = canvas.getBoundingClientRect();
  const scale = Math.min(c.width / 1024, c.height / 744);
  const left = c.left + (c.width - 1024 * scale) / 2, top = c.top + (c.height - 744 * scale) / 2;
  return {shown, picture: {left, top, right: left + 1024 * scale, bottom: top + 744 * scale},
          view: {left: 0, top: 0, right: innerWidth, bottom: innerHeight}};
});
const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const within = (a, b) => a.left >= b.left && a.top >= b.top && a.right <= b.right && a.bottom <= b.bottom;

async function checkLayout(page, name, expected, check, shotsDir) {
  // The buttons show with the first frame.
  await page.waitForFunction(() => !document.getElementById('menu').hidden, {polling: 20, timeout: 10000});
  const {shown, picture, view} = await parts(page);
  const ids = Object.keys(shown);
  check(expected.every((id) => ids.includes(id)), `${name}: ${expected} expected, ${ids} shown`);
  for (const [i, a] of ids.entries()) {
    const r = shown[a];
    check(within(r, view), `${name}: ${a} leaves the window at ${JSON.stringify(r)}`);
    check(!overlap(r, picture), `${name}: ${a} covers the picture at ${JSON.stringify(r)}`);
    check(r.right - r.left >= kFinger - 0.5 && r.bottom - r.top >= kFinger - 0.5,
          `${name}: ${a} is only ${r.right - r.left} x ${r.bottom - r.top} CSS px`);
    for (const b of ids.slice(i + 1)) {
      check(!overlap(r, shown[b]), `${name}: ${a} ${JSON.stringify(r)} and ${b} ${JSON.stringify(shown[b])} overlap`);
    }
  }
  if (shotsDir) await page.screenshot({path: `${shotsDir}/page_buttons_${name}.png`});
}

export async function checkPageButtons(browser, url, check, shotsDir) {
  const phones = [
    ['phone_landscape', {width: 915, height: 412}],
    ['phone_portrait', {width: 412, height: 915}],
  ];
  for (const [name, size] of phones) {
    const {page, errors} = await openPhone(browser, `${url}?record`, size);
    await checkLayout(page, name, ['menu', 'fullscreen', 'mute', 'orbovarn-record', 'pad'], check, shotsDir);
    check(errors.length === 0, `${name}: the page logged errors: ${errors.join(' | ')}`);
    await page.close();
  }
  // A desktop window wider than the picture: the menu's button, the sound's switch and the link in the bar, no pad, no full-screen
  // button (F11 and the menu do that there).
  const {page, errors} = await open(browser, `${url}?record`, 1280, 800);
  await expectTitle(page, 'Form1');
  await checkLayout(page, 'desktop', ['menu', 'mute', 'orbovarn-record'], check, shotsDir);
  const extra = await page.evaluate(() => ['fullscreen', 'pad'].filter((id) => !document.getElementById(id).hidden));
  check(extra.length === 0, `desktop: ${extra} shown without touch`);
  check(errors.length === 0, `desktop: the page logged errors: ${errors.join(' | ')}`);
  await page.close();
  console.log('the page\'s buttons: apart from each other, the link and the picture, a finger\'s size, either way ' +
              'round on a phone and on a desktop');
}
