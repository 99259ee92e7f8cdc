// The browser test of the web page: the smoke test's tour in headless Chromium, the picture on a dense
// screen, the loop's keys, cursor and pause, the sound, English and Russian browsers and the card, a recorded game replayed in the simulator and on the page, the sharper
// pictures, the frames against the desktop's (the feedback's and the motion's too), the settings menu, the end card,
// and a whole game through the page's command entry.
//   node page_test.mjs SITE_DIR DESKTOP_FRAMES SIM [SHOTS_DIR]
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {addHooks, cardRead, expectTitle, launch, open, serve, withoutSaves} from './harness.mjs';
import {check, finish} from './verdict.mjs';
import {playBoth} from './frames.mjs';
import {checkLanguages} from './languages.mjs';
import {checkHeldKeys} from './held_keys.mjs';
import {checkLoop} from './loop.mjs';
import {checkSound} from './playing_sound.mjs';
import {checkGamepad} from './gamepad.mjs';
import {checkSettingsMenu} from './settings_menu.mjs';
import {checkSoundSwitch} from './sound_switch.mjs';
import {checkRecord} from './record.mjs';
import {checkSaves} from './saves.mjs';
import {checkSharpPictures} from './sharp.mjs';
import {checkFullScreenKey, checkTouch} from './touch.mjs';
import {checkPageButtons} from './page_buttons.mjs';
import {checkEndCard} from './end_card.mjs';
import {colourAt, playTour, toPixel} from './tour.mjs';


const [site, desktopTool, sim, shotsDir] = process.argv.slice(2);
if (!site || !desktopTool || !sim) {
  console.error('usage: node page_test.mjs SITE_DIR DESKTOP_FRAMES SIM [SHOTS_DIR]');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
if (shotsDir) fs.mkdirSync(shotsDir, {recursive: true});

// Text antialiasing is the only difference allowed between the two frames:
// outside the texts next to nothing may differ; inside them glyphs may be
// smoothed differently, but a misplaced or missing text on a text-heavy screen
// goes past the bound.
const kMostDifferingOutsideText = 0.001;
const kMostDifferingInText = 0.05;

// Checks one compared frame and prints its shares.
function checkFrame(name, {text, outside, examples}) {
  const percent = (share) => `${(share * 100).toFixed(3)}%`;
  console.log(`frame ${name}: ${percent(outside)} of pixels differ outside texts, ${percent(text)} inside them`);
  check(outside <= kMostDifferingOutsideText, `frame ${name}: ${percent(outside)} differ outside texts (${examples})`);
  check(text <= kMostDifferingInText, `frame ${name}: ${percent(text)} differ inside texts`);
}

// One state of each screen, reached by the same commands as the tour; the
// arenas' enemies stand still, since the virtual clock moves only on "wait".
const frameScript = [
  'shot splash',
  'click Button1', 'shot selection',
  'click RadioButton1', 'click Button1', 'shot hub',
  'menu N1', 'shot characteristics', 'click Button1',
  'menu N2', 'shot credits', 'click Button1',
  'menu Help1', 'shot help', 'click Button1',
  'click 89 49', 'click 580 360', 'shot shops', 'click 253 268', 'click 644 578',
  'key 39 34', 'shot warriors',
  'key 39 44', 'shot blocks',
  'key 39 45', 'key 38 10', 'shot beast',
  'key 38 10', 'key 37 37', 'key 38 17', 'key 37 43', 'key 38 1',
  'key 37 43', 'shot scorpions',
  'key 39 51', 'shot slimes',
  'key 39 50', 'shot golem',
  'key 37 6', 'key 38 3', 'key 37 43', 'key 37 43',
  'key 39 20', 'key 38 11', 'shot demon',
  'screen',
];

// Walking, turning and falling, followed after every line on both: the hero
// steps left on the hub and stands again, the warriors come on, and the
// first of them falls. Each shot names a frame of the motion it must show.
const motionScript = [
  'click Button1', 'click RadioButton1', 'click Button1',
  'key 37', 'shot hub-walking',
  'wait 100', 'shot hub-between-steps',
  'key 39 35', 'wait 30', 'shot warriors-walking',
  'wait 2400', ...Array(9).fill('wait 20'), 'wait 50', 'shot warrior-falling',
  'wait 50', 'shot warrior-falling-further',
];
const motionShown = {
  'hub-walking': (p) => p.name === 'hero_human_walk1' && p.mirrored,
  'hub-between-steps': (p) => p.name === 'hero_human' && p.mirrored,
  'warriors-walking': (p) => p.name.startsWith('warrior_walk'),
  'warrior-falling': (p) => p.name === 'warrior_fall1',
  'warrior-falling-further': (p) => p.name === 'warrior_fall2',
};

// The hub's hero under the player's own arrow key: a frame of its walk,
// mirrored, then its picture again once it stands; none of it where the
// browser is asked for reduced motion.
async function checkWalkingByKeys(reduced) {
  const page = await browser.newPage();
  await addHooks(page);
  await cardRead(page);
  await withoutSaves(page);  // Enter on the splash, not on the choice a game saved by another tab brings
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: reduced ? 'reduce' : 'no-preference'}]);
  await page.setViewport({width: 1024, height: 744});
  await page.goto(server.url, {waitUntil: 'load'});
  await expectTitle(page, 'Form1');
  await page.keyboard.press('Enter');
  await expectTitle(page, 'Form2');
  await page.mouse.click(528, 152);
  await page.keyboard.press('Enter');
  await expectTitle(page, 'Form3');
  const hero = () => page.evaluate(() => Module.pictureBoxes().filter((p) => p.name.startsWith('hero_human')));
  await page.keyboard.down('ArrowLeft');
  await page.waitForFunction(() => Module.pictureBoxes().some((p) => p.name.startsWith('hero_human_walk')),
                             {timeout: reduced ? 1000 : 5000, polling: 10}).catch(() => {});
  const walking = await hero();
  await page.keyboard.up('ArrowLeft');
  await new Promise((r) => setTimeout(r, 600));
  const standing = await hero();
  const named = (boxes) => boxes.map((p) => p.name + (p.mirrored ? ' mirrored' : '')).join(', ');
  if (reduced) {
    check(walking.length === 1 && walking[0].name === 'hero_human' && !walking[0].mirrored,
          `with reduced motion the walking hero is drawn as ${named(walking)}`);
  } else {
    check(walking.length === 1 && walking[0].name.startsWith('hero_human_walk') && walking[0].mirrored,
          `the hero walking left is drawn as ${named(walking)}, not a mirrored frame of its walk`);
    check(standing.length === 1 && standing[0].name === 'hero_human' && standing[0].mirrored,
          `the hero standing after walking left is drawn as ${named(standing)}`);
  }
  check(errors.length === 0, `walking on the page logged errors: ${errors.join(' | ')}`);
  await page.close();
}

