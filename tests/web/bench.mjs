// Size and speed of the web page in headless Chromium, each figure beside its goal and a baseline measured in
// the same run: bytes before the first frame and of the whole site, the first frame on a cold load here and on
// "Fast 4G", Lighthouse's categories (min / median / max of as many runs), and CPU idle on the hub (its music
// playing, then muted) and during a fight: the page's thread, and all of Chromium's processes, since the sound
// is mixed on an audio thread and played by the browser's audio service, not on the page's thread.
//   node bench.mjs SITE_DIR [IDLE_SECONDS] [RUNS]
import fs from 'node:fs';
import {launch, open, serve} from './harness.mjs';
import {coldLoad, kFast4G, lighthouseScores, siteBytes} from './loading.mjs';
import {firstFrame} from './phone.mjs';
import {startPlaying} from './tour.mjs';

const [site, idleArg, runsArg] = process.argv.slice(2);
const idleSeconds = Number(idleArg || 20);
const runs = Number(runsArg || 3);
const kB = (b) => `${(b / 1024).toFixed(0)} kB`;
const spread = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return `${v[0].toFixed(0)} / ${v[Math.floor(v.length / 2)].toFixed(0)} / ${v[v.length - 1].toFixed(0)} ms`;
};
const verdict = (ok) => (ok ? 'meets' : 'MISSES');

// The page's main-thread time over an interval, from the DevTools protocol.
async function watch(page) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable', {timeDomain: 'timeTicks'});
  return async () => {
    const {metrics} = await session.send('Performance.getMetrics');
    const get = (n) => metrics.find((m) => m.name === n).value;
    return {task: get('TaskDuration'), at: get('Timestamp')};
  };
}
const share = (a, b) => (b.task - a.task) / (b.at - a.at) * 100;

// The CPU time (s) of the browser and every process under it, each by its id, and the moment it was read.
function browserCpu(browser) {
  const tick = 100;  // the kernel's clock ticks a second (CLK_TCK)
  const parents = new Map(), times = new Map();
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(pid), Number(f[1]));
      times.set(Number(pid), (Number(f[11]) + Number(f[12])) / tick);
    } catch {
      // gone meanwhile
    }
  }
  const root = browser.process().pid;
  const under = (pid) => {
    for (let p = pid; p > 1; p = parents.get(p)) if (p === root) return true;
    return false;
  };
  const each = new Map();
  for (const [pid, t] of times) if (under(pid)) each.set(pid, t);
  return {each, at: performance.now() / 1000};
}
// A process that ended meanwhile is left out; one that started counts whole.
const browserShare = (a, b) => {
  let spent = 0;
  for (const [pid, t] of b.each) spent += t - (a.each.get(pid) || 0);
  return spent / (b.at - a.at) * 100;
};

// CPU of `page`, in front, while `during` runs; then, as the baseline, of a still canvas page in front for as
// long. (A tab behind another is hidden, and a hidden game stands still.)
async function cpu(browser, page, during) {
  await page.bringToFront();
  const game = await watch(page);
  const before = await game();
  const allBefore = browserCpu(browser);
  await during();
  const after = await game();
  const allAfter = browserCpu(browser);
  const visible = await page.evaluate(() => document.visibilityState === 'visible');
  const still = await browser.newPage();
  await still.setViewport({width: 1024, height: 744});
  await still.setContent('<canvas width="1024" height="744" style="background:green"></canvas>');
  const quiet = await watch(still);
  const start = await quiet();
  const allStart = browserCpu(browser);
  await new Promise((r) => setTimeout(r, (after.at - before.at) * 1000));
  const end = await quiet();
  const allEnd = browserCpu(browser);
  await still.close();
  await page.bringToFront();
  return {game: share(before, after), still: share(start, end), seconds: after.at - before.at, visible,
          all: browserShare(allBefore, allAfter), allStill: browserShare(allStart, allEnd)};
}

