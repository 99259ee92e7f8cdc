// The browser test of the site around the game: its files and how they are served, the loading screen and
// its failures, what the first frame waits for, Lighthouse's categories, a cold load on a phone network, a
// phone playing with touches only, the question before leaving a game, and playing again offline.
//   node site_test.mjs SITE_DIR
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import {addHooks, expectTitle, launch, open, serve} from './harness.mjs';
import {check, finish} from './verdict.mjs';
import {coldLoad, kFast4G, lighthouseScores, siteBytes} from './loading.mjs';
import {firstFrame, holdPad, openPhone, pictureRect, tap, tapPad} from './phone.mjs';
import {checkOfflineVersions} from './offline.mjs';
import {startPlaying} from './tour.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const [site] = process.argv.slice(2);
if (!site) {
  console.error('usage: node site_test.mjs SITE_DIR');
  process.exit(2);
}
const kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
// Byte budgets: before the first frame, and for the whole site, as brotli sends them.
const kMostBeforeFirstFrame = 1 << 20;
const kMostSite = 8 << 20;

// One GET of the served site with the given Accept-Encoding: status, headers and body as sent.
function get(url, encoding) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers: encoding ? {'Accept-Encoding': encoding} : {}}, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({status: res.statusCode, headers: res.headers, body: Buffer.concat(parts)}));
    }).on('error', reject);
  });
}

// Every file but the page and its service worker carries a hash of its content in its name, and each
// compressed copy holds the same bytes; the server sends the copy the browser takes, with the headers a
// static host needs.
async function checkFiles(url) {
  const files = [];
  const walk = (dir) => fs.readdirSync(dir, {withFileTypes: true}).forEach((e) => {
    const f = path.join(dir, e.name);
    if (e.isDirectory()) walk(f); else files.push(path.relative(site, f));
  });
  walk(site);
  const plain = files.filter((f) => !/\.(br|gz)$/.test(f));
  check(plain.length > 150, `the site has only ${plain.length} files`);
  let copies = 0;
  for (const f of plain) {
    const bytes = fs.readFileSync(path.join(site, f));
    if (f !== 'index.html' && f !== 'sw.js') {
      const hash = path.basename(f).match(/\.([0-9a-f]{12})\.[a-z0-9]+$/);
      check(hash, `${f} has no content hash in its name`);
    }
    for (const [suffix, unpack] of [['.br', zlib.brotliDecompressSync], ['.gz', zlib.gunzipSync]]) {
      if (!fs.existsSync(path.join(site, f + suffix))) continue;
      ++copies;
      check(unpack(fs.readFileSync(path.join(site, f + suffix))).equals(bytes), `${f}${suffix} holds other bytes`);
    }
  }
  const wasm = plain.find((f) => f.endsWith('.wasm'));
  for (const f of ['index.html', 'sw.js', wasm]) {
    check(fs.existsSync(path.join(site, f + '.br')) && fs.existsSync(path.join(site, f + '.gz')),
          `${f} has no compressed copies`);
  }
  for (const [encoding, expected] of [['br, gzip', 'br'], ['gzip', 'gzip'], ['', undefined]]) {
    const r = await get(url + wasm, encoding);
    check(r.status === 200 && r.headers['content-encoding'] === expected,
          `the module asked for with "${encoding}" came with encoding ${r.headers['content-encoding']}`);
    check(r.headers['content-type'] === 'application/wasm', `the module is sent as ${r.headers['content-type']}`);
    check(/immutable/.test(r.headers['cache-control']) && /max-age=31536000/.test(r.headers['cache-control']),
          `the module may be kept only "${r.headers['cache-control']}"`);
  }
  for (const f of ['', 'sw.js']) {
    const r = await get(url + f, 'br');
    check(r.headers['cache-control'] === 'no-cache', `/${f} may be kept "${r.headers['cache-control']}"`);
  }
  check((await get(url + 'missing.js', 'br')).status === 404, 'a missing file is not answered 404');
  console.log(`files: ${plain.length}, each with its hash; ${copies} compressed copies; served with their headers`);
}

