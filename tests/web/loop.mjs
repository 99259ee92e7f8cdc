// The shared loop as a player meets it on the page: Enter presses the splash's and the selection's
// buttons, a hand over what takes a click, frames drawn only where they change, and the game's clock
// standing while paused or hidden.
import {canvasPixels, expectTitle, open} from './harness.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const samePixels = (a, b) => a.rgba.equals(b.rgba);
// The game time a record has reached: its waits added up.
const gameTime = (record) => record.split('\n').filter((l) => l.startsWith('wait '))
  .reduce((sum, l) => sum + Number(l.slice(5)), 0);

export async function checkLoop(browser, url, check) {
  const {page, errors} = await open(browser, `${url}?record`, 1024, 744);
  await expectTitle(page, 'Form1');
  const opened = Date.now();
  const cursor = () => page.evaluate(() => getComputedStyle(document.getElementById('canvas')).cursor);
  await page.mouse.move(485, 396);  // the splash's button
  await page.waitForFunction(() => getComputedStyle(document.getElementById('canvas')).cursor === 'pointer',
                             {timeout: 5000}).catch(() => {});
  check(await cursor() === 'pointer', `over the splash's button the pointer is "${await cursor()}", not a hand`);
  await page.mouse.move(20, 600);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('canvas')).cursor !== 'pointer',
                             {timeout: 5000}).catch(() => {});
  check(await cursor() !== 'pointer', 'away from every button the pointer is still a hand');

  // Keyboard only: Enter on the splash, a class, Enter on the selection.
  await page.keyboard.press('Enter');
  await expectTitle(page, 'Form2');
  await page.mouse.click(528, 152);
  await page.keyboard.press('Enter');
  await expectTitle(page, 'Form3');

  // Into the warriors' arena, where the enemies chase the hero.
  for (let i = 0; i < 34; ++i) await page.keyboard.press('ArrowRight');
  await expectTitle(page, 'Form5');
  await pause(300);

  // P: nothing moves for a while; P again: the warriors come on.
  await page.keyboard.press('p');
  await pause(200);
  const paused = await canvasPixels(page);
  await pause(1500);
  check(samePixels(paused, await canvasPixels(page)), 'the arena moved while paused');
  // The fight was drawn only where each frame changed: the canvas holds
  // exactly what drawing the frame whole gives.
  await page.evaluate(() => Module.redrawWhole());
  check(samePixels(paused, await canvasPixels(page)), 'frames drawn where they changed left other pixels than whole ones');
  await page.keyboard.press('ArrowDown');  // does not reach the game while paused
  await page.keyboard.press('p');
  let moved = false;
  for (const deadline = Date.now() + 5000; !moved && Date.now() < deadline; await pause(100)) {
    moved = !samePixels(paused, await canvasPixels(page));
  }
  check(moved, 'the arena did not move again after the second P');

  // Hidden behind another tab, the game stands still too.
  const other = await browser.newPage();
  await other.bringToFront();
  await pause(3000);
  await page.bringToFront();
  await pause(300);
  await other.close();

  const record = await page.evaluate(() => Module.recordText());
  const wall = Date.now() - opened;
  const played = gameTime(record);
  console.log(`loop: ${wall} ms on the page, ${played} ms of it played (1.5 s paused and 3 s hidden are not)`);
  check(played <= wall - 4500, `the game played ${played} ms of ${wall}: the pause or the hidden tab was played`);
  check(!record.includes('key 40'), 'a key pressed while paused reached the game');
  check(record.includes('click 485 396') || record.includes('click 485'), 'Enter on the splash is not a click on its button');
  check(errors.length === 0, `the loop test logged errors: ${errors.join(' | ')}`);
  await page.close();
  console.log('loop: Enter presses buttons, a hand over them, the clock stands while paused or hidden');
}
