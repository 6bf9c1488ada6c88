// Reads the page's save as the page kept it: the quick copy in local storage (written at once on
// every save, so it is always the newest), unscrambled and parsed. The scrambling key is found
// from the start every save file shares (pretty-printed JSON opens with "{", a line break and the
// indent of its first member).
'use strict';

/** The save record of the page's origin, or null when the page has saved nothing yet. */
async function savedRecord(page) {
  return page.evaluate(() => {
    let text = null;
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key.startsWith('torqueyard:') && key.endsWith('/save.config')) text = localStorage.getItem(key);
    }
    if (!text) return null;
    const binary = atob(JSON.parse(text).data);
    const bytes = Uint8Array.from(binary, c => c.charCodeAt(0));
    // The key's five bytes under the file's first five: "{", a line break and an indent.
    for (const opening of ['{\n  "', '{\n   ', '{\n\t"']) {
      const key = Array.from(opening, (c, i) => bytes[i] ^ c.charCodeAt(0));
      const plain = bytes.map((b, i) => b ^ key[i % key.length]);
      try { return JSON.parse(new TextDecoder('utf-8', {fatal: true}).decode(plain)); } catch (e) { /* the next indent */ }
    }
    throw new Error('the saved copy is not a save file');
  });
}

/** Waits until the save record answers predicate; the record, or null after seconds. */
async function savedWhen(page, predicate, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const record = await savedRecord(page);
    if (record && predicate(record)) return record;
    if (Date.now() > end) return null;
    await new Promise(resolve => setTimeout(resolve, 250));
  }
}

module.exports = {savedRecord, savedWhen};
