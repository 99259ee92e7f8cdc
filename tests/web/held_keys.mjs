// Held keys on the page as a player meets them: a held arrow walks by the loop's rule whatever the
// browser repeats, and so does the arrow pad's button held; held P pauses once; a key held as the
// window loses the focus stops walking.
import {expectTitle, open} from './harness.mjs';
import {colourAt} from './tour.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const kDelayMs = 300, kEveryMs = 50;  // frontend/key_repeat.h
// The steps a direction held for `ms` takes.
const stepsFor = (ms) => (ms < kDelayMs ? 1 : 2 + Math.floor((ms - kDelayMs) / kEveryMs));
const keyLines = async (page, code) =>
  (await page.evaluate(() => Module.recordText())).split('\n').filter((l) => l === `key ${code}`).length;
const kBannerFace = '202020';  // the pause banner, just inside its left edge (388, 72)

export async function checkHeldKeys(browser, url, check) {
  const {page, errors} = await open(browser, `${url}?record`, 1024, 744);
  await expectTitle(page, 'Form1');
  await page.keyboard.press('Enter');
  await expectTitle(page, 'Form2');
  await page.mouse.click(528, 152);
  await page.keyboard.press('Enter');
  await expectTitle(page, 'Form3');

  // Each hold is timed from before its press to after its release; the page sees both a little
  // after they are sent, by as much as a busy machine delays them.
  const holds = [
    ['ArrowUp', 38, async () => {
      await page.keyboard.down('ArrowUp');
      for (let i = 0; i < 30; ++i) {  // the browser's own repeats, as a held key sends them
        await pause(33);
        await page.keyboard.down('ArrowUp');
      }
      await page.keyboard.up('ArrowUp');
    }],
    ['the pad\'s down arrow', 40, async () => {
      await page.evaluate(() => Module.keyDown(40));
      await pause(1000);
      await page.evaluate(() => Module.keyUp(40));
    }],
  ];
  for (const [what, code, hold] of holds) {
    const before = await keyLines(page, code);
    const started = Date.now();
    await hold();
    const held = Date.now() - started;
    await pause(300);
    const steps = (await keyLines(page, code)) - before;
    const least = stepsFor(held - 150), most = stepsFor(held + 100);
    console.log(`held keys: ${what} held ${held} ms took ${steps} steps (the rule: ${least} to ${most})`);
    check(steps >= least && steps <= most, `${what} held ${held} ms took ${steps} steps, not ${least} to ${most}`);
  }

  // The focus goes while an arrow is held: no key up ever comes, and the walk stops.
  await page.keyboard.down('ArrowLeft');
  await pause(600);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await pause(100);
  const atBlur = await keyLines(page, 37);
  await pause(600);
  check(atBlur >= 2 && (await keyLines(page, 37)) === atBlur,
        `an arrow held as the focus went walked on: ${atBlur} steps, then ${await keyLines(page, 37)}`);
  await page.keyboard.up('ArrowLeft');

  // P held with the browser's repeats for a second and a half: paused at every look.
  await page.keyboard.down('p');
  let flickered = 0;
  for (let i = 0; i < 15; ++i) {
    await pause(100);
    if ((await colourAt(page, 388, 72)) !== kBannerFace) ++flickered;
    await page.keyboard.down('p');
  }
  await page.keyboard.up('p');
  await pause(200);
  check(flickered === 0 && (await colourAt(page, 388, 72)) === kBannerFace,
        `held P: the banner was gone at ${flickered} of 15 looks`);
  await page.keyboard.press('p');
  await pause(300);
  check((await colourAt(page, 388, 72)) !== kBannerFace, 'P pressed again did not resume');
  check(errors.length === 0, `the held keys test logged errors: ${errors.join(' | ')}`);
  await page.close();
  console.log('held keys: arrows and the pad step by the loop\'s rule, held P pauses once, the focus lost stops a walk');
}
