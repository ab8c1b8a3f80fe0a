// The sign that the game is loading: in the page's markup, shown before the page's
// script or the game's module has arrived, and gone once the window shows.
import fs from 'node:fs';
import path from 'node:path';
import { fail, note, openGame, sleep } from '../game.mjs';

// A slow phone link: 50 KiB/s, each response starting 300 ms after its request.
const SLOW_LINK = { bytesPerSecond: 50 * 1024, latencyMs: 300 };
const SIGN_TEXT = 'Игра загружается';

// What the sign must show before: the scripts the markup loads from files of their own,
// or, for a page whose script is in the markup itself, the game's module.
function awaitedFiles(site) {
  const markup = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  if (!/id=["']?loading\b/.test(markup)) fail('the markup of index.html has no #loading');
  const scripts = [...markup.matchAll(/<script[^>]*\ssrc=["']?([^"' >]+)/g)].map((m) => m[1]);
  return scripts.length ? scripts : ['kelvoru.wasm.gz'];
}

// Counts of a picture's dark, light and teal (#008080) pixels: text shows as dark on
// light or light on the teal.
function inks(pixels) {
  const count = { dark: 0, light: 0, teal: 0 };
  for (const [, , [r, g, b]] of pixels.each()) {
    if (Math.max(r, g, b) < 90) count.dark += 1;
    else if (Math.min(r, g, b) > 170) count.light += 1;
    else if (r < 30 && Math.abs(g - 128) < 30 && Math.abs(b - 128) < 30) count.teal += 1;
  }
  return count;
}
const showsText = ({ dark, light, teal }) => light >= 20 && (dark >= 20 || teal >= 20);

const signGone = async (game) => {
  const sign = await game.element('loading');
  return !sign || !sign.shown;
};

export const loadingSign = async (options) => {
  const site = options.site ?? process.env.KELVORU_SITE;
  const awaited = awaitedFiles(site);
  await openGame({ ...options, navigate: false, server: { slow: SLOW_LINK } }, async (game) => {
    const navigation = game.page.goto(game.server.url, { waitUntil: 'load', timeout: 60_000 });
    navigation.catch(() => {});
    const arrived = () => game.server.requests.filter(
      (r) => r.finishedMs !== null && awaited.some((file) => r.path.endsWith(`/${file}`)));
    let sign = null, seen = null;
    while (!arrived().length) {
      // Until the page is there, the old one answers, or none.
      sign = await game.element('loading').catch(() => null);
      if (sign?.shown) {
        seen = inks(await game.pageShot(...sign.rect));
        if (showsText(seen)) break;
      }
      await sleep(50);
    }
    note(`#loading: ${JSON.stringify(sign)}; its pixels: ${JSON.stringify(seen)}`);
    if (arrived().length) {
      fail(`${arrived().map((r) => r.path).join(', ')} arrived before #loading showed its text: ` +
           `${JSON.stringify(sign)}, pixels ${JSON.stringify(seen)}`);
    }
    if (!sign.text.trim().startsWith(SIGN_TEXT)) fail(`#loading says ${JSON.stringify(sign.text)}`);
    await navigation;
    await game.waitForState('shown', 60);
    if (!await signGone(game)) fail('#loading still shows with the window');
  });

  // On the local server, at full speed.
  await openGame(options, async (game) => {
    if (!await signGone(game)) fail('#loading still shows with the window, at full speed');
  });
};

// On the slow link the loading line's count of arrived bytes never stands still for a
// second, from its first count until the window shows, and ends at the whole: served as
// the site is, or by a server that sends the compressed module with Content-Encoding:
// gzip (the browser then hands the page its bytes unpacked, more than the file's).
const COUNT_STILL_AT_MOST_MS = 1000;
const COUNTED_SERVERS = { plain: {}, gzip_encoded: { gzipEncoded: true } };

export const loadingCount = (served) => (options) => openGame(
  { ...options, navigate: false, server: { ...COUNTED_SERVERS[served], slow: SLOW_LINK } }, async (game) => {
    // Each text the count shows, with the page's clock when it first showed it.
    await game.page.evaluateOnNewDocument(() => {
      const seen = window.kelvoruCounts = [];
      new MutationObserver(() => {
        const count = document.getElementById('loading-progress');
        const text = count && count.isConnected ? count.textContent : null;
        if (text && (!seen.length || seen.at(-1).text !== text)) seen.push({ atMs: performance.now(), text });
      }).observe(document, { childList: true, subtree: true, characterData: true });
    });
    await game.page.goto(game.server.url, { waitUntil: 'load', timeout: 60_000 });
    await game.waitForState('shown', 60);
    const [counts, shownMs] = await game.js('[window.kelvoruCounts, kelvoruPage.firstShownMs]');
    note(`counts: ${counts.map((c) => `${Math.round(c.atMs)} ms ${c.text}`).join(', ')}; ` +
         `the window showed at ${Math.round(shownMs)} ms`);
    if (counts.length < 2) fail(`the count showed ${JSON.stringify(counts)} only`);
    const times = [...counts.map((c) => c.atMs), shownMs];
    for (let i = 1; i < times.length; ++i) {
      if (times[i] - times[i - 1] > COUNT_STILL_AT_MOST_MS) {
        fail(`the count stood at ${JSON.stringify(counts[i - 1].text)} from ` +
             `${Math.round(times[i - 1])} ms to ${Math.round(times[i])} ms`);
      }
    }
    const [, got, total] = counts.at(-1).text.match(/\((\d+) из (\d+) КБ\)/) ?? [];
    if (!got || got !== total) fail(`the count ended at ${JSON.stringify(counts.at(-1).text)}`);
  });

// The pictures asked for before the window shows are those the markup fetches ahead (its
// first drawing's), and the site's others (the faces the timer shows next, the task
// bar's icon) are asked for once it shows, and the game plays on.
export const firstDrawingPictures = (options) => openGame(options, async (game) => {
  const site = options.site ?? process.env.KELVORU_SITE;
  const markup = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const ahead = [...markup.matchAll(/<link rel="preload" href="(pictures\/[^"]+)"/g)].map((m) => m[1]);
  const all = fs.readdirSync(path.join(site, 'pictures')).map((name) => `pictures/${name}`);
  if (!ahead.length || ahead.length === all.length) {
    fail(`the markup fetches ${ahead.length} of the site's ${all.length} pictures ahead`);
  }
  // When each was asked for, on the page's own clock, the one it says it showed by.
  const askedAt = () => game.js(`Object.fromEntries(performance.getEntriesByType('resource')
    .map((e) => [new URL(e.name).pathname.split('/').slice(-2).join('/'), e.startTime]))`);
  const shownAt = await game.js('kelvoruPage.firstShownMs');
  await game.waitUntil(10, async () => { const at = await askedAt(); return all.every((n) => n in at); });
  const at = await askedAt();
  for (const name of all) {
    if (!(name in at)) fail(`${name} was never asked for`);
    note(`${name} asked for at ${Math.round(at[name] - shownAt)} ms from the window's showing`);
    // A picture asked for as the window shows is asked for after it, within the clock's
    // grain (a whole millisecond in Firefox).
    const before = at[name] < shownAt;
    if (before !== ahead.includes(name)) {
      fail(`${name} was asked for ${before ? 'before' : 'after'} the window showed`);
    }
  }
  const state = await game.js('kelvoruPage.state');
  if (state !== 'shown') fail(`the page is ${state} once every picture has come`);
});
