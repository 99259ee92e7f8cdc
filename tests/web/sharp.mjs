// The page on dense screens: a canvas in device pixels that follows the ratio, and pictures drawn from their sharper versions.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {expectTitle, open} from './harness.mjs';

const assets = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets');

// A drawn pixel within this much per channel of the version resized by the
// browser itself matches it; the shares allow for smoothing at the edges.
const kChannelTolerance = 24;
const kLeastMatching = 0.95;
const kLeastMatchingBorder = 0.9;
// The sharper versions have smooth shading and edges: many times the colours
// of the catalogue's own bitmaps, which hold sixteen or 256.
const kLeastColourGain = 4;
// Nearer than this to a bitmap's key colour counts as key-coloured.
const kKeyTolerance = 8;

const wait = (page) => page.waitForFunction(() => Module.settled(), {polling: 20, timeout: 10000});

// Runs one command line; the frame it drew is kept before any sharper
// version is decoded (redrawing waits for an animation frame).
async function run(page, line) {
  return page.evaluate(async (l) => {
    const answer = await Module.command(l);
    window.firstFrame = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return answer;
  }, line);
}

function files(name, scale) {
  const own = ['bmp', 'jpg'].map((e) => path.join(assets, 'pictures', `${name}.${e}`)).find((f) => fs.existsSync(f));
  return {
    own: fs.readFileSync(own).toString('base64'),
    sharp: fs.readFileSync(path.join(assets, `pictures@${scale}x`, `${name}.png`)).toString('base64'),
    bitmap: own.endsWith('.bmp'),
  };
}

// How the picture of `box` shows on the canvas against its sharper version
// resized in the browser and against the frame drawn before that version was
// decoded, and where the two frames differ outside every picture.
async function analyse(page, box) {
  return page.evaluate(async ({rect, own, sharp, bitmap}, boxes, tolerance, keyTolerance) => {
    const decode = (b64, premultiplyAlpha) => createImageBitmap(
      new Blob([Uint8Array.from(atob(b64), (ch) => ch.charCodeAt(0))]), {premultiplyAlpha, colorSpaceConversion: 'none'});
    const pixels = (image, w, h) => {
      const ctx = new OffscreenCanvas(w, h).getContext('2d');
      ctx.imageSmoothingQuality = 'high';
      ctx.drawImage(image, 0, 0, w, h);
      return ctx.getImageData(0, 0, w, h).data;
    };
    const [x0, y0, w, h] = rect;
    const reference = pixels(await decode(sharp, 'premultiply'), w, h);
    const ownImage = await decode(own, 'none');
    const ownPixels = pixels(ownImage, ownImage.width, ownImage.height);
    const k = (ownImage.height - 1) * ownImage.width * 4;
    const key = [ownPixels[k], ownPixels[k + 1], ownPixels[k + 2]];
    const isKey = (d, i) => [0, 1, 2].every((c) => Math.abs(d[i + c] - key[c]) <= keyTolerance);
    const ownColours = new Set();
    for (let i = 0; i < ownPixels.length; i += 4) {
      if (!bitmap || !isKey(ownPixels, i)) ownColours.add((ownPixels[i] << 16) | (ownPixels[i + 1] << 8) | ownPixels[i + 2]);
    }

    const drawn = canvas.getContext('2d').getImageData(x0, y0, w, h).data;
    const colours = new Set();
    let opaque = 0, matching = 0, border = 0, borderMatching = 0, keyColoured = 0, changed = 0;
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const i = (y * w + x) * 4;
        const frame = ((y0 + y) * canvas.width + x0 + x) * 4;
        if ([0, 1, 2].some((c) => drawn[i + c] !== firstFrame.data[frame + c])) ++changed;
        if (bitmap && isKey(drawn, i)) ++keyColoured;
        if (reference[i + 3] !== 255) continue;
        const match = [0, 1, 2].every((c) => Math.abs(drawn[i + c] - reference[i + c]) <= tolerance);
        ++opaque;
        matching += match;
        colours.add((drawn[i] << 16) | (drawn[i + 1] << 8) | drawn[i + 2]);
        if (x === 0 || y === 0 || x === w - 1 || y === h - 1) {
          ++border;
          borderMatching += match;
        }
      }
    }

    // Outside every picture the two frames are the same pixels.
    const now = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const inside = new Uint8Array(canvas.width * canvas.height);
    for (const {rect: [x, y, rw, rh]} of boxes) {
      for (let py = Math.max(0, y); py < Math.min(canvas.height, y + rh); ++py) {
        inside.fill(1, py * canvas.width + Math.max(0, x), py * canvas.width + Math.min(canvas.width, x + rw));
      }
    }
    let changedOutside = 0;
    for (let p = 0; p < inside.length; ++p) {
      if (!inside[p] && [0, 1, 2].some((c) => now[p * 4 + c] !== firstFrame.data[p * 4 + c])) ++changedOutside;
    }
    return {
      bitmap, ownSize: [ownImage.width, ownImage.height], matching: matching / opaque, border: border ? borderMatching / border : 1,
      colours: colours.size, ownColours: ownColours.size, keyColoured, changed, changedOutside,
    };
  }, {rect: box.rect, ...files(box.name, box.scale)}, await page.evaluate(() => Module.pictureBoxes()), kChannelTolerance,
  kKeyTolerance);
}