// The page's own words before the game shows: title, description, colour, icons, the app's manifest.
async function checkHead(browser, url) {
  const page = await browser.newPage();
  await page.setJavaScriptEnabled(false);  // the page as sent, and what it says with no script
  await page.goto(url);
  const head = await page.evaluate(() => ({
    description: document.querySelector('meta[name=description]')?.content,
    theme: document.querySelector('meta[name=theme-color]')?.content,
    icons: [...document.querySelectorAll('link[rel~=icon]')].map((l) => l.href),
    manifest: document.querySelector('link[rel=manifest]')?.href,
    lang: document.documentElement.lang,
    text: document.body.innerText,
    loading: getComputedStyle(document.getElementById('loading')).display,
  }));
  check(head.description && head.description.length > 50, 'no description');
  check(head.theme === '#000000', `theme colour ${head.theme}`);
  check(head.lang === 'ru', `the page's language is ${head.lang}`);
  check(head.icons.length >= 2, 'no icon');
  check(head.text.includes('JavaScript') && head.loading === 'none',
        `with scripts off the page says ${JSON.stringify(head.text)} and shows its loading screen`);
  const manifest = JSON.parse((await get(head.manifest, '')).body);
  check(manifest.display === 'fullscreen' && manifest.orientation === 'landscape' && manifest.name === 'orbovarn',
        `the manifest is ${JSON.stringify(manifest)}`);
  check(manifest.icons.some((i) => parseInt(i.sizes, 10) >= 144 && i.type === 'image/png'), 'no icon of 144 px or more');
  for (const icon of [...head.icons, ...manifest.icons.map((i) => new URL(i.src, head.manifest).href)]) {
    check((await get(icon, '')).status === 200, `icon ${icon} is missing`);
  }
  await page.close();
  console.log('head: description, theme colour, icons, manifest; with scripts off one sentence');
}

// Where loading fails, one sentence says so and the loading screen goes.
async function checkFailures(browser, url) {
  const cases = [
    ['the module cannot be fetched', async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().endsWith('.wasm') ? r.abort() : r.continue()));
    }, 'подключение'],
    ['a font cannot be fetched', async (page) => {
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().endsWith('.woff2') ? r.respond({status: 404}) : r.continue()));
    }, 'подключение'],
    ['the browser has no WebAssembly', async (page) => {
      await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    }, 'WebAssembly'],
  ];
  for (const [what, prepare, word] of cases) {
    const page = await browser.newPage();
    await prepare(page);
    await page.goto(url);
    try {
      await page.waitForFunction(() => !document.getElementById('failure').hidden, {timeout: 15000});
      const shown = await page.evaluate(() => ({
        text: document.getElementById('failure-text').textContent,
        loading: !document.getElementById('loading').hidden,
      }));
      check(shown.text.includes(word) && !shown.loading, `${what}: the page says ${JSON.stringify(shown.text)}`);
    } catch {
      check(false, `${what}: no sentence says so`);
    }
    await page.close();
  }
  console.log('failures: the module, a font, no WebAssembly, each in one sentence');
}

// A file the loader asked for early whose request fails (a dropped connection) is asked for again: the game
// starts, and nothing is reported as an error.
async function checkEarlyRetry(browser, url) {
  // A fresh context: no service worker or cache of earlier checks answers for the server.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setRequestInterception(true);
  const dropped = new Set();
  page.on('request', (r) => {
    const file = new URL(r.url()).pathname;
    if (/\.(woff2|jpg)$/.test(file) && !dropped.has(file)) {
      dropped.add(file);
      r.abort('connectionreset');
    } else {
      r.continue();
    }
  });
  await page.goto(url);
  try {
    await firstFrame(page, 15000);
  } catch {
    check(false, 'with its early files dropped once the page does not start');
  }
  check(await page.evaluate(() => document.getElementById('failure').hidden),
        'with its early files dropped once the page says it cannot load');
  check(dropped.size >= 2, `the early font and picture were not asked for (${[...dropped]})`);
  check(errors.filter((e) => !/Failed to load resource/.test(e)).length === 0,
        `with its early files dropped once the page logged errors: ${errors.join(' | ')}`);
  await context.close();
  console.log('early files dropped once: asked for again, the game starts');
}

