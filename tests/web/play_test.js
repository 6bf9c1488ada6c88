// Plays the web page in headless Chromium the way players do, with Chromium's default autoplay
// policy: through the launch and the first race into the garage with the mouse, merges two cars,
// buys cars and reloads at once (nothing lost), reloads again seconds later (no welcome-back
// reward), hides the tab (sound suspended) and shows it again after more than a minute (the
// welcome-back reward of exactly that absence), races by finger and keys, opens the game in a
// second tab (which says so and saves nothing; the first tab's career stays), and plays on a phone
// (390 x 844 at a device pixel ratio of 3, by finger). Then, each in a profile of its own: the
// player's name typed on the phone (player_name_case.js), the browser's reduced-motion wish on a
// first start (reduced_motion_case.js), and the page served insecurely to another machine
// (insecure_page_case.js). Where to press comes from the page's screen probe (app/screen_probe.h);
// every press is a real browser mouse or touch event. Screenshots must show a picture, and the
// console of a normal load and play must stay free of warnings and errors.
//   node tests/web/play_test.js <folder with torqueyard.html> <folder for screenshots>
//   WEB_TEST_CASES=name,motion,insecure (of desktop, phone, name, motion, insecure) plays only those.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve, sleep, probe, css, until, tap, drag, answer, race, frameTimes, cars, levels, started, garage} =
  require('./page_driver');
const {playerNameOnPhone} = require('./player_name_case');
const {reducedMotionFirstStart} = require('./reduced_motion_case');
const {insecurePage} = require('./insecure_page_case');

const pageDir = path.resolve(process.argv[2] || 'build-web/game');
const outDir = path.resolve(process.argv[3] || 'build-web/test-output');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const width = 540, height = 960;
const phoneViewport = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
let passed = 0, failed = 0;

function check(what, ok) {
  if (ok) { ++passed; console.log(`ok: ${what}`); } else { ++failed; console.log(`FAILED: ${what}`); }
}

// Test hooks, put into the page by the test alone before the page's own script runs: the page's
// wall clock can be moved on, a hidden tab can be shown to the page, and what the page writes to
// local storage and IndexedDB is counted.
function installHooks() {
  const realNow = Date.now.bind(Date);
  window.tyTestClockShift = 0;
  Date.now = () => realNow() + window.tyTestClockShift;
  window.tyTestWrites = {local: 0, indexedDB: 0};
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (String(key).startsWith('torqueyard')) window.tyTestWrites.local++;
    return setItem.call(this, key, value);
  };
  for (const name of ['put', 'add', 'delete', 'clear']) {
    const original = IDBObjectStore.prototype[name];
    IDBObjectStore.prototype[name] = function (...args) { window.tyTestWrites.indexedDB++; return original.apply(this, args); };
  }
  // The garage's record as the page is left (what its last save holds), kept across the reload.
  window.addEventListener('pagehide', () => {
    if (typeof Module !== 'undefined' && Module._ty_web_probe && Module.tyStarted)
      sessionStorage.setItem('tyTestLeftWith', Module.UTF8ToString(Module._ty_web_probe()));
  });
  window.tyTestSetHidden = hidden => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => hidden ? 'hidden' : 'visible'});
    document.dispatchEvent(new Event('visibilitychange'));
  };
}