const server = await serve(site);
const {browser, close} = await launch();
try {
  console.log(`(figures of ${runs} cold loads are min / median / max)`);
  const here = [], phone = [];
  for (let i = 0; i < runs; ++i) {
    here.push(await coldLoad(browser, server.url));
    phone.push(await coldLoad(browser, server.url, {network: kFast4G}));
  }
  const first = here[0];
  const html = first.files.find((f) => f.url === '/');
  console.log(`bytes before the first frame: ${kB(first.compressed)} compressed, ${kB(first.decoded)} decoded, ` +
              `${first.files.length} files (goal: at most 1024 kB compressed, ${verdict(first.compressed <= 1 << 20)}); ` +
              `baseline: the page itself ${kB(html.encoded)}`);
  const sizes = siteBytes(site);
  console.log(`whole site: ${kB(sizes.brotli)} with brotli, ${kB(sizes.plain)} as stored ` +
              `(goal: at most 8192 kB with brotli, ${verdict(sizes.brotli <= 8 << 20)})`);
  const median = (loads) => [...loads].map((l) => l.frame).sort((a, b) => a - b)[Math.floor(loads.length / 2)];
  console.log(`first frame, cold, on this machine: ${spread(here.map((l) => l.frame))} ` +
              `(goal: at most 1000 ms, ${verdict(median(here) <= 1000)}); ` +
              `baseline: the loading screen painted at ${spread(here.map((l) => l.paint))}`);
  console.log(`first frame, cold, "Fast 4G" (9 Mbit/s, 170 ms): ${spread(phone.map((l) => l.frame))} ` +
              `(goal: at most 2500 ms, ${verdict(median(phone) <= 2500)}); ` +
              `baseline: the loading screen painted at ${spread(phone.map((l) => l.paint))}`);

  const goals = {performance: 90, accessibility: 95, 'best-practices': 100, seo: 100};
  // As many runs as cold loads: a score moves with the machine's load, so the goal is held to the median.
  for (const preset of ['desktop', 'mobile']) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await lighthouseScores(browser, server.url, preset));
    const line = Object.entries(goals).map(([id, goal]) => {
      const v = results.map((r) => r.scores[id]).sort((a, b) => a - b);
      const median = v[Math.floor(v.length / 2)];
      return `${id} ${v[0]} / ${median} / ${v[v.length - 1]} (goal ${goal}, ${verdict(median >= goal)})`;
    });
    const errors = results.filter((r) => r.error).map((r) => r.error);
    console.log(`Lighthouse ${preset}: ${line.join(', ')}${errors.length ? '; ' + errors.join('; ') : ''}`);
    results.forEach((r, i) => { if (r.short.length) console.log(`  run ${i + 1} short: ${r.short.join(', ')}`); });
  }

  // Idle on the hub, then a fight: the warriors' arena from the moment the hero enters until all three fall.
  const {page, errors} = await open(browser, server.url, 1024, 744);
  await firstFrame(page);
  await startPlaying(page);
  await new Promise((r) => setTimeout(r, 2000));  // the pictures of the other screens are decoded meanwhile
  // What the sound costs: all of the browser's processes beside theirs under a still page.
  const sound = (c, goal) => `; all of Chromium's processes ${c.all.toFixed(2)}% beside ${c.allStill.toFixed(2)}% under ` +
    `a still page: ${(c.all - c.allStill).toFixed(2)}% more (goal: at most ${goal}%, ${verdict(c.all - c.allStill <= goal)})`;
  const idle = await cpu(browser, page, () => new Promise((r) => setTimeout(r, idleSeconds * 1000)));
  if (!idle.visible) console.log('the game was hidden while idle: the figure below is of a paused game');
  console.log(`idle on the hub, its music playing, ${idle.seconds.toFixed(1)} s: ${idle.game.toFixed(2)}% of one core ` +
              `(goal: at most 0.5%, ${verdict(idle.game <= 0.5)}); baseline: a still canvas page ${idle.still.toFixed(2)}%` +
              sound(idle, 1));
  await page.keyboard.press('m');
  const muted = await cpu(browser, page, () => new Promise((r) => setTimeout(r, idleSeconds * 1000)));
  await page.keyboard.press('m');
  console.log(`idle on the hub, muted, ${muted.seconds.toFixed(1)} s: ${muted.game.toFixed(2)}% of one core; baseline: ` +
              `a still canvas page ${muted.still.toFixed(2)}%` + sound(muted, 0.5));
  for (let i = 0; i < 60 && (await page.title()) !== 'Form5'; ++i) await page.keyboard.press('ArrowRight');
  const fight = await cpu(browser, page, () => page.waitForFunction(
    () => Module.pictureBoxes().filter((b) => b.name === 'warrior_fallen').length === 3, {polling: 200, timeout: 30000}));
  console.log(`a fight (the warriors' arena until they fall), ${fight.seconds.toFixed(1)} s: ${fight.game.toFixed(2)}% ` +
              `of one core (goal: at most 10%, ${verdict(fight.game <= 10)}); baseline: a still canvas page ${fight.still.toFixed(2)}%` +
              `; all of Chromium's processes ${fight.all.toFixed(2)}% beside ${fight.allStill.toFixed(2)}% under a still page`);
  if (errors.length) console.log(`console errors: ${errors.join(' | ')}`);
} finally {
  await close();
  server.close();
}
