// The page's offline copy as it lives through a Wi-Fi login page answering for the site, an update published halfway and a whole one: at one address, whose server the test swaps, sends away and brings back.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {serve} from './harness.mjs';
import {firstFrame} from './phone.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const digest = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);

// A WebAssembly custom section, which the game never reads: a module with one more is another file.
function customSection(name, text) {
  const leb = (n) => {
    const out = [];
    do {
      let b = n & 0x7f;
      n >>>= 7;
      if (n) b |= 0x80;
      out.push(b);
    } while (n);
    return Buffer.from(out);
  };
  const body = Buffer.concat([leb(Buffer.byteLength(name)), Buffer.from(name), Buffer.from(text)]);
  return Buffer.concat([Buffer.from([0]), leb(body.length), body]);
}

const siteOf = (dir) => {
  const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
  const worker = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
  return {
    dir,
    page,
    data: JSON.parse(page.match(/var SITE = (\{.*\});/)[1]),
    version: worker.match(/var VERSION = '([0-9a-f]{12})'/)[1],
    core: JSON.parse(worker.match(/var CORE = (\[[^\]]*\]);/)[1]),
  };
};

const removeWithCopies = (file) => ['', '.br', '.gz'].forEach((s) => fs.rmSync(file + s, {force: true}));

// The next version of the site as a release would lay it out: the module changed, so its name, the page
// naming it, the service worker and the version are new; every other file is the same.
function nextVersion(site, dir) {
  fs.cpSync(site.dir, dir, {recursive: true});
  const wasm = Buffer.concat([fs.readFileSync(path.join(dir, site.data.wasm)), customSection('orbovarn-test', 'v2')]);
  const name = `orbovarn.${digest(wasm)}.wasm`;
  removeWithCopies(path.join(dir, site.data.wasm));
  fs.writeFileSync(path.join(dir, name), wasm);
  const version = digest(Buffer.from(name));
  const page = site.page.replaceAll(site.data.wasm, name)
    .replace(new RegExp(`\\["${name.replaceAll('.', '\\.')}",\\d+\\]`), `["${name}",${wasm.length}]`)
    .replace(`content="${site.version}"`, `content="${version}"`);
  const worker = fs.readFileSync(path.join(site.dir, 'sw.js'), 'utf8').replaceAll(site.data.wasm, name)
    .replace(`'${site.version}'`, `'${version}'`);
  for (const [file, text] of [['index.html', page], ['sw.js', worker]]) {
    removeWithCopies(path.join(dir, file));
    fs.writeFileSync(path.join(dir, file), text);
  }
  return siteOf(dir);
}

const kLogin = '<!DOCTYPE html><html lang="ru"><head><meta charset="utf-8"><title>Wi-Fi</title></head>' +
               '<body><h1>Войдите, чтобы пользоваться Wi-Fi</h1><form><input name="code"></form></body></html>';

// One address for the whole test (a service worker and its caches belong to one origin). It passes each
// request to the site served behind it, or answers every request as a Wi-Fi login page does (with the page
// itself, status 200, or with a redirect to it on another host), or is away: nothing listens.
class Front {
  constructor() {
    this.mode = null;
    this.sockets = new Set();
    this.server = http.createServer((req, res) => this.answer(req, res));
    this.server.on('connection', (s) => {
      this.sockets.add(s);
      s.on('close', () => this.sockets.delete(s));
    });
  }

  async start() {
    await new Promise((resolve) => this.server.listen(0, '127.0.0.1', resolve));
    this.port = this.server.address().port;
    this.url = `http://127.0.0.1:${this.port}/`;
  }

  answer(req, res) {
    if (this.mode === 'login' || new URL(req.url, this.url).pathname === '/login') {
      res.writeHead(200, {'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store'});
      res.end(kLogin);
    } else if (this.mode === 'redirect') {
      res.writeHead(302, {'Location': `http://localhost:${this.port}/login`, 'Cache-Control': 'no-store'});
      res.end();
    } else {
      const behind = http.request(new URL(req.url, this.mode), {method: req.method, headers: req.headers}, (r) => {
        res.writeHead(r.statusCode, r.headers);
        r.pipe(res);
      });
      behind.on('error', () => res.destroy());
      req.pipe(behind);
    }
  }

  // `mode` is the address of a site's server, 'login' or 'redirect'; the front listens again if it was away.
  async use(mode) {
    this.mode = mode;
    if (!this.server.listening) await new Promise((resolve) => this.server.listen(this.port, '127.0.0.1', resolve));
  }

  async away() {
    await new Promise((resolve) => {
      this.server.close(resolve);
      for (const s of this.sockets) s.destroy();
    });
  }
}