// A page whose console warnings and errors are kept (allowed: lines that are expected there).
async function openPage(target, messages, allowed, viewport) {
  const page = await target.newPage();
  if (viewport) await page.setViewport(viewport);
  page.byFinger = !!(viewport && viewport.isMobile);
  await page.evaluateOnNewDocument(installHooks);
  page.on('console', message => {
    const type = message.type();
    const text = message.text();
    if ((type === 'error' || type === 'warn' || type === 'warning') && !(allowed && allowed.test(text)))
      messages.push(`${type}: ${text}`);
    if (process.env.WEB_TEST_VERBOSE || type === 'error' || type === 'warn') console.log(`[page ${type}] ${text}`);
  });
  page.on('pageerror', error => messages.push(String(error)));
  return page;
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

const audioState = page => page.evaluate(() => {
  const audio = typeof Module !== 'undefined' && Module.tyAudio;
  return {context: !!(audio && audio.context), state: audio && audio.context ? audio.context.state : null,
          worklet: !!(audio && audio.worklet), posted: audio ? audio.framesPosted || 0 : 0};
});

// Reloads and waits for the garage at rest; says whether a welcome-back offer showed on the way,
// and what the garage's record held as the page was left.
async function reload(page, what) {
  await page.reload({waitUntil: 'load'});
  const leftText = await page.evaluate(() => sessionStorage.getItem('tyTestLeftWith'));
  const left = leftText ? levels(JSON.parse(leftText)) : null;
  await started(page);
  // The record as loaded, before anything is pressed (an offer answered later may bring a car).
  const found = levels(await until(page, 'the loaded record', s => s.player, 30));
  let welcomeBack = null;
  const watch = s => { if (s.welcomeBack && !welcomeBack) welcomeBack = s.welcomeBack; };
  let state = await garage(page, 120, watch);
  // The offer opens soon after the garage: look a little longer.
  const end = Date.now() + 4000;
  while (Date.now() < end) { state = await probe(page); watch(state); await sleep(250); }
  state = await garage(page, 30, watch);
  console.log(`${what}: left with ${JSON.stringify(left)}, found ${JSON.stringify(found)}, ` +
              `welcome back ${JSON.stringify(welcomeBack)}`);
  return {state, welcomeBack, left, found};
}

async function mergeTwo(page) {
  const end = Date.now() + 180000;
  while (Date.now() < end) {
    const state = await probe(page);
    if (!state.garage || state.racing) { await answer(page, state); await sleep(500); continue; }
    if (state.garage.merging) { await sleep(300); continue; }
    const count = cars(state).length;
    const merged = () => until(page, 'the merge', s => s.garage && !s.garage.merging && cars(s).length === count - 1, 20,
                               s => answer(page, s)).catch(() => null);
    if (state.lesson && state.lesson.kind === 'drag') {
      // The tutorial's merge: its hand shows which car goes onto which.
      await drag(page, state, state.lesson.from, state.lesson.to);
      if (await merged()) return true;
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
      await drag(page, state, pair[0].at, pair[1].at);
      if (await merged()) return true;
      continue;
    }
    if (state.garage.quickBuy) { await tap(page, state, state.garage.quickBuy); await sleep(800); continue; }
    await sleep(500);
  }
  return false;
}

// Buys count cars with the quick-buy button (fewer when it does not come); the state afterwards.
async function buyCars(page, count) {
  await garage(page, 60);
  await sleep(2000);
  let state = await garage(page, 60);
  for (let bought = 0; bought < count; ++bought) {
    const ready = await until(page, 'the quick-buy button', s => s.garage && s.garage.quickBuy && !s.garage.merging &&
                                                                 !s.lesson && !s.offer, 30, s => answer(page, s))
      .catch(() => null);
    if (!ready) break;
    const before = levels(ready).length;
    await tap(page, ready, ready.garage.quickBuy);
    const after = await until(page, 'the bought car', s => s.player && levels(s).length > before, 10).catch(() => null);
    if (!after) break;
    state = after;
  }
  return state;
}

async function desktop(browser, url, messages) {
  const page = await openPage(browser, messages, null, {width, height, hasTouch: true});
  await page.goto(url, {waitUntil: 'load'});
  await started(page);
  check('the page loads and the game starts', true);
  await page.waitForFunction('document.getElementById("loader").hidden === true', {timeout: 30000});
  check('the page\'s loading screen gives way to the game\'s first frame', true);
  check('no sound before the player\'s first gesture', !(await audioState(page)).context);

  // The launch: a first race for a new player, then its results, then the garage.
  let state = await until(page, 'the first race or the garage', s => !s.loading && (s.steer || s.garage), 120);
  if (state.steer) {
    await sleep(1000);
    await screenshot(page, 'first-race');
    await race(page, 300);
    check('the first race is driven to its results', true);
  }
  await until(page, 'the garage', s => s.garage && !s.racing && !s.loading && !s.collect, 300, s => answer(page, s));
  await sleep(1500);
  await screenshot(page, 'garage');
  const sound = await audioState(page);
  await sleep(500);
  const later = await audioState(page);
  check(`sound plays after the first gesture, through an AudioWorklet (${JSON.stringify(later)})`,
        sound.state === 'running' && later.worklet && later.posted > sound.posted);

  check('two equal cars merge into one by dragging', await mergeTwo(page));

  // Buy and leave at once: the reload does not wait for anything.
  const beforeBuying = levels(await garage(page, 60));
  state = await buyCars(page, 2);
  const bought = levels(state);
  check(`cars are bought (${JSON.stringify(beforeBuying)}, then ${JSON.stringify(bought)})`, bought.length > beforeBuying.length);
  let after = await reload(page, 'after the reload at once');
  check(`a reload at once keeps the bought cars (${JSON.stringify(bought)} bought, ${JSON.stringify(after.left)} as the ` +
        `page was left, ${JSON.stringify(after.found)} after)`,
        JSON.stringify(after.found) === JSON.stringify(after.left) &&
        bought.every(level => after.left.includes(level)));
  check('a reload at once offers no welcome-back reward', after.welcomeBack === null);
  await screenshot(page, 'garage-after-reload');
  await sleep(5000);
  after = await reload(page, 'after the reload seconds later');
  check('a reload seconds later offers no welcome-back reward', after.welcomeBack === null);
  check(`and keeps the garage (${JSON.stringify(after.left)} as the page was left, ${JSON.stringify(after.found)} after)`,
        JSON.stringify(after.found) === JSON.stringify(after.left));

  // A hidden tab is silent, and sounds again when shown (a key the game does not use is this
  // page's first gesture since the reload).
  await page.keyboard.press('KeyQ');
  await page.waitForFunction('Module.tyAudio && Module.tyAudio.context && Module.tyAudio.context.state === "running"',
                             {timeout: 10000}).catch(() => null);
  await page.evaluate(() => tyTestSetHidden(true));
  await sleep(600);
  const hidden = await audioState(page);
  await page.evaluate(() => tyTestSetHidden(false));
  await sleep(600);
  const shown = await audioState(page);
  check(`a hidden tab's sound is suspended (${hidden.state}) and resumes when shown (${shown.state})`,
        hidden.state === 'suspended' && shown.state === 'running');

  // A race from the garage's button, pressed with a finger this time.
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
    const button = css(page, state, state.garage.race);
    await page.touchscreen.tap(button.x, button.y);
    byFinger = await until(page, 'the race', s => s.racing, 10).then(() => true).catch(() => false);
  }
  check('the race button answers a finger', byFinger);
  state = await until(page, 'the race', s => s.steer && !s.loading, 120, s => answer(page, s));
  await sleep(1500);
  await screenshot(page, 'race');
  await page.keyboard.down('ArrowLeft');
  await sleep(400);
  await page.keyboard.up('ArrowLeft');
  state = await probe(page);
  check('the race goes on while steered with the keys', state.racing && state.steer !== null);
  await race(page, 300);
  await garage(page, 120);
  return page;
}