// The smallest of 1, 2 and 3 whose version of a picture `own` in size covers `drawn`.
const expectedScale = (own, drawn) => [1, 2, 3].find((s) => own[0] * s >= drawn[0] && own[1] * s >= drawn[1]) ?? 3;

// Checks the pictures `names` of the frame shown, just drawn by the last run().
async function checkPictures(page, check, label, names) {
  const boxes = await page.evaluate(() => Module.pictureBoxes());
  for (const name of names) {
    const box = boxes.find((b) => b.name === name);
    if (!box) {
      check(false, `${label}: ${name} is not shown`);
      continue;
    }
    const a = await analyse(page, box);
    const what = `${label}: ${name} at ${box.rect}`;
    console.log(`${what}: ${box.scale}x version, ${(a.matching * 100).toFixed(1)}% match it, ` +
                `${a.colours} colours against ${a.ownColours}`);
    check(box.scale === expectedScale(a.ownSize, box.rect.slice(2)), `${what} is drawn from the ${box.scale}x version`);
    check(a.matching >= kLeastMatching, `${what}: only ${(a.matching * 100).toFixed(1)}% match the sharper version`);
    check(a.border >= kLeastMatchingBorder, `${what}: its outermost pixels do not match the sharper version`);
    if (a.bitmap) {
      check(a.colours >= kLeastColourGain * a.ownColours, `${what}: ${a.colours} colours, the bitmap's own repeated`);
      check(a.keyColoured === 0, `${what}: ${a.keyColoured} pixels in its key colour`);
    }
    check(a.changed > 0, `${what}: the first frame already showed the sharper version, or never the picture`);
    check(a.changedOutside === 0, `${what}: ${a.changedOutside} pixels outside every picture changed`);
  }
}

// At each ratio, on the hub (keyed sprites, large and small) and in the shop
// (photos stretched past three times their size, drawn opaque).
const ratios = [
  {ratio: 2, canvas: [2048, 1488]},
  {ratio: 1.5, canvas: [1536, 1116]},
];

export async function checkSharpPictures(browser, url, check, shotsDir) {
  for (const {ratio, canvas: size} of ratios) {
    const {page, errors} = await open(browser, url + '?commands', 1024, 744, ratio);
    await expectTitle(page, 'Form1');
    const got = await page.evaluate(() => [canvas.width, canvas.height]);
    check(got.join() === size.join(), `at ratio ${ratio} the canvas is ${got} device pixels, not ${size}`);
    await run(page, 'click Button1');
    await run(page, 'click RadioButton1');
    await run(page, 'click Button1');
    await wait(page);
    await checkPictures(page, check, `hub at ratio ${ratio}`, ['potion_tree', 'hero_human', 'portal_fire']);
    if (shotsDir) await page.screenshot({path: path.join(shotsDir, `sharp-hub-${ratio}.png`)});
    await run(page, 'click 89 49');
    await wait(page);
    await checkPictures(page, check, `shop at ratio ${ratio}`, ['item_01']);
    await run(page, 'click 580 360');
    await wait(page);
    await checkPictures(page, check, `potion at ratio ${ratio}`, ['potion']);
    check(errors.length === 0, `the page at ratio ${ratio} logged errors: ${errors.join(' | ')}`);
    await page.close();
  }

  // The window moved to a denser monitor, where it is another size too (the
  // browser under test tells the page of a ratio change only with a resize).
  {
    const {page, errors} = await open(browser, url, 1024, 744, 1);
    await expectTitle(page, 'Form1');
    await page.setViewport({width: 1280, height: 1024, deviceScaleFactor: 1.5});
    try {
      await page.waitForFunction(() => canvas.width === 1920 && canvas.height === 1536, {timeout: 5000});
    } catch {
      check(false, `the canvas stays ${await page.evaluate(() => [canvas.width, canvas.height])} at ratio 1.5`);
    }
    await wait(page);
    const splash = (await page.evaluate(() => Module.pictureBoxes())).find((b) => b.name === 'splash');
    check(splash && splash.rect[2] > 1850, `after the ratio changed the splash is drawn at ${splash && splash.rect}`);
    check(errors.length === 0, `the page whose ratio changed logged errors: ${errors.join(' | ')}`);
    await page.close();
  }
  console.log('sharp pictures: device-pixel canvas following the ratio, each picture from its sharper version');
}