// Pictures are decoded by a worker of the page; where none can run (a host's policy forbids a worker made
// from a blob: here it fails as it starts), the page's own thread decodes them and every picture still shows.
async function checkNoWorker(browser, url) {
  const page = await browser.newPage();
  await addHooks(page);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.evaluateOnNewDocument(() => {
    const Real = window.Worker;
    window.Worker = class extends Real {
      constructor() { super(URL.createObjectURL(new Blob(['throw new Error("no workers here")']))); }
    };
  });
  await page.setViewport({width: 1024, height: 744, deviceScaleFactor: 2});
  await page.goto(url);
  try {
    await firstFrame(page);
    await page.waitForFunction(() => Module.settled() && Pictures.list.every((p) => p.bitmap) &&
                                     Pictures.sharp.size > 0 && [...Pictures.sharp.values()].every((v) => v.bitmap),
                               {polling: 100, timeout: 20000});
  } catch {
    check(false, 'with no worker the pictures and their sharper versions are not all decoded');
  }
  check(errors.length === 0, `with no worker the page logged errors: ${errors.join(' | ')}`);
  await page.close();
  console.log('no worker: the page decodes every picture and sharper version on its own thread');
}

// A cold load: the loading screen paints at once; the first frame waits for nothing but the loader's own
// list (the module, the fonts, the splash's picture, the card's font for a new player, the catalogue of the
// browser's language) and takes no more bytes than the budget.
async function checkColdLoads(browser, url) {
  const data = JSON.parse(fs.readFileSync(path.join(site, 'index.html'), 'utf8').match(/var SITE = (\{.*\});/)[1]);
  const listed = new Set(data.first.concat(data.guide).map((f) => '/' + f[0]).concat(['/' + data.catalogues.ru]));
  const local = await coldLoad(browser, url);
  // The browser fetches the page's icon by itself.
  const extra = local.files.filter((f) => f.url !== '/' && !f.url.endsWith('.js') && !f.url.startsWith('/icons/') &&
                                          !listed.has(f.url));
  check(extra.length === 0, `before the first frame the page also fetched ${extra.map((f) => f.url)}`);
  check(local.compressed <= kMostBeforeFirstFrame, `${local.compressed} bytes before the first frame`);
  check(local.paint !== null && local.paint < local.frame, 'the loading screen did not paint before the first frame');
  check(local.errors.length === 0, `the cold load logged errors: ${local.errors.join(' | ')}`);
  const phone = await coldLoad(browser, url, {network: kFast4G});
  const sizes = siteBytes(site);
  check(sizes.brotli <= kMostSite, `the whole site is ${sizes.brotli} bytes with brotli`);
  console.log(`cold load: first frame ${local.frame.toFixed(0)} ms on this machine, ${phone.frame.toFixed(0)} ms on ` +
              `"Fast 4G" (goals 1000 and 2500, shown by tools/bench-web.sh); ${local.compressed} bytes before it ` +
              `(${local.decoded} decoded); the site ${sizes.brotli} bytes with brotli`);
}

// Accessibility, best practices and SEO do not hang on the machine's speed: they are held to their goals.
// Performance does (a loaded two-core machine halves it), so it is printed only.
async function checkLighthouse(browser, url) {
  for (const preset of ['desktop', 'mobile']) {
    const {scores, short, error} = await lighthouseScores(browser, url, preset);
    check(!error, `Lighthouse ${preset}: ${error}`);
    check(scores.accessibility >= 95, `Lighthouse ${preset}: accessibility ${scores.accessibility}`);
    check(scores['best-practices'] === 100, `Lighthouse ${preset}: best practices ${scores['best-practices']}`);
    check(scores.seo === 100, `Lighthouse ${preset}: SEO ${scores.seo}`);
    console.log(`Lighthouse ${preset}: ${JSON.stringify(scores)}${short.length ? '; short: ' + short.join(', ') : ''}`);
  }
}

// The hero as the canvas shows him once nothing is left to decode or draw: the title names a
// screen at once, while a picture decoded since may still have its frame drawn again.
async function shownHero(page) {
  await page.waitForFunction(() => Module.settled() && Module.pictureBoxes().some((b) => b.name === 'hero_human'),
                             {polling: 20, timeout: 10000});
  return pictureRect(page, 'hero_human');
}