// Hidden, then shown five minutes later, with no frame between: the game hears both, in order.
// (The page's clock stays five minutes ahead afterwards, so this comes last for the tab.)
async function hiddenAway(page) {
  await garage(page, 30);
  const away = 300;
  await page.evaluate(seconds => {
    tyTestSetHidden(true);
    tyTestClockShift += seconds * 1000;
    tyTestSetHidden(false);
  }, away);
  const state = await until(page, 'the welcome-back offer', s => s.welcomeBack, 15).catch(() => null);
  const offered = state && state.welcomeBack;
  const seconds = offered && BigInt(offered.perSecond) > 0n ? Number(BigInt(offered.reward) / BigInt(offered.perSecond)) : -1;
  check(`a tab shown again after ${away} s offers the welcome-back reward of that absence (${seconds} s)`,
        seconds >= away && seconds <= away + 5);
  await garage(page, 30);
}

// The service worker kept the page: without a network it starts all the same, with its career.
async function offline(page) {
  const kept = await page.evaluate(() => navigator.serviceWorker.ready.then(() => true)).catch(() => false);
  check('the page installs its service worker', kept);
  if (!kept) return;
  // The worker keeps the page as it installs; wait until every file is in its cache.
  await page.waitForFunction(() => caches.open('torqueyard-page').then(cache => cache.keys()).then(keys => keys.length >= 8),
                             {timeout: 60000, polling: 500}).catch(() => null);
  await page.setOfflineMode(true);
  try {
    const after = await reload(page, 'the reload without a network');
    check(`without a network the page starts with its career (${JSON.stringify(after.left)} as it was left, ` +
          `${JSON.stringify(after.found)} after)`, JSON.stringify(after.found) === JSON.stringify(after.left));
  } finally {
    await page.setOfflineMode(false);
  }
}

