// How the page loads and how it scores: a cold load to its first frame (optionally on an emulated network),
// the bytes each file of the site takes compressed, and Lighthouse's categories.
import fs from 'node:fs';
import path from 'node:path';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

// The phone network the page is measured on: 9 Mbit/s down, 1.5 up, 170 ms round trips.
export const kFast4G = {latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8};

// A load in a fresh browser context (no cache, no service worker) to the page's first frame, which it marks
// "orbovarn-first-frame": milliseconds from navigation to it and to the loading screen's first paint, and
// the files received before it, with their compressed and decoded bytes.
export async function coldLoad(browser, url, {network = null, width = 1024, height = 744, timeout = 60000} = {}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.setViewport({width, height});
    if (network) {
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {offline: false, ...network});
    }
    await page.goto(url, {waitUntil: 'domcontentloaded', timeout});
    await page.waitForFunction(() => performance.getEntriesByName('orbovarn-first-frame').length > 0,
                               {polling: 20, timeout});
    const load = await page.evaluate(() => {
      const frame = performance.getEntriesByName('orbovarn-first-frame')[0].startTime;
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      const files = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
        .filter((e) => e.responseEnd <= frame)
        .map((e) => ({url: new URL(e.name).pathname, transferred: e.transferSize, encoded: e.encodedBodySize,
                      decoded: e.decodedBodySize}));
      return {frame, paint: paint ? paint.startTime : null, files, loading: !document.getElementById('loading').hidden};
    });
    load.compressed = load.files.reduce((s, f) => s + f.encoded, 0);
    load.decoded = load.files.reduce((s, f) => s + f.decoded, 0);
    load.errors = errors;
    return load;
  } finally {
    await context.close();
  }
}

// The site's bytes as a host sends them to a browser that takes brotli (a file's .br copy where it has one)
// and as they are.
export function siteBytes(site) {
  let brotli = 0, plain = 0;
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
      const file = path.join(dir, entry.name);
      if (entry.isDirectory()) {
        walk(file);
      } else if (!/\.(br|gz)$/.test(entry.name)) {
        const size = fs.statSync(file).size;
        plain += size;
        brotli += fs.existsSync(file + '.br') ? fs.statSync(file + '.br').size : size;
      }
    }
  };
  walk(site);
  return {brotli, plain};
}

// Lighthouse's navigation run with its desktop or mobile preset: each category's score out of 100, and the
// audits that count towards a score and fell short.
export async function lighthouseScores(browser, url, preset) {
  const page = await browser.newPage();
  try {
    const {lhr} = await lighthouse(url, {logLevel: 'error', output: 'json'},
                                   preset === 'desktop' ? desktopConfig : undefined, page);
    const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, c]) => [id, Math.round(c.score * 100)]));
    const short = [];
    for (const c of Object.values(lhr.categories)) {
      for (const ref of c.auditRefs) {
        const a = lhr.audits[ref.id];
        if (ref.weight > 0 && a.score !== null && a.score < 1) short.push(`${c.id}/${ref.id} ${a.displayValue || a.score}`);
      }
    }
    return {scores, short, error: lhr.runtimeError ? lhr.runtimeError.message : null};
  } finally {
    await page.close();
  }
}