// The feedback drawn over the screens, in states reached the same way on both:
// the covered hero's outline, the chosen item, a refusal for want of gold, the
// free slots, an armed spell, a fight's numbers, flashes and health bars, and
// the hub's notice of a defeat.
const feedbackScript = [
  'click Button1', 'click RadioButton1', 'click Button1',
  'key 39 4', 'shot outline-tree', 'key 37 4',
  'click Image7', 'click Image20', 'shot chosen-item',
  'click Image23', 'shot refused',
  'click Button1', 'menu N1', 'shot free-slots', 'click Button1',
  'key 39 34', 'click Image42', 'shot armed-spell',
  'wait 1390', 'shot fight',
  'set HeroHp 1', 'wait 400', 'shot beaten',
  'screen',
];

const server = await serve(site);
const {browser, close} = await launch();
try {
  // The tour, with a real pointer and keyboard, at one CSS pixel per point.
  {
    const {page, errors} = await open(browser, server.url, 1024, 744);
    await playTour(page, async (name) => {
      if (shotsDir) await page.screenshot({path: path.join(shotsDir, `${name}.png`)});
    });
    check(errors.length === 0, `the tour logged errors: ${errors.join(' | ')}`);
    await page.close();
    console.log('tour: every screen reached, with its caption and colours');
  }

  // A dense screen: the canvas has a pixel per device pixel, letterboxes the picture
  // and takes clicks where the picture shows.
  {
    const {page, errors} = await open(browser, server.url, 1280, 1024, 2);
    await page.waitForFunction(() => document.title === 'Form1');
    const size = await page.evaluate(() => [canvas.width, canvas.height]);
    check(size[0] === 2560 && size[1] === 2048, `the canvas is ${size} device pixels, not 2560,2048`);
    check(await colourAt(page, 100, 120) === 'ffff00', 'the splash is not yellow at 100,120 on a dense screen');
    const bar = await page.evaluate(() => {
      const d = canvas.getContext('2d').getImageData(1280, 10, 1, 1).data;
      return [d[0], d[1], d[2]].join(',');
    });
    check(bar === '0,0,0', `the bar above the picture is ${bar}, not black`);
    // The pointer lands where the picture shows the button.
    await page.mouse.click(...toPixel(1280, 1024, 485, 396));
    await expectTitle(page, 'Form2');
    check(errors.length === 0, `the dense page logged errors: ${errors.join(' | ')}`);
    await page.close();
    console.log('dense screen: canvas in device pixels, picture letterboxed, clicks where it shows');
  }

  await checkLoop(browser, server.url, check);
  await checkHeldKeys(browser, server.url, check);
  await checkSound(browser, server.url, check);
  await checkSettingsMenu(server.url, check, shotsDir);
  await checkSoundSwitch(server.url, check, shotsDir);

  await checkLanguages(server.url, check, shotsDir);

  await checkRecord(browser, server, sim, check, shotsDir);
  await checkSaves(browser, server, sim, check, shotsDir);

  await checkSharpPictures(browser, server.url, check, shotsDir);
  await checkGamepad(browser, server.url, check, shotsDir);
  await checkTouch(browser, server.url, check, shotsDir);
  await checkFullScreenKey(browser, server.url, check);
  await checkPageButtons(browser, server.url, check, shotsDir);

  // The frames, against the desktop's.
  {
    const {answers, shares, errors} = await playBoth(browser, server.url, desktopTool, frameScript, shotsDir);
    check(answers === 'Form11\n', `the walk ends on ${JSON.stringify(answers)}, not on the demon's Form11`);
    for (const [name, frame] of Object.entries(shares)) checkFrame(name, frame);
    check(Object.keys(shares).length === frameScript.filter((l) => l.startsWith('shot ')).length, 'a frame is missing');
    check(errors.length === 0, `the command entry logged errors: ${errors.join(' | ')}`);
  }

  // The sprites' motion by the player's keys, with and without reduced motion.
  await checkWalkingByKeys(false);
  await checkWalkingByKeys(true);
  console.log('motion: the hero walks and turns under the arrow keys, and stands still where less motion is asked for');

  // The sprites' motion, frame for frame against the desktop's.
  {
    const {shares, pictures, errors} = await playBoth(browser, server.url, desktopTool, motionScript, shotsDir);
    for (const [name, frame] of Object.entries(shares)) checkFrame(name, frame);
    for (const [name, shown] of Object.entries(motionShown)) {
      check((pictures[name] || []).some(shown), `frame ${name} shows no such frame of the motion: ` +
            (pictures[name] || []).map((p) => p.name + (p.mirrored ? ' mirrored' : '')).join(', '));
    }
    check(errors.length === 0, `the motion logged errors: ${errors.join(' | ')}`);
  }

  // The frames in English, the notes beside the classes and the help screen's own button among them,
  // against the desktop's in English.
  {
    const script = ['lang en', 'shot splash_en', 'click Button1', 'shot selection_en', 'click RadioButton2',
                    'click Button1', 'menu N1', 'shot characteristics_en', 'click Button1', 'menu Help1', 'shot help_en',
                    'get Form13.Label8.Caption'];
    const {answers, shares, errors} = await playBoth(browser, server.url, desktopTool, script, shotsDir);
    check(answers === 'To use magic, click the icon\n', `the page's commands answered ${JSON.stringify(answers)} in English`);
    for (const [name, frame] of Object.entries(shares)) checkFrame(name, frame);
    check(Object.keys(shares).length === 4, 'an English frame is missing');
    check(errors.length === 0, `the English frames logged errors: ${errors.join(' | ')}`);
  }

  // The feedback's frames, against the desktop's.
  {
    const {answers, shares, errors} = await playBoth(browser, server.url, desktopTool, feedbackScript, shotsDir);
    check(answers === 'Form3\n', `the feedback's walk ends on ${JSON.stringify(answers)}, not on the hub`);
    for (const [name, frame] of Object.entries(shares)) checkFrame(name, frame);
    check(Object.keys(shares).length === feedbackScript.filter((l) => l.startsWith('shot ')).length,
          'a feedback frame is missing');
    check(errors.length === 0, `the feedback's command entry logged errors: ${errors.join(' | ')}`);
  }

  await checkEndCard(browser, server, check, shotsDir);

  // A whole game to the victory's message box, answers and all, and the box's frame.
  {
    const script = fs.readFileSync(path.join(here, '../sim/full_game.sim'), 'utf8').split('\n');
    const expected = script.filter((l) => l.startsWith('#> ')).map((l) => l.slice(3) + '\n').join('');
    const lines = script.filter((l) => l.trim() !== '' && !l.startsWith('#'));
    const ok = lines.lastIndexOf('ok');
    lines.splice(ok, 0, 'shot victory');
    const {answers, shares, errors} = await playBoth(browser, server.url, desktopTool, lines, shotsDir);
    check(answers === expected, 'the whole game answered differently on the page than the script expects');
    checkFrame('victory', shares.victory);
    check(errors.length === 0, `the whole game logged errors: ${errors.join(' | ')}`);
  }
} finally {
  await close();
  server.close();
}
finish('page test passed');