// A phone, with touches only: the splash, the selection, the hub, the right portal, the warriors' arena won,
// a held arrow walking back through the green portal; then the question before reloading, and the page again
// with the server gone.
async function checkPhone(browser, server) {
  const {page, errors} = await openPhone(browser, server.url);
  const layout = await page.evaluate(() => {
    const pad = document.getElementById('pad').getBoundingClientRect();
    const c = canvas.getBoundingClientRect();
    const scale = Math.min(c.width / 1024, c.height / 744);
    const left = c.left + (c.width - 1024 * scale) / 2;
    return {pad: [pad.left, pad.top, pad.width], picture: [left, left + 1024 * scale, 744 * scale],
            hidden: document.getElementById('pad').hidden, height: innerHeight};
  });
  check(!layout.hidden, 'no arrow pad on a touch screen');
  check(layout.pad[0] >= layout.picture[1], `the pad (${layout.pad}) lies over the picture (${layout.picture})`);
  check(Math.abs(layout.picture[2] - layout.height) <= 1, `in landscape the picture is ${layout.picture[2]} of ${layout.height} high`);

  await tap(page, 485, 396);  // "продолжить"
  await expectTitle(page, 'Form2');
  await tap(page, 528, 152);  // the human
  await tap(page, 792, 336);  // "начать"
  await expectTitle(page, 'Form3');
  // What the pad's buttons hold down and let go.
  const presses = [], releases = [];
  await page.exposeFunction('pressed', (code) => presses.push(code));
  await page.exposeFunction('released', (code) => releases.push(code));
  await page.evaluate(() => {
    const down = Module.keyDown, up = Module.keyUp;
    Module.keyDown = (code) => { window.pressed(code); down(code); };
    Module.keyUp = (code) => { window.released(code); up(code); };
  });
  let taps = 0;
  while ((await page.title()) !== 'Form5' && taps < 60) {
    await tapPad(page, kRight);
    ++taps;
    await sleep(30);
  }
  check((await page.title()) === 'Form5', `${taps} taps on the right arrow did not reach the warriors' arena`);
  check(presses.length === taps && presses.every((c) => c === kRight), `${taps} taps pressed ${presses}`);
  check(releases.join() === presses.join(), `${taps} taps let go of ${releases}`);
  try {
    await page.waitForFunction(() => Module.pictureBoxes().filter((b) => b.name === 'warrior_fallen').length === 3,
                               {polling: 100, timeout: 20000});
  } catch {
    check(false, 'the warriors did not all fall');
  }
  check((await page.title()) === 'Form5', 'the hero left the arena before the warriors fell');
  // Held, the button holds its key down once; the game's loop repeats it (held_keys.mjs counts the steps).
  presses.length = releases.length = 0;
  await holdPad(page, kLeft, 1200);
  check(presses.join() === `${kLeft}` && releases.join() === `${kLeft}`,
        `a held left arrow pressed ${presses} and let go of ${releases}`);
  await expectTitle(page, 'Form3');
  console.log(`phone: splash, selection, hub, ${taps} taps to the warriors, the arena won, ` +
              'a held arrow walking back to the hub');

  // Reloading asks first; staying keeps the game going.
  const asked = [];
  page.on('dialog', async (d) => {
    asked.push(d.type());
    if (asked.length === 1) await d.dismiss(); else await d.accept();
  });
  const before = await shownHero(page);
  await page.evaluate(() => { location.reload(); });
  await sleep(1000);
  check(asked[0] === 'beforeunload', `reloading mid-game asked ${JSON.stringify(asked)}`);
  check((await page.title()) === 'Form3', 'after staying the hub is gone');
  await tapPad(page, kUp);
  await sleep(300);
  const after = await shownHero(page);
  check(before && after && after[1] < before[1], `after staying the hero does not walk (${before} then ${after})`);

  // Offline: once the service worker keeps every file the game needs and every file of the site the
  // page fetched so far (sharper versions included), the server goes and the page reloads.
  await page.evaluate(async (core) => {
    await navigator.serviceWorker.ready;
    const hashed = (url) => url.origin === location.origin && /\.[0-9a-f]{12}\.[a-z0-9]+$/.test(url.pathname);
    const wanted = [...core.map((name) => new URL(name, location.href)),
                    ...performance.getEntriesByType('resource').map((e) => new URL(e.name)).filter(hashed),
                    ...Module.keptFiles().map((name) => new URL(name))];
    for (let i = 0; i < 100; ++i) {
      const keys = await caches.keys();
      if (keys.length) {
        const cache = await caches.open(keys[0]);
        if ((await Promise.all(wanted.map((url) => cache.match(url.href)))).every((kept) => kept)) return;
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  }, JSON.parse(fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/var CORE = (\[[^\]]*\]);/)[1]));
  server.close();
  await sleep(300);
  await page.reload({waitUntil: 'load'});
  check(asked.length === 2, 'the second reload was not asked about');
  try {
    await firstFrame(page, 20000);
    await tap(page, 485, 396);
    await expectTitle(page, 'Form2');
    await tap(page, 528, 152);
    await tap(page, 792, 336);
    await expectTitle(page, 'Form3');
    await tapPad(page, kRight);
    // The sounds were kept too: the hub's piece plays (its file fetched and decoded from the kept copy).
    const heard = await page.waitForFunction(() => Sound.context && Sound.pieces.length > 0, {timeout: 5000})
      .then(() => true, () => false);
    check(heard, 'offline the hub\'s music does not play');
    console.log('offline: the page loads and plays with the server gone, its music too');
  } catch (e) {
    check(false, `offline the page does not play: ${e.message}`);
  }
  check(errors.filter((e) => !/ERR_CONNECTION_REFUSED|Failed to load resource/.test(e)).length === 0,
        `the phone logged errors: ${errors.join(' | ')}`);
  await page.close();
}

