// The page's sound as a player meets it: no file fetched before the first frame and no context before the
// first click; then each place's piece, the effects of a short game (clicks, a refused purchase, the gate, a
// fight's blows thinned), the output heard in a fight, and silence
// when muted (by M or the page's switch) or hidden; the mute kept for the next visit.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {cardRead, expectTitle, withoutSaves} from './harness.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const here = path.dirname(fileURLToPath(import.meta.url));

// The catalogue's sounds, each with its length in frames at 48 kHz.
const sounds = fs.readFileSync(path.join(here, '../../assets/sounds/catalog.txt'), 'utf8').split('\n')
  .filter((l) => /^[a-z]/.test(l)).map((l) => l.split(/\s+/))
  .map((c) => ({name: c[0], answers: c[1], kind: c[2], frames: Number(c[5])}));

// Which sound a buffer is: the one of its length at the context's rate (every length differs).
const named = (started) => {
  const best = sounds.map((s) => ({s, off: Math.abs(s.frames * started.rate / 48000 - started.length)}))
    .sort((a, b) => a.off - b.off)[0];
  return best.off <= 2 ? best.s : {name: `unknown (${started.length} frames)`};
};

// A tab whose every audio context and every buffer started is noted, before the page's own script runs; the
// game starts past its card.
async function openListened(browser, url) {
  const page = await browser.newPage();
  await cardRead(page);
  await withoutSaves(page);  // the splash's button, not the choice a game saved by another tab brings
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.evaluateOnNewDocument(() => {
    window.heard = {contexts: [], started: []};
    const Made = window.AudioContext;
    window.AudioContext = class extends Made {
      constructor(options) {
        super(options);
        window.heard.contexts.push(performance.now());
      }
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function(...args) {
      window.heard.started.push({length: this.buffer.length, rate: this.buffer.sampleRate, loop: this.loop});
      return start.apply(this, args);
    };
  });
  await page.setViewport({width: 1024, height: 744});
  await page.goto(url, {waitUntil: 'load'});
  return {page, errors};
}

// The loudest RMS (dBFS) the graph gives out over `ms`, taken from both groups' gains: -200 for none.
async function loudest(page, ms) {
  return page.evaluate(async (span) => {
    if (!window.tap) {
      window.tap = Sound.context.createAnalyser();
      window.tap.fftSize = 2048;
      Sound.music.connect(window.tap);
      Sound.effects.connect(window.tap);
    }
    const samples = new Float32Array(2048);
    let most = -200;
    for (const until = performance.now() + span; performance.now() < until;) {
      await new Promise((r) => setTimeout(r, 40));
      if (Sound.context.state !== 'running') continue;
      window.tap.getFloatTimeDomainData(samples);
      let sum = 0;
      for (const v of samples) sum += v * v;
      most = Math.max(most, 10 * Math.log10(sum / samples.length + 1e-20));
    }
    return most;
  }, ms);
}
const state = (page) => page.evaluate(() => (Sound.context ? Sound.context.state : 'none'));
const switchPressed = (page) => page.evaluate(() => document.getElementById('mute').getAttribute('aria-pressed'));
const startedNames = async (page, from = 0) =>
  (await page.evaluate(() => window.heard.started)).slice(from).map((s) => ({...named(s), loop: s.loop}));

export async function checkSound(browser, url, check) {
  const {page, errors} = await openListened(browser, url);
  await expectTitle(page, 'Form1');
  await pause(1000);
  const before = await page.evaluate(() => {
    const first = performance.getEntriesByName('orbovarn-first-frame')[0].startTime;
    const files = performance.getEntriesByType('resource').filter((e) => e.name.includes('/sounds/'));
    return {contexts: window.heard.contexts.length, early: files.filter((e) => e.startTime < first).length,
            fetched: files.length};
  });
  check(before.contexts === 0, 'an audio context was made before the player did anything');
  check(before.early === 0, `${before.early} sound files were asked for before the first frame`);
  check(before.fetched > 0, 'no sound file was fetched once the first frame was up');

  // The first click starts the context, and the title's piece.
  await page.mouse.click(485, 396);  // the splash's button
  await expectTitle(page, 'Form2');
  await page.waitForFunction(() => Sound.context && Sound.context.state === 'running', {timeout: 5000})
    .catch(() => {});
  check(await state(page) === 'running', `after the first click the context is ${await state(page)}`);
  await pause(500);
  let played = await startedNames(page);
  check(played.some((s) => s.name === 'title' && s.loop), 'the title\'s piece does not play on the selection');
  await page.mouse.click(528, 152);  // a human
  await page.mouse.click(792, 336);  // "начать"
  await expectTitle(page, 'Form3');
  await pause(800);
  played = await startedNames(page);
  check(played.some((s) => s.name === 'hub' && s.loop), 'the hub\'s piece does not play on the hub');
  check(played.filter((s) => s.name === 'click').length >= 2, 'the buttons clicked on the way are not heard');
  // A purchase refused: the first merchant's wares, and one of 15000 gold the hero has not got.
  const beforeShop = (await page.evaluate(() => window.heard.started)).length;
  await page.mouse.click(89, 73);
  await page.mouse.click(216, 200);
  await pause(300);
  const shop = (await startedNames(page, beforeShop)).map((s) => s.name);
  check(shop.includes('refused'), `a refused purchase sounds as ${JSON.stringify(shop)}`);
  const hub = await loudest(page, 500);
  check(hub > -40, `the hub's music comes out at ${hub.toFixed(1)} dBFS`);

  // M and the page's switch: silence at once, and the context stopped; again: the music back.
  for (const [how, press] of [['M', () => page.keyboard.press('m')], ['the switch', () => page.click('#mute')]]) {
    await press();
    await pause(600);
    check(await state(page) === 'suspended', `muted by ${how}, the context is ${await state(page)}`);
    check(await switchPressed(page) === 'true', `muted by ${how}, the switch does not show it`);
    await press();
    await pause(400);
    check(await state(page) === 'running' && await loudest(page, 400) > -40, `unmuted by ${how}, nothing is heard`);
    check(await switchPressed(page) === 'false', `unmuted by ${how}, the switch still shows the sound off`);
  }

  // Into the warriors' arena: its piece, and the fight heard.
  const beforeFight = (await page.evaluate(() => window.heard.started)).length;
  for (let i = 0; i < 34; ++i) await page.keyboard.press('ArrowRight');
  await expectTitle(page, 'Form5');
  const fight = await loudest(page, 2500);
  check(fight > -40, `the fight comes out at ${fight.toFixed(1)} dBFS`);
  played = await startedNames(page, beforeFight);
  check(played.some((s) => s.name === 'arena' && s.loop), 'the arena\'s piece does not play in the arena');
  const effects = played.filter((s) => !s.loop).map((s) => s.name);
  check(effects[0] === 'gate', `the gate is not the first effect in the arena: ${JSON.stringify(effects)}`);
  // The fight's blows both ways, thinned: two warriors strike twice a tick each, every 100 ms.
  const blows = effects.filter((n) => n.startsWith('hit_')), hurts = effects.filter((n) => n.startsWith('hurt_'));
  check(blows.length >= 3 && blows.length <= 14, `${blows.length} of the hero's blows heard in the fight`);
  check(hurts.length >= 2 && hurts.length <= 10, `${hurts.length} of the warriors' blows heard in the fight`);
  check(new Set(blows).size > 1, 'the blows are heard in one take only');

  // Hidden behind another tab: silent, the context stopped; shown again: heard.
  const other = await browser.newPage();
  await other.bringToFront();
  await pause(1500);
  check(await state(page) === 'suspended', `hidden, the context is ${await state(page)}`);
  await page.bringToFront();
  await pause(600);
  await other.close();
  check(await state(page) === 'running', `shown again, the context is ${await state(page)}`);
  check(errors.length === 0, `the sound test logged errors: ${errors.join(' | ')}`);
  await page.close();

  // Turned off by the switch, the sound stays off at the next visit (the browser keeps the settings): the switch
  // shows it from the start, and the first click leaves the context stopped; M turns it on.
  const next = await openListened(browser, url);
  await expectTitle(next.page, 'Form1');
  await next.page.click('#mute');
  await pause(300);
  await next.page.reload({waitUntil: 'load'});
  await expectTitle(next.page, 'Form1');
  await pause(500);
  check(await switchPressed(next.page) === 'true', 'at the next visit the switch does not show the sound off');
  await next.page.mouse.click(485, 396);
  await expectTitle(next.page, 'Form2');
  await pause(500);
  check(await state(next.page) === 'suspended', `muted from before, the first click leaves the context ${await state(next.page)}`);
  await next.page.keyboard.press('m');
  await pause(500);
  check(await state(next.page) === 'running' && await switchPressed(next.page) === 'false',
        'M does not turn the sound on again at the next visit');
  check(next.errors.length === 0, `the next visit logged errors: ${next.errors.join(' | ')}`);
  await next.page.close();
  console.log(`sound: nothing before the first frame and click; the title's, the hub's and the arena's pieces; ` +
              `clicks, a refused purchase, the gate and the fight (${blows.length} blows, ${hurts.length} hurts); ` +
              `the hub at ${hub.toFixed(1)} dBFS, the fight at ${fight.toFixed(1)}; silent when muted or hidden; ` +
              'the switch kept for the next visit');
}
