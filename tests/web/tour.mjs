// The desktop smoke test's tour played on the page with a real pointer and keyboard, each screen checked by its caption and colours.
import {canvasPixels, expectTitle} from './harness.mjs';

// Colours each screen's layout fixes at logical points where no sprite ever stands.
const colours = {
  splash: [[100, 120, 'ffff00'], [250, 40, '800080'], [3, 3, '000000']],
  selection: [[140, 20, 'f0f0f0'], [660, 190, 'f0f0f0']],
  hub: [[800, 124, '008000'], [250, 374, '008000'], [700, 544, '008000'], [1010, 5, 'f0f0f0']],
  characteristics: [[300, 700, 'f0f0f0']],
  credits: [[700, 420, 'f0f0f0']],
  help: [[440, 500, 'f0f0f0']],
  shops: [[222, 284, 'f0f0f0']],
  warriors: [[600, 700, '008080']],
  blocks: [[600, 700, '808080']],
  beast: [[300, 700, '008000']],
  scorpions: [[600, 700, 'ffffe1']],
  slimes: [[300, 720, '000080']],
  golem: [[100, 700, '808000']],
  demon: [[900, 700, '800000']],
};

// The device pixel in the middle of logical point (x, y) of the letterboxed 1024 x 744 picture.
export function toPixel(width, height, x, y) {
  const [num, den] = width * 744 <= height * 1024 ? [width, 1024] : [height, 744];
  const ox = Math.floor((width - Math.floor(1024 * num / den)) / 2);
  const oy = Math.floor((height - Math.floor(744 * num / den)) / 2);
  const mid = (v) => Math.floor((Math.floor(v * num / den) + Math.floor((v + 1) * num / den) - 1) / 2);
  return [ox + mid(x), oy + mid(y)];
}

export async function colourAt(page, x, y) {
  const {width, height, rgba} = await canvasPixels(page);
  const [px, py] = toPixel(width, height, x, y);
  const i = (py * width + px) * 4;
  return [rgba[i], rgba[i + 1], rgba[i + 2]].map((v) => v.toString(16).padStart(2, '0')).join('');
}

async function expectColours(page, screen) {
  for (const [x, y, want] of colours[screen] || []) {
    const deadline = Date.now() + 10000;
    let seen;
    while ((seen = await colourAt(page, x, y)) !== want) {
      if (Date.now() > deadline) throw new Error(`${screen}: logical point ${x},${y} shows ${seen}, not ${want}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
}

// From the splash shown at one CSS pixel per logical point to the hub, with the human hero.
export async function startPlaying(page) {
  await page.mouse.click(485, 396);            // "продолжить"
  await expectTitle(page, 'Form2');
  await page.mouse.click(528, 152);            // the human
  await page.mouse.click(792, 336);            // "начать"
  await expectTitle(page, 'Form3');
}

// Plays the tour on a page already showing the splash, at one CSS pixel per
// logical point; `shot(name)` is called on each screen reached.
export async function playTour(page, shot) {
  const css = await page.evaluate(() => [innerWidth, innerHeight]);
  const at = (x, y) => toPixel(css[0], css[1], x, y);
  const click = async (x, y) => {
    const [px, py] = at(x, y);
    await page.mouse.click(px, py);
  };
  const press = async (key, n) => {
    for (let i = 0; i < n; ++i) await page.keyboard.press(key);
    await new Promise((r) => setTimeout(r, 200));
  };
  const reach = async (title, screen) => {
    await expectTitle(page, title);
    if (screen) {
      await expectColours(page, screen);
      await shot(screen);
    }
  };

  await reach('Form1', 'splash');
  await click(485, 396);                       // Form1 Button1 "продолжить"
  await reach('Form2', 'selection');
  await click(792, 336);                       // Button1 "начать" is still disabled
  await new Promise((r) => setTimeout(r, 500));
  await expectTitle(page, 'Form2');
  await click(528, 152);                       // RadioButton1
  await click(792, 336);                       // Button1 "начать"
  await reach('Form3', 'hub');
  await click(60, 12);                         // the menu's three screens and back
  await reach('Form4', 'characteristics');
  await click(117, 172);
  await reach('Form3');
  await click(175, 12);
  await reach('Form12', 'credits');
  await click(792, 512);
  await reach('Form3');
  await click(246, 12);
  await reach('Form13', 'help');
  await click(516, 536);
  await reach('Form3');
  await click(89, 73);                         // the first merchant opens his shop
  await click(580, 384);                       // the tree offers the potion
  await page.mouse.move(...at(216, 88));       // rest on the first item for its hint
  await new Promise((r) => setTimeout(r, 1200));
  await expectColours(page, 'shops');
  await shot('shops');
  for (let i = 0; i < 3; ++i) await click(651, 530);  // three potions for the long walk
  await click(253, 292);                       // the shop's back button
  await click(644, 602);                       // the potion's back button
  await press('ArrowRight', 34); await reach('Form5', 'warriors');
  await press('ArrowRight', 44); await reach('Form7', 'blocks');
  await press('ArrowRight', 45); await press('ArrowUp', 10); await reach('Form8', 'beast');
  await press('ArrowUp', 10); await reach('Form7');
  await press('ArrowLeft', 37); await press('ArrowUp', 17); await reach('Form5');
  await press('ArrowLeft', 43); await press('ArrowUp', 1); await reach('Form3');
  await press('ArrowLeft', 43); await reach('Form6', 'scorpions');
  await press('ArrowRight', 51); await reach('Form9', 'slimes');
  await press('ArrowRight', 50); await reach('Form10', 'golem');
  await press('ArrowLeft', 6); await reach('Form9');
  await press('ArrowUp', 3); await press('ArrowLeft', 43); await reach('Form6');
  await press('ArrowLeft', 43); await reach('Form3');
  await press('ArrowRight', 20); await press('ArrowUp', 11); await reach('Form11', 'demon');
  // The demon is far too strong for a fresh hero: beaten, back to the hub.
  await reach('Form3', 'hub');
  await shot('defeated');
}
