// Serving the built page on a free local port and opening it in the system's headless Chromium.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
};

// Serves `site` as a static site; counts the bytes of every file it sends.
// `put(name, text)` adds a file of its own at /name, for the page to fetch.
export async function serve(site) {
  const root = path.resolve(site);
  const sent = {bytes: 0, files: []};
  const added = new Map();
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (added.has(name)) {
      res.writeHead(200, {'Content-Type': 'text/plain; charset=utf-8'});
      res.end(added.get(name));
      return;
    }
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    sent.bytes += body.length;
    sent.files.push([path.basename(file), body.length]);
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, sent, close: () => server.close(),
          put: (name, text) => added.set(`/${name}`, text)};
}

// Chromium with nothing of its own running in the background, in a fresh profile.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orbovarn-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return {browser, close};
}

// A tab of `width` x `height` CSS pixels; every console error and page error
// lands in `errors`.
export async function open(browser, url, width, height, scale = 1) {
  const page = await browser.newPage();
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
