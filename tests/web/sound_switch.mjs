// The sound's switch beside the picture answers a finger on a phone held either way and the mouse on a desktop,
// and says so (page_buttons.mjs keeps it clear of the other buttons); a screenshot at each size.
import {expectTitle, launch, open} from './harness.mjs';
import {firstFrame, openPhone} from './phone.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

const kSizes = [
  {name: 'phone-portrait', width: 412, height: 915, phone: true},
  {name: 'phone-landscape', width: 915, height: 412, phone: true},
  {name: 'desktop', width: 1366, height: 768},
];

// In a browser of its own: the switch pressed is kept in that browser's storage.
export async function checkSoundSwitch(url, check, shotsDir) {
  const {browser, close} = await launch();
  try {
    for (const size of kSizes) {
      const at = `${url}?record`;
      const {page, errors} = size.phone ? await openPhone(browser, at, size) : await open(browser, at, size.width, size.height);
      if (!size.phone) await firstFrame(page);
      await expectTitle(page, 'Form1');
      await page.waitForFunction(() => !document.getElementById('mute').hidden, {polling: 20, timeout: 10000});
      const pressed = () => page.evaluate(() => document.getElementById('mute').getAttribute('aria-pressed'));
      const was = await pressed();
      const [x, y] = await page.evaluate(() => {
        const r = document.getElementById('mute').getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
      });
      if (size.phone) await page.touchscreen.tap(x, y); else await page.mouse.click(x, y);
      await pause(300);
      check(await pressed() !== was, `${size.name}: the sound's switch did not answer`);
      if (shotsDir) await page.screenshot({path: `${shotsDir}/sound_switch_${size.name}.png`});
      check(errors.length === 0, `${size.name}: ${errors.join(' | ')}`);
      await page.close();
    }
  } finally {
    await close();
  }
  console.log(`the sound's switch: answers a tap or a click at ${kSizes.length} sizes`);
}