// Waits until the page is looked after by a service worker and `site`'s version is kept whole: its cache holds
// the page and every file the version names (and, `alone`, no other version's cache is left).
async function kept(page, site, alone = false) {
  return page.evaluate(async (version, core, only) => {
    await navigator.serviceWorker.ready;
    for (let i = 0; i < 300; ++i) {
      const keys = await caches.keys();
      if (keys.includes(`orbovarn-${version}`) && (!only || keys.length === 1) && navigator.serviceWorker.controller) {
        const cache = await caches.open(`orbovarn-${version}`);
        const all = await Promise.all(core.map((name) => cache.match(new URL(name, location.href).href)));
        if (all.every((r) => r)) return true;
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    const r = await navigator.serviceWorker.getRegistration();
    const state = (w) => (w ? w.scriptURL.replace(/.*\//, '') + ' ' + w.state : 'none');
    return `caches ${(await caches.keys()).join(', ')}; workers ${state(r.installing)}, ${state(r.waiting)}, ` +
           `${state(r.active)}`;
  }, site.version, site.core, alone);
}

// The version the tab shows once it has started the game (its page's marker), or what it shows instead.
async function playing(page) {
  try {
    await firstFrame(page, 20000);
  } catch {
    return page.evaluate(() => `no game but ${JSON.stringify(document.body.innerText.slice(0, 100))}`)
      .catch((e) => `no game (${e.message})`);
  }
  return page.evaluate(() => (document.getElementById('failure').hidden
    ? document.querySelector('meta[name=orbovarn-version]').content
    : `no game but "${document.getElementById('failure-text').textContent}"`));
}

// Has the service worker keep `url`, as the page does for its picture worker's files; resolves with whether
// it is in the cache within `ms`.
async function askToKeep(page, url, ms) {
  return page.evaluate(async (u, wait) => {
    navigator.serviceWorker.controller.postMessage({keep: [u]});
    for (const end = Date.now() + wait; Date.now() < end;) {
      if (await caches.match(u)) return true;
      await new Promise((r) => setTimeout(r, 100));
    }
    return false;
  }, url, ms);
}

// Has the browser look for a new service worker now, as it does on a navigation when it gets round to it, and
// waits until any it found has installed or failed: whether the update failed, and whether one waits.
async function updateWorker(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const failed = await registration.update().then(() => false, () => true);
    for (let i = 0; i < 100 && registration.installing; ++i) await new Promise((r) => setTimeout(r, 100));
    return {failed, waiting: !!registration.waiting};
  });
}

export async function checkOfflineVersions(browser, siteDir, check) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orbovarn-versions-'));
  const first = siteOf(siteDir);
  const second = nextVersion(first, path.join(work, 'v2'));
  // The second version's page and service worker published, its module not yet.
  const half = path.join(work, 'v2-half');
  fs.cpSync(second.dir, half, {recursive: true});
  removeWithCopies(path.join(half, second.data.wasm));
  const servers = [await serve(first.dir), await serve(half), await serve(second.dir)];
  const [one, halfway, two] = servers;
  const front = new Front();
  await front.start();
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({width: 1024, height: 744});
    await front.use(one.url);
    await page.goto(front.url);
    check(await playing(page) === first.version, 'the first version does not play');
    check(await kept(page, first, true) === true, 'the first version is not kept whole');
    // The sharper versions of a ratio of 3 are fetched by no page here: kept when the page names them.
    const sharp = Object.values(first.data.sharp).map((files) => new URL(files[1], front.url).href);
    check(await askToKeep(page, sharp[0], 10000), 'a file the page names is not kept');

    // A login page answers for the site with status 200: shown, never kept, not even as a file the page names.
    await front.use('login');
    await page.reload({waitUntil: 'load'});
    check((await page.content()).includes('Войдите'), 'the login page answering for the site is not shown');
    check(!(await askToKeep(page, sharp[1], 1500)), 'the login page was kept as a picture of the site');
    await front.away();
    await page.reload({waitUntil: 'load'});
    let shown = await playing(page);
    check(shown === first.version, `offline after a login page answered 200 the page shows ${shown}`);

    // A login page on another host that every request is sent to.
    await front.use('redirect');
    await page.goto(front.url);
    check((await page.content()).includes('Войдите'), 'the login page redirected to is not shown');
    await front.away();
    await page.goto(front.url);
    shown = await playing(page);
    check(shown === first.version, `offline after a redirect to a login page the page shows ${shown}`);

    // The next version halfway up: its page and service worker, not its module. The page fails as it must,
    // the new worker cannot keep the version whole, and offline the first version plays.
    await front.use(halfway.url);
    await page.goto(front.url);
    shown = await playing(page);
    check(shown.startsWith('no game'), `the page of a version without its module shows ${shown}`);
    const update = await updateWorker(page);
    check(!update.waiting, `a version without its module was installed (the update ${update.failed ? 'failed' : 'passed'})`);
    await front.away();
    await page.goto(front.url);
    shown = await playing(page);
    check(shown === first.version, `offline after an update cut off halfway the page shows ${shown}`);
    check(await kept(page, first) === true, 'after an update cut off halfway the first version is not kept whole');

    // The whole next version: it plays, is kept whole in place of the first, and plays offline.
    await front.use(two.url);
    await page.goto(front.url);
    shown = await playing(page);
    check(shown === second.version, `the next version, whole on the server, shows ${shown}`);
    await updateWorker(page);
    // A version in use gives way once its worker has no fetch in flight, and the page fetches the other screens'
    // pictures meanwhile: the tab waits on a page of the site that fetches nothing (the front always answers
    // /login with the login page).
    await page.goto(`${front.url}login`);
    const switched = await kept(page, second, true);
    check(switched === true, `the next version is not kept in place of the first: ${switched}`);
    await front.away();
    await page.goto(front.url);
    shown = await playing(page);
    check(shown === second.version, `offline after the next version the page shows ${shown}`);
    console.log('offline copy: a login page answering 200 and one redirected to are shown, never kept; an update ' +
                'without its module leaves the version before playing offline; a whole one replaces it');
  } finally {
    await context.close();
    await front.away().catch(() => {});
    servers.forEach((s) => s.close());
    fs.rmSync(work, {recursive: true, force: true});
  }
}
