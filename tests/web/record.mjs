// The short game recorded on the page (?record=checks, the whole state written before every input) through real keyboard and mouse events, replayed in the simulator with every answer the same, and played back on the page (?replay=URL) to the same end.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {canvasPixels, expectTitle, open} from './harness.mjs';
import {toPixel} from './tour.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The canvas once it has stood still for a moment: the game has come to rest.
async function still(page, timeout = 20000) {
  let last = await canvasPixels(page);
  for (const deadline = Date.now() + timeout; Date.now() < deadline;) {
    await pause(500);
    const now = await canvasPixels(page);
    if (now.rgba.equals(last.rgba)) return now;
    last = now;
  }
  throw new Error(`the page did not come to rest within ${timeout} ms`);
}

// What the simulator answers to a record, against the "#> " lines in it.
function replayInSimulator(sim, record) {
  const expected = record.split('\n').filter((l) => l.startsWith('#> ') || l === '#>')
    .map((l) => `${l.slice(3)}\n`).join('');
  const run = spawnSync(sim, {input: record, encoding: 'utf8'});
  if (run.status === 0 && run.stdout === expected) return null;
  const answers = run.stdout.split('\n');
  const differs = expected.split('\n').findIndex((line, i) => line !== answers[i]);
  return `status ${run.status}; answer ${differs + 1} is "${answers[differs]}", the record says ` +
         `"${expected.split('\n')[differs]}"; ${run.stderr.trim()}`;
}

export async function checkRecord(browser, server, sim, check, shotsDir) {
  // The steps of the desktop's short recorded game (tests/records/short_game_test.sh).
  const {page, errors} = await open(browser, `${server.url}?record=checks`, 1024, 744);
  const click = (x, y) => page.mouse.click(...toPixel(1024, 744, x, y));
  await expectTitle(page, 'Form1');
  await click(485, 396);                        // Form1 Button1 "продолжить"
  await expectTitle(page, 'Form2');
  await click(528, 152);                        // RadioButton1, a human
  await click(792, 336);                        // Button1 "начать"
  await expectTitle(page, 'Form3');
  await click(89, 73);                          // the first merchant's shop
  await click(440, 88);                         // item 3, for 750 of the human's 1000 gold
  await click(253, 292);                        // the shop's back button
  await click(60, 12);                          // the characteristics
  await expectTitle(page, 'Form4');
  await click(760, 152);                        // the item into slot 4: paid for now
  await click(117, 172);                        // back to the hub
  await expectTitle(page, 'Form3');
  for (let i = 0; i < 34; ++i) await page.keyboard.press('ArrowRight');
  await expectTitle(page, 'Form5');             // the warriors' arena, where they fight the hero
  await pause(2000);
  const recorded = await still(page);           // the fight is over, whoever won it
  const record = await page.evaluate(() => Module.recordText());
  const title = await page.title();
  if (shotsDir) await page.screenshot({path: path.join(shotsDir, 'record-end.png')});
  check(errors.length === 0, `the recorded page logged errors: ${errors.join(' | ')}`);
  await page.close();

  check(record.includes('\nclick 760 152\n'), 'the page\'s record has no click on slot 4');
  check(/\nkey 39\n/.test(record), 'the page\'s record has no arrow key');
  check(record.includes('\nscreen\n#> Form5\n'), 'the page\'s record does not end in the arena');
  const differs = replayInSimulator(sim, record);
  check(!differs, `the simulator replays another game than the page recorded: ${differs}`);
  console.log(`record: the page recorded the short game (${record.split('\n').length} lines), ` +
              'the simulator replays it with every answer the same');

  // Played back on the page from the same server, to the record's last line and the same picture.
  server.put('short.rec', record);
  const replayed = await open(browser, `${server.url}?replay=short.rec`, 1024, 744);
  try {
    await replayed.page.waitForFunction(() => Module.replayEnded && Module.replayEnded(), {timeout: 60000});
  } catch {
    check(false, 'the page did not play the record to its end within a minute');
  }
  const note = await replayed.page.evaluate(() => document.getElementById('orbovarn-note')?.textContent || '');
  check(note === '', `the page says: ${note}`);
  check(await replayed.page.title() === title, `the replay ends on ${await replayed.page.title()}, not ${title}`);
  const shown = await still(replayed.page);
  if (shotsDir) await replayed.page.screenshot({path: path.join(shotsDir, 'replay-end.png')});
  check(shown.rgba.equals(recorded.rgba), 'the replay\'s last picture differs from the recorded game\'s');
  check(replayed.errors.length === 0, `the replaying page logged errors: ${replayed.errors.join(' | ')}`);
  await replayed.page.close();

  // A record that the game answers otherwise: the page says where at once, the game going on.
  const lines = record.split('\n');
  const first = lines.findIndex((l) => l.startsWith('click '));
  lines.splice(first + 1, 0, 'screen', '#> Form9');
  server.put('other.rec', lines.join('\n'));
  const other = await open(browser, `${server.url}?replay=other.rec`, 1024, 744);
  const said = await other.page.waitForFunction(() => document.getElementById('orbovarn-note')?.textContent,
                                                {timeout: 20000}).then((h) => h.jsonValue(), () => '');
  check(said.includes(`line ${first + 2}: the game answers "Form2" where the record says "Form9"`),
        `for a record the game answers otherwise the page says "${said}"`);
  await other.page.close();
  console.log('record: ?replay plays it back on the page to the same answers and the same picture, ' +
              'and says where a record goes another way');

  // A game that ends (here the demon beaten at once, in a replay) leaves its record whole: the link offered
  // after the end gives it, as often as it is taken.
  server.put('win.rec', ['click Button1', 'click RadioButton1', 'click Button1', 'set Form3.Image1.Left 450',
                         'set Form3.Image1.Top 10', 'key 0', 'set Form11.BossHp 0', 'set Form11.Image1.Left 200',
                         'set Form11.Image1.Top 100', 'wait 100', 'message', '#> you are win', 'ok', ''].join('\n'));
  const won = await open(browser, `${server.url}?replay=win.rec&record`, 1024, 744);
  const offered = await won.page.waitForFunction(
    () => document.getElementById('orbovarn-record')?.textContent.startsWith('Игра окончена'), {timeout: 20000})
    .then(() => true, () => false);
  check(offered, 'the page offers no record once the game has ended');
  const taken = await won.page.evaluate(() => [Module.recordText(), Module.recordText()]);
  check(taken[0] === taken[1] && taken[0].startsWith('# orbovarn: a game as it was played.') &&
        taken[0].endsWith('# how the game was left\nscreen\n#> none\nget HeroClass\n#> 1\nget HeroSpeed\n' +
                          '#> 15\nget HeroAttack\n#> 20\nget HeroHp\n#> 465\nget Gold\n#> 1000\n' +
                          'get ChosenItem\n#> 0\nget EnemyStep\n#> 2\nget ChaseDir\n#> 4\n'),
        `the record taken after the end is not the finished one: ${JSON.stringify(taken[0].slice(-300))}`);
  check(won.errors.length === 0, `the page that won logged errors: ${won.errors.join(' | ')}`);
  await won.page.close();
  console.log('record: a game that has ended leaves its whole record for the link');

  await checkDrop(browser, server, record, title, recorded, check);
}

