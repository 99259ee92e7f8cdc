// Size and speed of the web page in headless Chromium: bytes sent, time to the first frame, CPU while idle on the hub.
//   node bench.mjs SITE_DIR [IDLE_SECONDS]
import {launch, open, serve} from './harness.mjs';

const [site, idleArg] = process.argv.slice(2);
const idleSeconds = Number(idleArg || 20);
const server = await serve(site);
const {browser, close} = await launch();
try {
  // The first frame: the splash's yellow is on the canvas.
  const started = Date.now();
  const {page, errors} = await open(browser, server.url, 1024, 744);
  const splashShows = () => page.evaluate(() => {
    const d = document.getElementById('canvas').getContext('2d').getImageData(100, 120, 1, 1).data;
    return d[0] === 255 && d[1] === 255 && d[2] === 0;
  });
  while (!(await splashShows())) {
    if (Date.now() - started > 60000) throw new Error('no splash after a minute');
    await new Promise((r) => setTimeout(r, 5));
  }
  const firstFrame = Date.now() - started;
  const byKind = {};
  for (const [name, bytes] of server.sent.files) {
    const kind = name.split('.').pop();
    byKind[kind] = (byKind[kind] || 0) + bytes;
  }
  console.log(`transferred: ${server.sent.bytes} bytes (${Object.entries(byKind).map(([k, b]) => `${k} ${b}`).join(', ')};` +
              ' pictures and fonts are inside the wasm)');
  console.log(`time to first frame: ${firstFrame} ms (navigation to the splash on the canvas)`);

  // Idle on the hub: the page's own CPU time over the interval, from the DevTools protocol.
  await page.mouse.click(485, 396);
  await page.waitForFunction(() => document.title === 'Form2');
  await page.mouse.click(528, 152);
  await page.mouse.click(792, 336);
  await page.waitForFunction(() => document.title === 'Form3');
  // Beside it, over the same seconds, a still page with a canvas as the baseline.
  const still = await browser.newPage();
  await still.setViewport({width: 1024, height: 744});
  await still.setContent('<canvas width="1024" height="744" style="background:green"></canvas>');
  const watch = async (p) => {
    const session = await p.createCDPSession();
    await session.send('Performance.enable', {timeDomain: 'timeTicks'});
    return async () => {
      const {metrics} = await session.send('Performance.getMetrics');
      const get = (n) => metrics.find((m) => m.name === n).value;
      return {task: get('TaskDuration'), script: get('ScriptDuration'), at: get('Timestamp')};
    };
  };
  const samplers = [await watch(page), await watch(still)];
  const before = await Promise.all(samplers.map((s) => s()));
  await new Promise((r) => setTimeout(r, idleSeconds * 1000));
  const after = await Promise.all(samplers.map((s) => s()));
  ['the game idle on the hub', 'baseline: a still canvas page'].forEach((what, i) => {
    const a = before[i], b = after[i];
    const wall = b.at - a.at;
    console.log(`${what}, ${wall.toFixed(1)} s: main thread busy ${((b.task - a.task) * 1000).toFixed(0)} ms ` +
                `(${((b.task - a.task) / wall * 100).toFixed(2)}% of one core), script ${((b.script - a.script) * 1000).toFixed(0)} ms`);
  });
  if (errors.length) console.log(`console errors: ${errors.join(' | ')}`);
} finally {
  await close();
  server.close();
}