// A second tab of the same browser profile plays, says so, and writes nothing.
async function secondTab(browser, first, url) {
  const messages = [];
  const page = await openPage(browser, messages, /open in another tab/);
  await page.goto(url, {waitUntil: 'load'});
  await started(page);
  let state = await until(page, 'the second tab\'s game', s => s.player && !s.loading && (s.garage || s.steer), 120);
  const notice = await page.evaluate(() => {
    const n = document.getElementById('notice');
    return n && !n.hidden ? n.textContent : '';
  });
  check(`the second tab says the game is open in another tab ("${notice}")`, /open in another tab/.test(notice));
  check('the second tab does not save', state.player.saves === false);
  // It plays on: a purchase there, then it is left.
  state = await garage(page, 60).catch(() => probe(page));
  if (state.garage && state.garage.quickBuy) { await tap(page, state, state.garage.quickBuy); await sleep(1500); }
  await page.evaluate(() => { tyTestSetHidden(true); window.dispatchEvent(new Event('pagehide')); });
  await sleep(1000);
  const writes = await page.evaluate(() => tyTestWrites);
  check(`the second tab wrote nothing to the browser's storage (${JSON.stringify(writes)})`,
        writes.local === 0 && writes.indexedDB === 0);
  check(`the second tab's console says nothing else${messages.length ? ': ' + messages.slice(0, 3).join(' | ') : ''}`,
        messages.length === 0);
  await page.close();
  const after = await reload(first, 'the first tab after the second');
  check(`the first tab's career is intact (${JSON.stringify(after.left)} as it was left, ${JSON.stringify(after.found)} after)`,
        JSON.stringify(after.found) === JSON.stringify(after.left));
}

// A phone: 390 x 844 CSS pixels at a ratio of 3, by finger, in a profile of its own.
async function phone(browser, url, messages) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, messages, null, phoneViewport);
  await page.goto(url, {waitUntil: 'load'});
  await started(page);
  const buffer = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(`the phone's drawing buffer is capped and scaled up (${buffer[0]} x ${buffer[1]} for 390 x 844 at 3)`,
        buffer[0] === 780 && buffer[1] === 1688);
  let state = await until(page, 'the first race on the phone', s => !s.loading && (s.steer || s.garage), 120);
  if (state.steer) {
    const racing = race(page, 300);
    await sleep(4000);
    const times = await frameTimes(page, 5);
    console.log(`phone frame times in the race: mean ${times.mean.toFixed(1)} ms, p95 ${times.p95.toFixed(1)} ms (${times.frames} frames)`);
    await racing;
    check('the phone drives the first race by finger', true);
  }
  await until(page, 'the phone\'s garage', s => s.garage && !s.racing && !s.loading && !s.collect, 300, s => answer(page, s));
  await sleep(1500);
  await phoneGarageKept(page);
  await screenshot(page, 'phone-garage');
  const times = await frameTimes(page, 5);
  console.log(`phone frame times in the garage: mean ${times.mean.toFixed(1)} ms, p95 ${times.p95.toFixed(1)} ms (${times.frames} frames)`);
  await page.setViewport({width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  await sleep(500);
  const hint = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  check(`a phone held sideways is asked to turn (${hint})`, hint !== 'none');
  await screenshot(page, 'phone-sideways');
  await context.close();
}

// The phone's garage at rest is an interface-only frame: kept, and redrawn only where it changed
// (the turning car preview, coins in the air), not whole each frame.
async function phoneGarageKept(page) {
  const frames = [];
  for (let i = 0; i < 12; ++i) {
    frames.push(await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._ty_web_frame_stats()))));
    await sleep(100);
  }
  const kept = frames.filter(f => f.kept === 1).length;
  const share = Math.max(...frames.map(f => f.redrawnPixels / f.pixels));
  check(`the phone's garage is kept and redrawn where it changed (${kept} of ${frames.length} frames kept, ` +
        `at most ${(100 * share).toFixed(1)} % of the buffer redrawn)`, kept === frames.length && share < 0.5);
}

