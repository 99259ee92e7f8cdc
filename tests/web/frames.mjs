// The page's frames against the desktop's software renderer, in the same states reached by the same simulator commands.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, expectTitle, open} from './harness.mjs';

// A channel further off than this is a differing pixel: the two engines draw
// the same glyphs with different smoothing, and decode JPEG a shade apart.
const kChannelTolerance = 40;

function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.subarray(0, 32).toString('latin1').match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error(`${file} is no binary PPM`);
  return {width: +header[1], height: +header[2], rgb: bytes.subarray(header[0].length)};
}

// Text boxes are widened by this much: slanted and emboldened glyphs reach past their advance.
const kTextMargin = 4;

// The shares of pixels that differ inside the texts' boxes and outside them,
// and where the first few outside ones are.
export function compare(page, desktop, textBoxes) {
  if (page.width !== desktop.width || page.height !== desktop.height) {
    throw new Error(`the page's frame is ${page.width}x${page.height}, the desktop's ${desktop.width}x${desktop.height}`);
  }
  const {width, height} = desktop;
  const text = new Uint8Array(width * height);
  for (const [x, y, w, h] of textBoxes) {
    for (let py = Math.max(0, y - kTextMargin); py < Math.min(height, y + h + kTextMargin); ++py) {
      text.fill(1, py * width + Math.max(0, x - kTextMargin), py * width + Math.min(width, x + w + kTextMargin));
    }
  }
  let inText = 0;
  let outside = 0;
  const examples = [];
  for (let p = 0; p < width * height; ++p) {
    const i = p * 4, j = p * 3;
    const off = Math.max(Math.abs(page.rgba[i] - desktop.rgb[j]), Math.abs(page.rgba[i + 1] - desktop.rgb[j + 1]),
                         Math.abs(page.rgba[i + 2] - desktop.rgb[j + 2]));
    if (off <= kChannelTolerance) continue;
    if (text[p]) {
      ++inText;
    } else {
      ++outside;
      if (examples.length < 3) examples.push(`${p % width},${Math.floor(p / width)}`);
    }
  }
  return {text: inText / (width * height), outside: outside / (width * height), examples};
}

// Plays `lines` (simulator commands, and "shot NAME" where a frame is
// compared) in the desktop tool and on the page's command entry. Returns the
// page's answers, each shot's shares of differing pixels and the pictures the
// page drew for it (Module.pictureBoxes).
export async function playBoth(browser, url, desktopTool, lines, shotsDir) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orbovarn-frames-'));
  try {
    const script = path.join(dir, 'script.txt');
    fs.writeFileSync(script, lines.join('\n') + '\n');
    execFileSync(desktopTool, [script, dir], {stdio: ['ignore', 'ignore', 'inherit']});

    const {page, errors} = await open(browser, url + '?commands', 1024, 744);
    await expectTitle(page, 'Form1');
    const answers = [];
    const shares = {};
    const pictures = {};
    for (const line of lines) {
      if (line.startsWith('shot ')) {
        const name = line.slice(5);
        // Pictures larger than their own size are drawn again once their sharper versions are decoded.
        await page.waitForFunction(() => Module.settled(), {polling: 20, timeout: 10000});
        const frame = await canvasPixels(page);
        const boxes = await page.evaluate(() => Module.textBoxes());
        pictures[name] = await page.evaluate(() => Module.pictureBoxes());
        shares[name] = compare(frame, readPpm(path.join(dir, `${name}.ppm`)), boxes);
        if (shotsDir) {
          await page.screenshot({path: path.join(shotsDir, `frame-${name}-page.png`)});
          fs.copyFileSync(path.join(dir, `${name}.ppm`), path.join(shotsDir, `frame-${name}-desktop.ppm`));
        }
      } else {
        const answer = await page.evaluate((l) => Module.command(l), line);
        if (answer === null) break;  // the game is over, as the simulator's run is
        answers.push(answer);
      }
    }
    await page.close();
    return {answers: answers.join(''), shares, pictures, errors};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}
