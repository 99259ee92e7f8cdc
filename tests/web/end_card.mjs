// After the victory the page shows its end card, not a black page, and the card's button starts a new game:
// played by a short replayed record whose hero beats the demon at the first blow.
import path from 'node:path';
import {expectTitle, open} from './harness.mjs';
import {colourAt, toPixel} from './tour.mjs';

// The splash, a human, the centre portal, a step off the line the demon stops on, the demon's one fall.
const kRecord = ['wait 300', 'click Button1', 'wait 100', 'click RadioButton1', 'click Button1', 'wait 100',
                 'set HeroAttack 20000', 'key 39 2', 'key 38 12', 'wait 100', 'key 39', 'wait 2000', 'ok', ''].join('\n');

// The card's button (frontend/end_card.cpp), in logical points.
const kButton = {x: 402, y: 422, w: 220, h: 48};

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

export async function checkEndCard(browser, server, check, shotsDir) {
  server.put('win.rec', kRecord);
  const {page, errors} = await open(browser, `${server.url}?replay=win.rec`, 1024, 744);
  const middle = [kButton.x + kButton.w / 2, kButton.y + kButton.h / 2];
  // The button's face (beside its caption), in the desktop's grey, on the card's dark face.
  let shown = false;
  for (const deadline = Date.now() + 30000; Date.now() < deadline && !shown;) {
    await pause(100);
    shown = await page.evaluate(() => document.title === 'orbovarn') &&
            await colourAt(page, kButton.x + 8, kButton.y + 8) === 'f0f0f0' && await colourAt(page, 300, 300) === '202020';
  }
  check(shown, 'no end card after the victory');
  if (!shown) {
    await page.close();
    return;
  }
  if (shotsDir) await page.screenshot({path: path.join(shotsDir, 'end-card.png')});
  await page.mouse.click(...toPixel(1024, 744, ...middle));
  try {
    await page.waitForNavigation({timeout: 10000});
    await expectTitle(page, 'Form1');
  } catch (e) {
    check(false, `the end card's button did not start a new game: ${e.message}`);
  }
  check(errors.length === 0, `the end card logged errors: ${errors.join(' | ')}`);
  await page.close();
  console.log('end card: shown after the victory, its button starts the game again');
}