// A newcomer's start on a phone: the page marks each step of its start, the loading screen runs
// the game's frames ahead of the animation frames, and the race's 3D scene is drawn with fewer
// pixels than the drawing buffer (whose interface keeps all of them).
async function phoneStart(browser, url, messages) {
  const context = await browser.createBrowserContext();
  const viewport = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
  const page = await openPage(context, messages, null, viewport);
  await page.evaluateOnNewDocument(() => {
    window.tyTestAnimationFrames = 0;
    const count = () => { ++window.tyTestAnimationFrames; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  await page.goto(url, {waitUntil: 'load'});
  await started(page);
  const counts = async () => page.evaluate(() => [window.tyTestAnimationFrames, JSON.parse(Module.UTF8ToString(Module._ty_web_probe())).frame]);
  await until(page, 'the loading screen', s => s.loading, 60);
  const atLoading = await counts();
  await until(page, 'the first race on screen', s => s.steer && !s.loading && s.racing, 120);
  const atRace = await counts();
  const animationFrames = atRace[0] - atLoading[0], gameFrames = atRace[1] - atLoading[1];
  check(`the loading screen runs the game ahead (${gameFrames} game frames in ${animationFrames} animation frames)`,
        gameFrames > 2 * animationFrames);
  const steps = ['code-received', 'code-compiled', 'main', 'sounds-made', 'game-made', 'storage-read', 'game-started', 'first-frame'];
  const marked = await page.evaluate(() => performance.getEntriesByType('mark').map(m => m.name));
  const order = steps.map(step => marked.indexOf('ty-' + step));
  check(`the page marks the steps of its start in order (${marked.join(', ')})`,
        order.every((at, i) => at >= 0 && (i === 0 || at > order[i - 1])) && marked.includes('ty-data-received'));
  await sleep(1500);
  const scale = await page.evaluate(() => Module._ty_web_scene_scale());
  const buffer = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(`the phone's race scene is drawn with fewer pixels than its ${buffer[0]} x ${buffer[1]} buffer ` +
        `(${Math.round(buffer[0] * scale)} across)`, scale > 0 && buffer[0] * scale <= 1.25 * 390 + 1 && buffer[0] === 780);
  await screenshot(page, 'phone-race');
  await context.close();
}

async function main() {
  fs.mkdirSync(outDir, {recursive: true});
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/torqueyard.html?seed=5&ads=instant`;
  const profile = fs.mkdtempSync(path.join(outDir, `profile-${process.pid}-`));
  // Chromium's own autoplay policy, as players get it: sound only after a gesture.
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', `--window-size=${width},${height}`],
  });
  const messages = [];
  const harness = {openPage, check, screenshot};
  // Each case plays in a browser profile of its own but the desktop's, which its later steps share.
  const cases = {
    desktop: async () => {
      const first = await desktop(browser, url, messages);
      await secondTab(browser, first, url);
      await hiddenAway(first);
      await offline(first);
      await first.close();
    },
    phone: () => phone(browser, url, messages),
    start: () => phoneStart(browser, url, messages),
    name: () => playerNameOnPhone(harness, browser, url, phoneViewport, messages),
    motion: () => reducedMotionFirstStart(harness, browser, url, messages),
    insecure: () => insecurePage(harness, browser, pageDir, messages),
  };
  // WEB_TEST_CASES=name,insecure plays only those.
  const chosen = process.env.WEB_TEST_CASES ? process.env.WEB_TEST_CASES.split(',') : Object.keys(cases);
  try {
    for (const name of chosen) {
      if (!cases[name]) { check(`a case named ${name} exists`, false); continue; }
      try {
        await cases[name]();
      } catch (error) {
        check(`the ${name} case plays through (${error.stack || error.message})`, false);
      }
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  check(`the page's console has no warnings or errors${messages.length ? ': ' + messages.slice(0, 4).join(' | ') : ''}`,
        messages.length === 0);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
