// The player's name typed on a phone: a tap on the garage's name opens the phone's keyboard (the
// page's hidden input takes the focus), and the keyboard's own events type it: keys, accented
// letters inserted as text, a CJK character composed by an input method and committed, a
// backspace; Enter ends the edit. The name is saved, survives a reload, and is drawn in the garage
// and on a race's results (screenshots).
'use strict';
const {sleep, probe, until, tap, answer, race, garage} = require('./page_driver');
const {savedWhen} = require('./saved_record');

// Where the garage shows the name: the middle of the header's name line, as fractions of the
// phone screen's width from its top-left (the garage is laid out to the width there).
const NameAt = [0.38, 0.139];

const focusedInput = page => page.evaluate(() => !!document.activeElement && document.activeElement.id === 'ty-text-input');

// A tap on the name, in screen pixels from the lower-left as the probe gives points.
function namePoint(state) {
  const [w, h] = state.screen;
  return [w * NameAt[0], h - w * NameAt[1]];
}

// A notice waits for an answer (an offer below the header, whose own offer stays there).
const noticeOpen = state => !!state.offer && state.offer[1] < state.screen[1] * 0.8;

// Taps the garage's name until the page's text input has the focus; the tutorial's lessons and
// the notices that come first are answered (until then a tap on the name is not the player's to
// make). False when it never took the focus.
async function focusName(page) {
  const end = Date.now() + 240000;
  while (Date.now() < end) {
    const state = await garage(page, 300);
    if (noticeOpen(state)) { await answer(page, state); await sleep(600); continue; }
    await tap(page, state, namePoint(state));
    const focused = await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'ty-text-input',
                                               {timeout: 1500}).then(() => true).catch(() => false);
    if (focused) return true;
  }
  return false;
}

async function typeName(page) {
  const cdp = await page.createCDPSession();
  // The caret starts after the name shown ("Player"): the keyboard's backspace takes it away.
  for (let i = 0; i < 6; ++i) await page.keyboard.press('Backspace');
  // Plain keys, one typed by mistake and taken back with the keyboard's backspace.
  await page.keyboard.type('Renx');
  await page.keyboard.press('Backspace');
  // Letters a phone's keyboard inserts as text.
  await page.keyboard.sendCharacter('é');
  await page.keyboard.type('e ');
  // An input method composes in steps, the page shows each, and the last is committed.
  await cdp.send('Input.imeSetComposition', {text: 'k', selectionStart: 1, selectionEnd: 1});
  await sleep(150);
  await cdp.send('Input.imeSetComposition', {text: 'か', selectionStart: 1, selectionEnd: 1});
  await sleep(150);
  await cdp.send('Input.imeSetComposition', {text: '漢', selectionStart: 1, selectionEnd: 1});
  await sleep(400);
  const composing = await page.evaluate(() => Module.tyText && Module.tyText.composing);
  await cdp.send('Input.insertText', {text: '漢'});
  await cdp.detach();
  return composing;
}

/** harness: {openPage, check, screenshot}; the phone's viewport; the page's address. */
async function playerNameOnPhone(harness, browser, url, viewport, messages) {
  const {openPage, check, screenshot} = harness;
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, messages, null, viewport);
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction('typeof Module !== "undefined" && Module.tyStarted === true', {timeout: 120000});
    let state = await until(page, 'the first race or the garage', s => !s.loading && (s.steer || s.garage), 120);
    if (state.steer) await race(page, 300);
    const focused = await focusName(page);
    check('a tap on the garage\'s name focuses the page\'s text input (a phone opens its keyboard)', focused);
    if (!focused) return;
    const composing = await typeName(page);
    await sleep(300);
    await screenshot(page, 'phone-name-typed');
    check('an input method\'s composition reaches the page as one', composing === true);
    await page.keyboard.press('Enter');
    const record = await savedWhen(page, r => r.playerName === 'Renée 漢', 10);
    check(`the typed name is saved after Enter ("${record ? record.playerName : '?'}")`, record !== null);
    check('Enter ends the edit and the page\'s text input lets go of the focus', !(await focusedInput(page)));

    // A tap on the name that types nothing, then a tap elsewhere: the name stays.
    const again = await focusName(page);
    state = await probe(page);
    // The garage's floor between the car panel and the slots.
    await tap(page, state, [state.screen[0] / 2, state.screen[1] - state.screen[0] * 0.73]);
    await sleep(800);
    const after = await savedWhen(page, () => true, 5);
    const still = await focusedInput(page);
    check(`a tap elsewhere ends an edit that typed nothing and lets go of the focus (focused ${again}, then ${still}), ` +
          `the name unchanged ("${after && after.playerName}")`, again && !still && after && after.playerName === 'Renée 漢');
    await screenshot(page, 'phone-name-left');

    await page.reload({waitUntil: 'load'});
    await page.waitForFunction('typeof Module !== "undefined" && Module.tyStarted === true', {timeout: 120000});
    state = await garage(page, 120);
    const kept = await savedWhen(page, () => true, 5);
    check(`the name is kept across a reload ("${kept ? kept.playerName : '?'}")`, kept && kept.playerName === 'Renée 漢');
    await sleep(1000);
    await screenshot(page, 'phone-name-after-reload');
    // The results of a race show the player's name beside the car's place (the race button
    // answers once the tutorial's lessons let it).
    let raced = false;
    const end = Date.now() + 180000;
    while (!raced && Date.now() < end) {
      state = await garage(page, 300);
      if (noticeOpen(state)) { await answer(page, state); await sleep(600); continue; }
      if (!state.garage.race) { await sleep(500); continue; }
      await tap(page, state, state.garage.race);
      raced = await until(page, 'the race', s => s.racing, 8).then(() => true, () => false);
    }
    check('a race starts from the garage', raced);
    if (!raced) return;
    await until(page, 'the race', s => s.steer && !s.loading, 120);
    await race(page, 300);
    await until(page, 'the results', s => s.collect, 60);
    await sleep(800);
    await screenshot(page, 'phone-name-results');
  } finally {
    await context.close();
  }
}

module.exports = {playerNameOnPhone};
