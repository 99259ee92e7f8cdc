// The game's sound files decoded by the browser's own Web Audio, as the page will: every file decodes to the catalogue's length, the page's and the desktop's in step.
//
//   node tests/web/sounds.mjs [SOURCE_TREE]
//
// Each music piece's WebM Opus file (the page's) and its Ogg Vorbis file (the desktop's) must decode
// to exactly the catalogue's frames and agree sample for sample (the WebM's codec delay honoured),
// and the join from loop_end back to loop_start must be no sharper than the music around it; each
// effect's FLAC must decode to its frames, starting and ending at silence. Exits 1 with a line for
// each fault.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

let launch;
try {
  ({launch} = await import('./harness.mjs'));
} catch (e) {
  console.log(`skipped: tests/web's packages are not installed (npm ci in tests/web): ${e.message}`);
  process.exit(77);
}

const root = process.argv[2] || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const sounds = path.join(root, 'assets/sounds');
const rows = fs.readFileSync(path.join(sounds, 'catalog.txt'), 'utf8').split('\n')
    .filter((l) => l.trim() && !l.startsWith('#')).map((l) => {
      const [name, answers, kind, desktop, page, frames, start, end] = l.trim().split(/\s+/);
      return {name, answers, kind, desktop, page, frames: Number(frames), loop: kind === 'music' ? [Number(start), Number(end)] : null};
    });

const {browser, close} = await launch();
const faults = [];
try {
  const page = await browser.newPage();
  await page.goto('data:text/html,<title>sounds</title>');
  await page.exposeFunction('soundFile', (name) => fs.readFileSync(path.join(sounds, name)).toString('base64'));
  for (const row of rows) {
    const found = await page.evaluate(async (row) => {
      const context = new OfflineAudioContext({numberOfChannels: 2, length: 1, sampleRate: 48000});
      const decode = async (name) => {
        const bytes = Uint8Array.from(atob(await window.soundFile(name)), (c) => c.charCodeAt(0));
        try {
          const buffer = await context.decodeAudioData(bytes.buffer);
          return Array.from({length: buffer.numberOfChannels}, (_, c) => buffer.getChannelData(c));
        } catch (e) {
          return String(e);
        }
      };
      const faults = [];
      const decodes = [[row.page, await decode(row.page)]];
      if (row.desktop !== row.page) decodes.push([row.desktop, await decode(row.desktop)]);
      for (const [name, channels] of decodes) {
        if (typeof channels === 'string') {
          faults.push(`${name}: the browser does not decode it (${channels})`);
          continue;
        }
        if (channels.some((c) => c.length !== row.frames)) {
          faults.push(`${name}: decodes to ${channels[0].length} frames, the catalogue says ${row.frames}`);
          continue;
        }
        for (const c of channels) {
          if (row.loop) {
            const [start, end] = row.loop;
            let own = 0;
            for (let i = end - 480; i < end - 1; i++) own = Math.max(own, Math.abs(c[i + 1] - c[i]));
            for (let i = start; i < start + 480; i++) own = Math.max(own, Math.abs(c[i + 1] - c[i]));
            const jump = Math.abs(c[end - 1] - c[start]);
            if (jump > own) faults.push(`${name}: its loop's join steps by ${jump.toFixed(4)}, the music by at most ${own.toFixed(4)}`);
          } else if (c[0] !== 0 || c[c.length - 1] !== 0) {
            faults.push(`${name}: starts at ${c[0]} and ends at ${c[c.length - 1]}, not at silence`);
          }
        }
      }
      if (decodes.length === 2 && faults.length === 0) {
        // In step: the two match best unshifted (the codecs' noise keeps them some 10 dB apart).
        const agreement = (lag) => {
          let signal = 0, noise = 0;
          for (let c = 0; c < 2; c++) {
            const a = decodes[0][1][c], b = decodes[1][1][c];
            for (let i = Math.max(0, -lag); i < Math.min(a.length, a.length - lag); i++) {
              signal += a[i] * a[i];
              noise += (a[i] - b[i + lag]) ** 2;
            }
          }
          return 10 * Math.log10(signal / noise);
        };
        const [before, at, after] = [agreement(-1), agreement(0), agreement(1)];
        if (at < 6 || at <= Math.max(before, after)) {
          faults.push(`${row.page}: out of step with ${row.desktop} (${at.toFixed(1)} dB; a frame off ${before.toFixed(1)}, ${after.toFixed(1)} dB)`);
        }
      }
      return faults;
    }, row);
    faults.push(...found);
  }
} finally {
  await close();
}
for (const f of faults) console.log(f);
console.log(`${rows.length} sounds decoded by the browser: ${faults.length ? `${faults.length} faults` : 'all as the catalogue says'}`);
process.exit(faults.length ? 1 : 0);