// Drops `file` on the page as a player does, with the browser's own drag and drop of a file from the disk.
async function drop(page, file) {
  const at = {x: 512, y: 372};
  const data = {items: [], files: [file], dragOperationsMask: 1};
  await page.mouse.dragEnter(at, data);
  await page.mouse.dragOver(at, data);
  await page.mouse.drop(at, data);
}

// A record dropped on the page is replayed to the same end, however long the game it holds: this one has a long
// note ahead of its lines and takes 6 MB, more than the page's session storage holds. One larger than the page
// takes, dropped or fetched, gets one sentence, and the game goes on.
async function checkDrop(browser, server, record, title, recorded, check) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'orbovarn-drop-'));
  try {
    const header = record.slice(0, record.indexOf('\n', record.indexOf('\n') + 1) + 1);
    const note = `# ${'a long note on the game '.repeat(4)}\n`;
    const long = path.join(dir, 'long.rec');
    fs.writeFileSync(long, header + note.repeat(Math.ceil(6e6 / note.length)) + record.slice(header.length));
    const {page, errors} = await open(browser, server.url, 1024, 744);
    await expectTitle(page, 'Form1');
    await drop(page, long);
    try {
      await page.waitForFunction(() => Module.replayEnded && Module.replayEnded(), {timeout: 60000});
    } catch {
      check(false, 'a dropped record of 6 MB was not played to its end within a minute');
    }
    const note1 = await page.evaluate(() => document.getElementById('orbovarn-note')?.textContent || '');
    check(note1 === '', `after a dropped record of 6 MB the page says: ${note1}`);
    check(await page.title() === title, `the dropped record ends on ${await page.title()}, not ${title}`);
    check((await still(page)).rgba.equals(recorded.rgba), 'the dropped record\'s last picture differs from the game\'s');
    check(errors.length === 0, `the page a record was dropped on logged errors: ${errors.join(' | ')}`);

    // Too large: the page says so in one sentence and the game it shows goes on.
    const huge = path.join(dir, 'huge.rec');
    fs.writeFileSync(huge, note.repeat(Math.ceil((33 << 20) / note.length)).slice(0, 33 << 20));
    await drop(page, huge);
    const said = await page.waitForFunction(() => document.getElementById('orbovarn-note')?.textContent,
                                            {timeout: 10000}).then((h) => h.jsonValue(), () => '');
    check(/^Запись слишком велика: 33 МБ[^.]*\.$/.test(said), `for a record of 33 MB the page says "${said}"`);
    check(await page.title() === title, `after a record too large the page shows ${await page.title()}`);
    await page.close();

    // The same record asked for as ?replay=URL: one sentence, and a game to play.
    server.put('huge.rec', fs.readFileSync(huge));
    const fetched = await open(browser, `${server.url}?replay=huge.rec`, 1024, 744);
    const told = await fetched.page.waitForFunction(() => document.getElementById('orbovarn-note')?.textContent,
                                                    {timeout: 10000}).then((h) => h.jsonValue(), () => '');
    check(/^Запись слишком велика: 33 МБ[^.]*\.$/.test(told), `for ?replay= a record of 33 MB the page says "${told}"`);
    await expectTitle(fetched.page, 'Form1');
    await fetched.page.close();
    console.log('record: a dropped record of 6 MB replays to the same end; one of 33 MB, dropped or fetched, ' +
                'gets one sentence');
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}
