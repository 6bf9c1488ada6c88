// The web page's first seconds and its phone frame times, in headless Chromium with software
// WebGL (SwiftShader), each in a fresh profile:
// - a first visit over a network held to 9 Mbit/s down with 60 ms latency (Chromium's devtools
//   network emulation): the bytes on the wire until the game's first frame and until the first
//   race can be steered, the times from the start of the navigation to both, and the steps of the
//   start that the page and the game mark on the browser's performance timeline;
// - a phone (390 x 844 CSS pixels at a device pixel ratio of 3, touch): the animation-frame times
//   (mean and 95th percentile) over five seconds of the first race and five of the garage.
// Builds nothing: run scripts/web_test.sh (or scripts/web.sh --build-only and the npm install it
// does) first, then (WEB_BENCH_NO_PHONE=1 for the first visits alone)
//   NODE_PATH=build-web/node/node_modules node bench/web_bench.js [build-web/game] [runs]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve, sleep, probe, until, answer, race, frameTimes, started} = require('../tests/web/page_driver');

const pageDir = path.resolve(process.argv[2] || 'build-web/game');
const runs = Number(process.argv[3] || 3);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

async function withBrowser(work) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'torqueyard-bench-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
  });
  try {
    return await work(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

async function firstVisit(url) {
  return withBrowser(async browser => {
    const page = await browser.newPage();
    await page.setViewport({width: 540, height: 960});
    const client = await page.createCDPSession();
    await client.send('Network.enable');
    let wire = 0;
    client.on('Network.loadingFinished', e => { wire += e.encodedDataLength; });
    await page.emulateNetworkConditions({download: 9e6 / 8, upload: 9e6 / 8, latency: 60});
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    await page.waitForFunction('document.getElementById("loader").hidden === true', {timeout: 300000, polling: 'raf'});
    const firstFrame = await page.evaluate(() => performance.now());
    const wireAtFirstFrame = wire;
    // The race on screen: its steering area is up and the loading screen gone.
    await until(page, 'the first race on screen', s => s.steer && !s.loading, 300);
    const raceShown = await page.evaluate(() => performance.now());
    // Steerable: the first race is on and its steering lesson shows (a finger counts from then).
    await until(page, 'the steerable first race', s => s.steer && !s.loading && s.lesson && s.lesson.kind === 'steer', 300);
    const steerable = await page.evaluate(() => performance.now());
    // The steps of the start the page and the game marked on the performance timeline.
    const marks = await page.evaluate(() => performance.getEntriesByType('mark')
      .filter(m => m.name.startsWith('ty-')).map(m => [m.name.slice(3), m.startTime]));
    return {firstFrame, raceShown, steerable, wireAtFirstFrame, wireAtSteerable: wire, marks};
  });
}

async function phone(url) {
  return withBrowser(async browser => {
    const page = await browser.newPage();
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    page.byFinger = true;
    await page.goto(url, {waitUntil: 'load'});
    await started(page);
    await until(page, 'the first race', s => s.steer && !s.loading, 300);
    const racing = race(page, 300);
    await sleep(3000);
    const raceTimes = await frameTimes(page, 5);
    await racing;
    await until(page, 'the garage', s => s.garage && !s.racing && !s.loading && !s.collect && !s.lesson, 300,
                s => answer(page, s));
    await sleep(2000);
    const garageTimes = await frameTimes(page, 5);
    const buffer = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    return {race: raceTimes, garage: garageTimes, buffer};
  });
}

async function main() {
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/torqueyard.html?seed=5&ads=instant`;
  const ms = x => `${(x / 1000).toFixed(2)} s`, mb = x => `${(x / 1048576).toFixed(2)} MB`;
  try {
    for (let i = 0; i < runs; ++i) {
      const v = await firstVisit(url);
      console.log(`9 Mbit/s, 60 ms: first frame ${ms(v.firstFrame)} (${mb(v.wireAtFirstFrame)} on the wire), ` +
                  `first race on screen ${ms(v.raceShown)}, steerable ${ms(v.steerable)} (${mb(v.wireAtSteerable)})`);
      console.log('  steps: ' + v.marks.map(([name, at]) => `${name} ${ms(at)}`).join(', '));
    }
    console.log('files as sent:', JSON.stringify(server.files));
    for (let i = 0; i < (process.env.WEB_BENCH_NO_PHONE ? 0 : runs); ++i) {
      const p = await phone(url);
      const f = t => `mean ${t.mean.toFixed(1)} ms, p95 ${t.p95.toFixed(1)} ms (${t.frames} frames)`;
      console.log(`phone ${p.buffer[0]} x ${p.buffer[1]}: race ${f(p.race)}; garage ${f(p.garage)}`);
    }
  } finally {
    server.close();
  }
}

main().catch(error => { console.error(error); process.exit(1); });
