// A gamepad on the page through a scripted Gamepad API (navigator.getGamepads replaced before the page runs):
// its right stick takes the cursor to what a player looks at and A clicks there, from the splash through a
// purchase put in a slot by the menu bar, then its d-pad walks the hero into the warriors' arena, where Start
// opens the settings menu, the d-pad moves in it and B closes it; the page reads pads only while one is
// connected, and one plugged in again plays on.
import {canvasPixels, expectTitle, open} from './harness.mjs';
import {toPixel} from './tour.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const kDeadZone = 0.15, kCursorSpeed = 900;  // frontend/gamepad.h
const kA = 0, kB = 1, kStart = 9, kDown = 13, kRight = 15;  // the standard layout's buttons

// Where column 236 of the picture turns to the settings menu's navy, top down, in logical points: its title
// bar, then the marked row.
async function menuNavy(page) {
  const {width, height, rgba} = await canvasPixels(page);
  const starts = [];
  let before = false;
  for (let y = 0; y < 744; ++y) {
    const [px, py] = toPixel(width, height, 236, y);
    const i = (py * width + px) * 4;
    const navy = rgba[i] === 0 && rgba[i + 1] === 0 && rgba[i + 2] === 0x80;
    if (navy && !before) starts.push(y);
    before = navy;
  }
  return starts;
}

// Before any of the page's scripts: one pad of the standard layout, unplugged, which the test moves.
function scriptedPads() {
  const pad = {
    index: 0, id: 'orbovarn test pad', connected: false, mapping: 'standard', timestamp: 0,
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
    axes: [0, 0, 0, 0],
  };
  window.testPad = {
    pad,
    looks: 0,
    plug(on) {
      pad.connected = on;
      const e = new Event(on ? 'gamepadconnected' : 'gamepaddisconnected');
      e.gamepad = pad;
      window.dispatchEvent(e);
    },
    button(b, down) {
      pad.buttons[b] = {pressed: down, touched: down, value: down ? 1 : 0};
      pad.timestamp = performance.now();
    },
    axis(a, v) {
      pad.axes[a] = v;
      pad.timestamp = performance.now();
    },
  };
  navigator.getGamepads = () => {
    ++window.testPad.looks;
    return [pad.connected ? pad : null, null, null, null];
  };
}

export async function checkGamepad(browser, url, check, shotsDir) {
  const {page, errors} = await open(browser, `${url}?record`, 1024, 744);
  await page.evaluateOnNewDocument(scriptedPads);
  await page.reload({waitUntil: 'load'});
  await expectTitle(page, 'Form1');
  const looks = () => page.evaluate(() => window.testPad.looks);
  const idleBefore = await looks();
  await pause(1000);
  check(await looks() === idleBefore, `with no pad the page looked for one ${await looks() - idleBefore} times a second`);
  await page.evaluate(() => window.testPad.plug(true));

  const press = async (b) => {
    await page.evaluate((button) => window.testPad.button(button, true), b);
    await pause(80);
    await page.evaluate((button) => window.testPad.button(button, false), b);
    await pause(80);
  };
  // The right stick pushed toward logical point (x, y), harder the farther the cursor is, let go once there
  // (one CSS pixel a logical point here).
  const point = async (x, y, what) => {
    for (const deadline = Date.now() + 15000; Date.now() < deadline; await pause(25)) {
      const at = await page.evaluate(() => Module.padCursor());
      const dx = at ? x - at[0] : 1, dy = at ? y - at[1] : 0, d = Math.hypot(dx, dy);
      if (at && d < 1) {
        // Let go; a step taken meanwhile is made good on the next look.
        await page.evaluate(() => { window.testPad.axis(2, 0); window.testPad.axis(3, 0); });
        await pause(60);
        const still = await page.evaluate(() => Module.padCursor());
        if (still && still[0] === x && still[1] === y) return;
        continue;
      }
      const speed = Math.min(kCursorSpeed, Math.max(25, 6 * d));
      const push = kDeadZone + (1 - kDeadZone) * Math.sqrt(speed / kCursorSpeed) + 0.01;
      await page.evaluate((px, py) => { window.testPad.axis(2, px); window.testPad.axis(3, py); },
                          push * dx / d, push * dy / d);
    }
    throw new Error(`the cursor did not reach ${what} at ${x}, ${y}`);
  };

  try {
    await point(485, 396, '"продолжить"');
    await press(kA);
    await expectTitle(page, 'Form2');
    await point(528, 152, 'the human');
    await press(kA);
    await point(792, 336, '"начать"');
    await press(kA);
    await expectTitle(page, 'Form3');
    await point(89, 73, 'the first merchant');
    await press(kA);
    await point(440, 88, 'item 3');
    await pause(700);  // its hint shows under the cursor
    if (shotsDir) await page.screenshot({path: `${shotsDir}/page_pad_cursor.png`});
    await press(kA);
    await point(253, 292, 'the shop\'s back button');
    await press(kA);
    await point(60, 12, 'the characteristics in the menu bar');
    await press(kA);
    await expectTitle(page, 'Form4');
    await point(760, 152, 'slot 4');
    await press(kA);
    await pause(200);
    const slot = (await page.evaluate(() => Module.pictureBoxes())).some((b) => b.name === 'item_03');
    check(slot, 'item 3 is not in a slot');
    await point(117, 172, '"Назад"');
    await press(kA);
    await expectTitle(page, 'Form3');
    await page.evaluate((b) => window.testPad.button(b, true), kRight);
    await expectTitle(page, 'Form5', 15000);
    await page.evaluate((b) => window.testPad.button(b, false), kRight);

    // Start opens the settings menu on its first row, the d-pad moves the mark one row down, B closes it.
    await press(kStart);
    await pause(300);
    const opened = await menuNavy(page);
    check(opened.length === 2, `Start did not open the menu with its first row marked: navy from ${opened}`);
    await press(kDown);
    await pause(300);
    const moved = await menuNavy(page);
    check(moved.length === 2 && moved[0] === opened[0] && moved[1] === opened[1] + 40,
          `the d-pad moved the menu's mark from ${opened} to ${moved}, not one row down`);
    await press(kB);
    await pause(300);
    check((await menuNavy(page)).length === 0, 'B did not close the menu');
  } catch (e) {
    check(false, `a gamepad on the page: ${e.message}`);
  }
  const record = (await page.evaluate(() => Module.recordText())).split('\n');
  check(record.includes('click 440 64') && record.includes('click 760 152') && record.includes('menu N1'),
        'the pad\'s clicks are not in the record as the clicks they are');

  await page.evaluate(() => window.testPad.plug(false));
  await pause(200);
  const gone = await looks();
  await pause(1000);
  check(await looks() === gone, 'the page went on reading a pad unplugged');
  // Plugged in again, it plays on.
  const before = await page.evaluate(() => Module.padCursor());
  await page.evaluate(() => window.testPad.plug(true));
  await page.evaluate(() => window.testPad.axis(2, 1));
  await pause(300);
  await page.evaluate(() => window.testPad.axis(2, 0));
  await pause(100);
  const after = await page.evaluate(() => Module.padCursor());
  check(before && after && after[0] > before[0] + 50, `a pad plugged in again moved the cursor from ${before} to ${after}`);
  check(errors.length === 0, `the gamepad page logged errors: ${errors.join(' | ')}`);
  console.log('gamepad: the cursor and A from the splash to a purchase in a slot, the d-pad into the warriors\' ' +
              'arena, Start, the d-pad and B in the settings menu; pads read only while one is connected');
  await page.close();
}
