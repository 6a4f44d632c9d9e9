// The web build played in headless Chromium as a phone in landscape: the first launch with taps,
// a character carried by touch and one by the mouse, and the saved preferences kept over a reload.
// Run by `scripts/test web` after `scripts/web` (the build folder is PLAYHOUSE_WEB_BUILD, default
// build/web).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { GamePage, PHONE, launch, serve } from './game_page.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildFolder = process.env.PLAYHOUSE_WEB_BUILD || join(root, 'build/web');
const shots = join(buildFolder, 'test-shots');

let server, browser, context, game;

before(async () => {
  await mkdir(shots, { recursive: true });
  server = await serve(buildFolder);
  browser = await launch();
  context = await browser.newContext(PHONE);
  game = new GamePage(await context.newPage());
  await game.page.goto(server.url);
});

after(async () => {
  await browser?.close();
  server?.close();
});

test('the page fills a landscape phone screen at its pixel density', async () => {
  await game.waitForScene('Splash', 60);
  const size = await game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    const box = c.getBoundingClientRect();
    return { css: [box.width, box.height], pixels: [c.width, c.height], ratio: window.devicePixelRatio };
  });
  assert.deepEqual(size.css, [800, 400]);
  assert.deepEqual(size.pixels, [1600, 800], 'drawn at the device pixel ratio of 2');
});

test('a first launch: splash, the privacy note and the consent card, closed by taps; sound from the first touch', async () => {
  await game.waitForScene('0-Main Menu', 20);
  await game.waitForActive('Canvas/Privacy Panel', true);
  await game.page.screenshot({ path: join(shots, '1-first-launch.png') });
  await game.tap('Canvas/Privacy Panel/Card/OK Button');
  await game.waitFor('sound after the first touch', async () => (await game.audioState()) === 'running', 5);
  await game.waitForActive('Canvas/Consent Panel', true);
  await game.tap('Canvas/Consent Panel/Card/Accept Button');
  await game.waitForActive('Canvas/Consent Panel', false);
  assert.equal(await game.pref('ConsentSet'), 1);
  await game.page.screenshot({ path: join(shots, '2-main-menu.png') });
});

test('into the kitchen through the menus, and characters carried by touch and by mouse', async () => {
  await game.tap('Canvas/Play Button');
  await game.waitForScene('1-Selection', 20);
  // A first visit shows the room list off, gliding, before it takes a choice: wait for it to rest.
  const card = 'Canvas/Room List/Viewport/Content/card_kitchen';
  let last = null;
  await game.waitFor('the room list at rest', async () => {
    await game.page.waitForTimeout(400);
    const now = await game.pressPoint(card);
    const still = last && Math.abs(now.x - last.x) < 0.5 && now.x > 0;
    last = now;
    return still;
  });
  await game.tap(card);
  await game.waitForScene('2-Kitchen', 30);
  await game.page.waitForTimeout(1500);

  await game.tap('Canvas/Character Button');
  await game.page.waitForTimeout(1500);
  const girl = await game.pressPoint('Main Camera/Character Bar/P0/Girl');
  await game.touchDrag(girl, await game.worldPoint(0.6, -1.5));
  await game.waitFor('the girl on the left chair', async () => (await game.object('Chair Left/Seat/Girl')).found, 5);

  const boy = await game.pressPoint('Main Camera/Character Bar/P0/Boy');
  await game.mouseDrag(boy, await game.worldPoint(6.3, -1.5));
  await game.waitFor('the boy on the right chair', async () => (await game.object('Chair Right/Seat/Boy')).found, 5);
  await game.page.waitForTimeout(500);
  const picture = await game.page.screenshot({ path: join(shots, '3-kitchen.png') });
  assert.ok(picture.length > 20000, 'the kitchen is drawn, not a blank canvas');
});

test('a reload keeps the saved preferences: no first-launch panels again', async () => {
  // The save reaches the browser's storage within a frame of the write; give it a moment.
  await game.page.waitForTimeout(1000);
  await game.page.reload();
  await game.waitForScene('0-Main Menu', 60);
  assert.equal(await game.pref('ConsentSet'), 1);
  assert.equal(await game.pref('AdsPopUp'), 1);
  await game.page.waitForTimeout(1000);
  assert.equal((await game.object('Canvas/Privacy Panel')).active, false);
  assert.equal((await game.object('Canvas/Consent Panel')).active, false);
  await game.page.screenshot({ path: join(shots, '4-after-reload.png') });
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(game.errors, []);
});
