// The browser's wish for less motion on a player's first start: a fresh profile whose browser
// prefers reduced motion starts with the game's reduced-motion option on, and saves it; a later
// start whose browser no longer asks for it keeps the saved choice.
'use strict';
const {savedWhen} = require('./saved_record');

const started = page => page.waitForFunction('typeof Module !== "undefined" && Module.tyStarted === true', {timeout: 120000});

/** harness: {openPage, check}. */
async function reducedMotionFirstStart(harness, browser, url, messages) {
  const {openPage, check} = harness;
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, messages, null, {width: 540, height: 960});
    await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    await page.goto(url, {waitUntil: 'load'});
    await started(page);
    const first = await savedWhen(page, r => r.gameLaunchTimes >= 1, 60);
    check(`a first start in a browser that prefers reduced motion saves the option on (${first && first.reducedMotion})`,
          first !== null && first.reducedMotion === true);

    await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'no-preference'}]);
    await page.reload({waitUntil: 'load'});
    await started(page);
    const second = await savedWhen(page, r => r.gameLaunchTimes >= 2, 60);
    check(`a second start without the preference keeps the saved choice (${second && second.reducedMotion})`,
          second !== null && second.reducedMotion === true);
  } finally {
    await context.close();
  }
}

module.exports = {reducedMotionFirstStart};
