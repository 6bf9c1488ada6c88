// The page served over plain http to another machine (an address of this machine that is not
// localhost, which the browser treats as insecure): it has no Web Locks, no AudioWorklet and no
// service worker. One tab saves all the same: a second tab says the game is open in another tab
// and writes nothing; a tab closed gives the save back at once, and a tab that dies without
// closing gives it back when its lease runs out. Sound starts after the first gesture, and the
// console stays quiet throughout.
'use strict';
const os = require('os');
const {sleep, serve, until} = require('./page_driver');

/** An IPv4 address of this machine other than the loopback, or null. */
function outsideAddress() {
  for (const list of Object.values(os.networkInterfaces()))
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) return a.address;
  return null;
}

const started = page => page.waitForFunction('typeof Module !== "undefined" && Module.tyStarted === true', {timeout: 120000});
const running = page => until(page, 'the game', s => s.player && !s.loading && (s.garage || s.steer), 120);
const noticeOf = page => page.evaluate(() => {
  const n = document.getElementById('notice');
  return n && !n.hidden ? n.textContent : '';
});

/** harness: {openPage, check}; pageDir is the built page. */
async function insecurePage(harness, browser, pageDir, messages) {
  const {openPage, check} = harness;
  const address = outsideAddress();
  if (!address) { check('this machine has an address other than localhost to serve on', false); return; }
  const server = await serve(pageDir, address);
  const url = `http://${address}:${server.address().port}/torqueyard.html?seed=5&ads=instant`;
  const context = await browser.createBrowserContext();
  const allowed = /open in another tab/;
  try {
    const first = await openPage(context, messages, allowed, {width: 540, height: 960});
    await first.goto(url, {waitUntil: 'load'});
    await started(first);
    const page = await first.evaluate(() => ({secure: window.isSecureContext, locks: !!navigator.locks,
                                              worklet: typeof BaseAudioContext !== 'undefined' &&
                                                       'audioWorklet' in BaseAudioContext.prototype,
                                              worker: 'serviceWorker' in navigator}));
    check(`the page at ${address} is an insecure one (${JSON.stringify(page)})`,
          !page.secure && !page.locks && !page.worklet && !page.worker);
    let state = await running(first);
    check('the first tab saves', state.player.saves === true && (await noticeOf(first)) === '');
    // Sound after the first gesture, through buffers queued on the audio clock.
    await first.keyboard.press('KeyQ');
    await sleep(800);
    const sound = await first.evaluate(() => {
      const a = Module.tyAudio;
      return {state: a && a.context ? a.context.state : null, queue: !!(a && a.queue), posted: a ? a.framesPosted || 0 : 0};
    });
    await sleep(400);
    const later = await first.evaluate(() => Module.tyAudio.framesPosted || 0);
    check(`sound plays without an AudioWorklet (${JSON.stringify(sound)}, then ${later} frames)`,
          sound.state === 'running' && sound.queue && later > sound.posted);

    const second = await openPage(context, messages, allowed, {width: 540, height: 960});
    await second.goto(url, {waitUntil: 'load'});
    await started(second);
    state = await running(second);
    const notice = await noticeOf(second);
    check(`the second tab says the game is open in another tab ("${notice}")`,
          notice === 'Torque Yard is open in another tab. This tab plays on but does not save.');
    check('the second tab does not save', state.player.saves === false);
    await sleep(2500);  // the first tab's lease is renewed meanwhile; the second never takes it
    await second.evaluate(() => { tyTestSetHidden(true); window.dispatchEvent(new Event('pagehide')); });
    await sleep(500);
    const writes = await second.evaluate(() => tyTestWrites);
    check(`the second tab wrote nothing to the browser's storage (${JSON.stringify(writes)})`,
          writes.local === 0 && writes.indexedDB === 0);
    const stillFirst = await first.evaluate(() => Module.tyStorage.owner);
    check('the first tab keeps the save while the second plays', stillFirst === true);
    await second.close();

    // The first tab closes: the next one saves, at once.
    await first.close();
    const third = await openPage(context, messages, allowed, {width: 540, height: 960});
    await third.goto(url, {waitUntil: 'load'});
    await started(third);
    state = await running(third);
    check('a tab opened after the saving tab closed saves', state.player.saves === true && (await noticeOf(third)) === '');

    // The saving tab's page dies without closing: its lease runs out and a later tab saves.
    const cdp = await third.createCDPSession();
    const died = new Promise(resolve => third.once('error', () => resolve(true)));
    cdp.send('Page.crash').catch(() => null);
    check('the saving tab\'s page died', await Promise.race([died, sleep(10000).then(() => false)]));
    await sleep(9000);
    const fourth = await openPage(context, messages, allowed, {width: 540, height: 960});
    await fourth.goto(url, {waitUntil: 'load'});
    await started(fourth);
    state = await running(fourth);
    check('a tab opened after the saving tab died saves once its lease ran out',
          state.player.saves === true && (await noticeOf(fourth)) === '');
    await fourth.close();
  } finally {
    await context.close();
    server.close();
  }
}

module.exports = {insecurePage};
