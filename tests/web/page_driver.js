// Drives the web page in headless Chromium as a person does: a static server for the built page
// (it hands out the precompressed copies, as scripts/web_serve.py does, and counts the bytes it
// sent), the page's screen probe (app/screen_probe.h), presses and drags with the mouse or a
// finger, and a player that answers whatever the game asks. The browser test (play_test.js) and
// the browser benchmark (bench/web_bench.js) share it.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};

/** Serves pageDir on host (127.0.0.1 unless given) at a free port; server.bytesSent counts the
 *  bodies sent. */
function serve(pageDir, host = '127.0.0.1') {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(pageDir, name);
    if (!name || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
    const modified = fs.statSync(file).mtime.toUTCString();
    if (request.headers['if-modified-since'] === modified) {
      response.writeHead(304, {'Last-Modified': modified});
      response.end();
      return;
    }
    const accepted = request.headers['accept-encoding'] || '';
    let served = file;
    const headers = {'Content-Type': types[path.extname(name)] || 'application/octet-stream', 'Cache-Control': 'no-cache',
                     'Vary': 'Accept-Encoding', 'Last-Modified': modified};
    for (const [suffix, token] of [['.br', 'br'], ['.gz', 'gzip']]) {
      if (accepted.includes(token) && fs.existsSync(file + suffix)) {
        served = file + suffix;
        headers['Content-Encoding'] = token;
        break;
      }
    }
    const body = fs.readFileSync(served);
    headers['Content-Length'] = body.length;
    server.bytesSent += body.length;
    server.files[name] = body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  server.bytesSent = 0;
  server.files = {};
  return new Promise(resolve => server.listen(0, host, () => resolve(server)));
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function probe(page) {
  const text = await page.evaluate(() => (typeof Module !== 'undefined' && Module._ty_web_probe)
    ? Module.UTF8ToString(Module._ty_web_probe()) : 'null');
  return JSON.parse(text);
}

// A point of the probe (screen pixels from the lower-left) in the page's CSS pixels.
function css(page, state, point) {
  const {width, height} = page.viewport();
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

/** Presses with the mouse, or with a finger on a page made with touch. */
async function tap(page, state, point) {
  const p = css(page, state, point);
  if (page.byFinger) { await page.touchscreen.tap(p.x, p.y); return; }
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await sleep(80);
  await page.mouse.up();
}

async function drag(page, state, from, to) {
  const a = css(page, state, from), b = css(page, state, to);
  if (page.byFinger) {
    await page.touchscreen.touchStart(a.x, a.y);
    await sleep(120);
    for (let i = 1; i <= 12; ++i) await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / 12, a.y + (b.y - a.y) * i / 12);
    await sleep(120);
    await page.touchscreen.touchEnd();
    return;
  }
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
      const centre = css(page, state, [x + w / 2, y + h * 0.3]);
      const to = {x: (held || centre).x + Math.sin(i++ / 3) * 30, y: centre.y};
      if (page.byFinger) {
        if (!held) { held = centre; await page.touchscreen.touchStart(centre.x, centre.y); }
        await page.touchscreen.touchMove(to.x, to.y);
      } else {
        if (!held) { held = centre; await page.mouse.move(centre.x, centre.y); await page.mouse.down(); }
        await page.mouse.move(to.x, to.y, {steps: 2});
      }
    }
    await sleep(150);
  }
  if (held) {
    if (page.byFinger) await page.touchscreen.touchEnd();
    else await page.mouse.up();
  }
}

/** The animation frames the page showed over a few seconds: the mean and the 95th percentile. */
async function frameTimes(page, seconds) {
  return page.evaluate(seconds => new Promise(resolve => {
    const gaps = [];
    let last = 0;
    const end = performance.now() + seconds * 1000;
    const step = now => {
      if (last) gaps.push(now - last);
      last = now;
      if (now < end) { requestAnimationFrame(step); return; }
      gaps.sort((a, b) => a - b);
      const mean = gaps.reduce((a, b) => a + b, 0) / Math.max(gaps.length, 1);
      resolve({frames: gaps.length, mean, p95: gaps[Math.min(gaps.length - 1, Math.floor(gaps.length * 0.95))] || 0});
    };
    requestAnimationFrame(step);
  }), seconds);
}

function cars(state) { return state.garage.slots.filter(s => s.status === 'car'); }
/** The car levels in the record (what a save holds): the garage's and those waiting for a free
 *  slot, lowest first. */
function levels(state) {
  return state.player.slots.filter(level => level > 0).concat(state.player.waitingCars).sort((a, b) => a - b);
}

/** Waits until the game started in the page (the saved data read, the lock answered). */
async function started(page, seconds = 120) {
  await page.waitForFunction('typeof Module !== "undefined" && Module.tyStarted === true', {timeout: seconds * 1000});
}

/** The garage at rest: no race, no loading, no lesson, offer or results left to answer. */
async function garage(page, seconds, onEachLook) {
  return until(page, 'the garage at rest', s => s.garage && !s.racing && !s.loading && !s.collect && !s.lesson &&
                                                !s.welcomeBack && !s.garage.merging, seconds,
               async s => { if (onEachLook) await onEachLook(s); await answer(page, s); });
}

module.exports = {serve, sleep, probe, css, until, tap, drag, answer, race, frameTimes, cars, levels, started, garage};
