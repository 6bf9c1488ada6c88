// Plays the web page in headless Chromium the way a person does, with the mouse: through the
// launch and the first race into the garage, merges two cars, reloads the page and finds the
// merged car again, then starts a race. Where to press comes from the page's screen probe
// (app/screen_probe.h); every press is a real browser mouse event on the canvas. Screenshots must
// show a picture (not blank, not one colour), and the page's console must stay free of errors.
//   node tests/web/play_test.js <folder with torqueyard.html> <folder for screenshots>
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const pageDir = path.resolve(process.argv[2] || 'build-web/game');
const outDir = path.resolve(process.argv[3] || 'build-web/test-output');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const width = 540, height = 960;
let passed = 0, failed = 0;

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream'};
function serve() {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(pageDir, name);
    if (!name || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
    response.writeHead(200, {'Content-Type': types[path.extname(name)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function probe(page) {
  const text = await page.evaluate(() => (typeof Module !== 'undefined' && Module._ty_web_probe)
    ? Module.UTF8ToString(Module._ty_web_probe()) : 'null');
  return JSON.parse(text);
}

// A point of the probe (screen pixels from the lower-left) in the page's CSS pixels.
function css(state, point) {
  const [w, h] = state.screen;
  return {x: point[0] * width / w, y: (h - 1 - point[1]) * height / h};
}

async function until(page, what, predicate, seconds, onEachLook) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const state = await probe(page);
    if (state && predicate(state)) return state;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(state).slice(0, 600)}`);
    if (state && onEachLook) await onEachLook(state);
    await sleep(250);
  }
}

async function tap(page, state, point) {
  const p = css(state, point);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await sleep(80);
  await page.mouse.up();
}

async function drag(page, state, from, to) {
  const a = css(state, from), b = css(state, to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await sleep(120);
  await page.mouse.move(b.x, b.y, {steps: 12});
  await sleep(120);
  await page.mouse.up();
}

// Answers whatever the game asks on the way: the tutorial's lessons first (while one shows, only
// what its hand points at answers), then offers and notices, a race's results.
async function answer(page, state) {
  if (state.lesson) {
    if (state.lesson.kind === 'tap') { await tap(page, state, state.lesson.at); await sleep(600); }
    else if (state.lesson.kind === 'drag') { await drag(page, state, state.lesson.from, state.lesson.to); await sleep(900); }
    return;
  }
  if (state.collect) { await tap(page, state, state.collect); await sleep(500); return; }
  if (state.offer) { await tap(page, state, state.offer); await sleep(500); }
}

// Holds the steering area and sways gently, as a finger does, until the results show.
async function race(page, seconds) {
  const end = Date.now() + seconds * 1000;
  let held = null, i = 0;
  for (;;) {
    const state = await probe(page);
    if (state.collect || (!state.racing && state.garage)) break;
    if (Date.now() > end) throw new Error(`the race did not end: ${JSON.stringify(state).slice(0, 400)}`);
    const settling = state.lesson && state.lesson.kind === 'settling';
    if (state.steer && !state.loading && !settling) {
      const [x, y, w, h] = state.steer;
      const centre = css(state, [x + w / 2, y + h * 0.3]);
      if (!held) { held = centre; await page.mouse.move(centre.x, centre.y); await page.mouse.down(); }
      await page.mouse.move(held.x + Math.sin(i++ / 3) * 30, held.y, {steps: 2});
    }
    await sleep(150);
  }
  if (held) await page.mouse.up();
}

// Frames the page ran over a few seconds of wall time, for bench/README.md (not a pass condition).
async function frameTime(page, what) {
  const first = await probe(page), start = Date.now();
  await sleep(5000);
  const last = await probe(page), seconds = (Date.now() - start) / 1000;
  const frames = last.frame - first.frame;
  console.log(`frame time in ${what}: ${(1000 * seconds / Math.max(frames, 1)).toFixed(1)} ms (${frames} frames in ${seconds.toFixed(1)} s)`);
}

async function screenshot(page, name) {
  const file = path.join(outDir, name + '.png');
  const data = await page.screenshot({path: file});
  // Decode in the page and count colours: a real frame has many, a blank or failed one has one.
  const colours = await page.evaluate(async base64 => {
    const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | pixels[i + 2] >> 3);
    return seen.size;
  }, Buffer.from(data).toString('base64'));
  check(`the ${name} screenshot shows a picture (${colours} colours)`, colours >= 24);
}

function check(what, ok) {
  if (ok) { ++passed; console.log(`ok: ${what}`); } else { ++failed; console.log(`FAILED: ${what}`); }
}

function cars(state) { return state.garage.slots.filter(s => s.status === 'car'); }

async function main() {
  fs.mkdirSync(outDir, {recursive: true});
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/torqueyard.html?seed=5&ads=instant`;
  const profile = fs.mkdtempSync(path.join(outDir, `profile-${process.pid}-`));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', `--window-size=${width},${height}`,
           '--autoplay-policy=no-user-gesture-required'],
    defaultViewport: {width, height, hasTouch: true},
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('console', message => {
      if (message.type() === 'error') errors.push(message.text());
      if (process.env.WEB_TEST_VERBOSE || message.type() === 'error') console.log(`[page ${message.type()}] ${message.text()}`);
    });
    page.on('pageerror', error => errors.push(String(error)));
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction('typeof Module !== "undefined" && Module.tyStarted === true', {timeout: 120000});
    check('the page loads and the game starts', true);

    // The launch: a first race for a new player, then its results, then the garage.
    let state = await until(page, 'the first race or the garage', s => !s.loading && (s.steer || s.garage), 120);
    if (state.steer) {
      await sleep(1000);
      await screenshot(page, 'first-race');
      await race(page, 300);
      check('the first race is driven to its results', true);
    }
    state = await until(page, 'the garage', s => s.garage && !s.racing && !s.loading && !s.collect, 300,
                        s => answer(page, s));
    await sleep(1500);
    await screenshot(page, 'garage');
    await frameTime(page, 'the garage');
    check('the garage opens after the launch', true);

    // Merge: open gift boxes and buy until two cars of one level stand in the garage, then drag one onto the other.
    let merged = false;
    const before = state.player.maxCarLevel;
    const end = Date.now() + 180000;
    while (!merged && Date.now() < end) {
      state = await probe(page);
      if (!state.garage || state.racing) { await answer(page, state); await sleep(500); continue; }
      if (state.garage.merging) { await sleep(300); continue; }
      if (state.lesson && state.lesson.kind === 'drag') {
        // The tutorial's merge: its hand shows which car goes onto which.
        const count = cars(state).length;
        await drag(page, state, state.lesson.from, state.lesson.to);
        const after = await until(page, 'the lesson\'s merge', s => s.garage && !s.garage.merging && cars(s).length === count - 1,
                                  20).catch(() => null);
        merged = after !== null;
        if (merged) state = after;
        continue;
      }
      if (state.lesson || state.offer || state.collect) { await answer(page, state); await sleep(300); continue; }
      const gift = state.garage.slots.find(s => s.status === 'gift');
      if (gift) { await tap(page, state, gift.at); await sleep(800); continue; }
      const list = cars(state);
      let pair = null;
      for (let i = 0; i < list.length && !pair; ++i)
        for (let j = i + 1; j < list.length && !pair; ++j)
          if (list[i].level === list[j].level) pair = [list[i], list[j]];
      if (pair) {
        const count = list.length;
        await drag(page, state, pair[0].at, pair[1].at);
        const after = await until(page, 'the merge', s => s.garage && !s.garage.merging && cars(s).length === count - 1, 20,
                                  s => answer(page, s)).catch(() => null);
        merged = after !== null;
        if (merged) state = after;
        continue;
      }
      if (state.garage.quickBuy) { await tap(page, state, state.garage.quickBuy); await sleep(800); continue; }
      await sleep(500);
    }
    check('two equal cars merge into one by dragging', merged);
    const mergedLevels = cars(state).map(s => s.level).sort();
    const savedLevel = Math.max(before, ...mergedLevels);

    // The save is copied to the browser's storage after it is written; then reload.
    await page.waitForFunction(
      'Module.tyStorage && Module.tyStorage.copies > 0 && !Module.tyStorage.copying', {timeout: 30000});
    await sleep(2000);
    await page.waitForFunction('!Module.tyStorage.copying', {timeout: 30000});
    await page.reload({waitUntil: 'load'});
    await page.waitForFunction('typeof Module !== "undefined" && Module.tyStarted === true', {timeout: 120000});
    state = await until(page, 'the garage after the reload', s => s.garage && !s.racing && !s.loading, 120,
                        s => answer(page, s));
    await sleep(1000);
    state = await probe(page);
    const reloaded = cars(state).map(s => s.level).sort();
    check(`the reload keeps the garage (${JSON.stringify(mergedLevels)} before, ${JSON.stringify(reloaded)} after)`,
          JSON.stringify(reloaded) === JSON.stringify(mergedLevels) && state.player.maxCarLevel >= savedLevel);
    await screenshot(page, 'garage-after-reload');

    // A race from the garage's button, pressed with a finger this time (after any lessons).
    let byFinger = false;
    const raceEnd = Date.now() + 180000;
    while (!byFinger && Date.now() < raceEnd) {
      state = await probe(page);
      if (state.racing) break;
      if (!state.garage || state.garage.merging || state.lesson || state.offer || state.collect || !state.garage.race) {
        await answer(page, state);
        await sleep(300);
        continue;
      }
      const button = css(state, state.garage.race);
      await page.touchscreen.tap(button.x, button.y);
      byFinger = await until(page, 'the race', s => s.racing, 10).then(() => true).catch(() => false);
    }
    check('the race button answers a finger', byFinger);
    state = await until(page, 'the race', s => s.steer && !s.loading, 120, s => answer(page, s));
    await sleep(1500);
    check('the race button starts a race', true);
    await screenshot(page, 'race');
    await frameTime(page, 'a race');
    // The arrow keys steer too.
    await page.keyboard.down('ArrowLeft');
    await sleep(400);
    await page.keyboard.up('ArrowLeft');
    state = await probe(page);
    check('the race goes on while steered with the keys', state.racing && state.steer !== null);
  } catch (error) {
    check(`the play-through runs (${error.message})`, false);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  check(`the page's console has no errors${errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''}`, errors.length === 0);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
