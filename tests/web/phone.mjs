// A phone in the test's browser: a touch screen, and taps at the game's logical points and on the arrow pad.
import {addHooks, cardRead, withoutSaves} from './harness.mjs';
import {toPixel} from './tour.mjs';

// A landscape phone of 915 x 412 CSS pixels at 2.625 device pixels each, which takes touches only, with the
// tests' hooks.
export async function openPhone(browser, url, {width = 915, height = 412, keepSaves = false} = {}) {
  const page = await browser.newPage();
  await addHooks(page);
  await cardRead(page);
  if (!keepSaves) await withoutSaves(page);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport({width, height, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true});
  await page.goto(url, {waitUntil: 'load'});
  await firstFrame(page);
  return {page, errors};
}

export async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => document.getElementById('loading').hidden, {polling: 20, timeout});
}

// Where logical point (x, y) of the letterboxed picture lies on the page, in CSS pixels.
export async function cssPoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = canvas.getBoundingClientRect();
    return {left: r.left, top: r.top, width: canvas.width, height: canvas.height, ratio: canvas.width / r.width};
  });
  const [px, py] = toPixel(box.width, box.height, x, y);
  return [box.left + (px + 0.5) / box.ratio, box.top + (py + 0.5) / box.ratio];
}

export async function tap(page, x, y) {
  const [cx, cy] = await cssPoint(page, x, y);
  await page.touchscreen.tap(cx, cy);
}

// The middle of the pad's button for the arrow key `code`, in CSS pixels.
export async function padButton(page, code) {
  return page.evaluate((c) => {
    const r = document.querySelector(`#pad button[data-key="${c}"]`).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, code);
}

export async function tapPad(page, code) {
  await page.touchscreen.tap(...await padButton(page, code));
}

// A finger held on the pad's button for `ms` milliseconds.
export async function holdPad(page, code, ms) {
  const touch = await page.touchscreen.touchStart(...await padButton(page, code));
  await new Promise((r) => setTimeout(r, ms));
  await touch.end();
}

// The rectangle, in device pixels, of the first picture named `name` on the canvas.
export async function pictureRect(page, name) {
  const box = (await page.evaluate(() => Module.pictureBoxes())).find((b) => b.name === name);
  return box ? box.rect : null;
}