// In portrait the phone is asked to turn, and the pad sits below the picture.
async function checkPortrait(browser, url) {
  const {page} = await openPhone(browser, url, {width: 412, height: 915});
  const shown = await page.evaluate(() => ({
    turn: !document.getElementById('turn').hidden && document.getElementById('turn').textContent,
    pad: document.getElementById('pad').getBoundingClientRect().top,
    bottom: canvas.getBoundingClientRect().top + (innerHeight + Math.min(innerHeight, innerWidth * 744 / 1024)) / 2,
  }));
  check(shown.turn && /Поверните/.test(shown.turn), 'no hint to turn the phone in portrait');
  check(shown.pad >= shown.bottom - 1, `in portrait the pad (top ${shown.pad}) covers the picture (to ${shown.bottom})`);
  await page.close();
  console.log('portrait: a hint to turn the phone, the pad below the picture');
}

// On a desktop page the pad's press and the arrow key walk the hero the same.
async function checkPadIsKey(browser, url) {
  const {page} = await open(browser, url, 1024, 744);
  await firstFrame(page);
  await startPlaying(page);
  const walked = async (press) => {
    const before = await shownHero(page);
    await press();
    await sleep(300);
    const after = await shownHero(page);
    return [after[0] - before[0], after[1] - before[1]];
  };
  const byKey = await walked(async () => { await page.keyboard.press('ArrowDown'); await page.keyboard.press('ArrowDown'); });
  const byPad = await walked(() => page.evaluate(() => { Module.pressKey(40); Module.pressKey(40); }));
  check(byKey[1] > 0 && byKey.join() === byPad.join(), `two down keys walk ${byKey}, two pad presses ${byPad}`);
  await page.close();
  console.log(`pad press as key: both walk the hero ${byKey} device pixels`);
}

const server = await serve(site);
const {browser, close} = await launch();
try {
  await checkFiles(server.url);
  await checkHead(browser, server.url);
  await checkFailures(browser, server.url);
  await checkNoWorker(browser, server.url);
  await checkEarlyRetry(browser, server.url);
  await checkColdLoads(browser, server.url);
  await checkLighthouse(browser, server.url);
  await checkPadIsKey(browser, server.url);
  await checkPortrait(browser, server.url);
  await checkOfflineVersions(browser, site, check);
  await checkPhone(browser, server);  // stops the server
} finally {
  await close();
  server.close();
}
finish('site test passed');
