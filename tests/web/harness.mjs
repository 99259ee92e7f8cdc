// Serving the built page on a free local port, as tools/web.sh does, and opening it in the system's headless Chromium.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const server = path.join(here, '../../tools/web-serve.py');
const hooks = fs.readFileSync(path.join(here, 'page_hooks.js'), 'utf8');

// The tests' hooks (page_hooks.js: Module.command on ...?commands, Module.pictureBoxes, Module.settled, ...),
// added to every document `page` opens before the page's own scripts run. The site holds none of them.
export async function addHooks(page) {
  await page.evaluateOnNewDocument(hooks);
}

// Serves `site` with the game's own server (tools/web-serve.py) on a free port.
// `put(name, text)` adds a file of its own at /name, for the page to fetch.
export async function serve(site) {
  const added = fs.mkdtempSync(path.join(os.tmpdir(), 'orbovarn-served-'));
  const child = spawn('python3', [server, site, '0', added], {stdio: ['ignore', 'pipe', 'inherit']});
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      if (out.includes('\n')) resolve(out.split('\n')[0]);
    });
    child.on('exit', (code) => reject(new Error(`the server stopped with status ${code}`)));
  });
  const close = () => {
    child.kill();
    fs.rmSync(added, {recursive: true, force: true});
  };
  return {url, close, put: (name, text) => fs.writeFileSync(path.join(added, name), text)};
}

// Chromium with nothing of its own running in the background, in a fresh profile, its reader asking for
// `language` (the game's own unless a test asks for another).
export async function launch({language = 'ru'} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orbovarn-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--accept-lang=${language}`],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {browser, close};
}

// Makes the game in `page` start as if its card had been read once (unless its settings say otherwise):
// tests that play take the game from its first screen, not from the card that teaches it.
export async function cardRead(page) {
  await page.evaluateOnNewDocument(() => {
    try {
      if (localStorage.getItem('orbovarn-settings') === null) localStorage.setItem('orbovarn-settings', 'guide-read=yes\n');
    } catch {
      // a document with no storage of its own (about:blank)
    }
  });
}

// Every document the tab loads starts with no saved game, so one left by another tab of the browser is not
// offered (tests/web/saves.mjs keeps them).
export async function withoutSaves(page) {
  await page.evaluateOnNewDocument(() => {
    try {
      for (const key of Object.keys(localStorage)) if (key.startsWith('orbovarn-save')) localStorage.removeItem(key);
    } catch { /* no storage: nothing saved */ }
  });
}

// A tab of `width` x `height` CSS pixels, with the tests' hooks; every console error and page error
// lands in `errors`. With `firstStart`, the game starts as for a new player, its card shown; with
// `keepSaves` it sees the saved games the browser holds.
export async function open(browser, url, width, height, scale = 1, {firstStart = false, keepSaves = false} = {}) {
  const page = await browser.newPage();
  await addHooks(page);
  if (!firstStart) await cardRead(page);
  if (!keepSaves) await withoutSaves(page);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()}`));
  await page.setViewport({width, height, deviceScaleFactor: scale});
  await page.goto(url, {waitUntil: 'load'});
  return {page, errors};
}

// Waits until the page's title is `title`.
export async function expectTitle(page, title, timeout = 10000) {
  try {
    await page.waitForFunction((t) => document.title === t, {timeout, polling: 50}, title);
  } catch {
    throw new Error(`expected the title ${title}, the page shows ${await page.title()}`);
  }
}

// The canvas's pixels as RGBA bytes.
export async function canvasPixels(page) {
  const {width, height, data} = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const image = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    let s = '';
    const d = image.data;
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return {width: c.width, height: c.height, data: btoa(s)};
  });
  return {width, height, rgba: Buffer.from(data, 'base64')};
}
