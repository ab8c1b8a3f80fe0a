// The start screen as the Linux build draws it, at the ratio the page opened at or the
// one it moved to; and a site whose fonts cannot draw the game's texts.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { DRAG_FROM, HEIGHT, WIDTH, cellMiddle, fail, note, openGame } from '../game.mjs';
import { referenceStartScreen, startScreenTextRects } from '../pixels.mjs';

// Text is drawn by the browser's own font engine, not the reference's FreeType through
// SDL_ttf, from the same font files at the same pixel size and baseline: their
// antialiasing and hinting differ at the glyphs' edges (in Chromium and in Firefox
// alike: 1.5 % of the text's pixels at ratio 1, 2.8 % at ratio 2). Inside the labels' text areas at most
// TEXT_PIXELS_DIFFERING of the pixels may differ by more than TEXT_CHANNEL_SLACK in a
// channel; everywhere else every pixel is equal.
const TEXT_CHANNEL_SLACK = 64;
const TEXT_PIXELS_DIFFERING = 0.06;

// The window centred in the page at 246 x 248 CSS pixels, drawn at the device's pixels
// as the Linux build draws it; the page stores nothing and asks for nothing beyond its
// own files.
export const startScreen = (options) => openGame(options, async (game) => {
  const s = game.scale;
  const [left, top, w, h] = await game.window();
  const [pageW, pageH] = await game.js('[innerWidth, innerHeight]');
  const canvas = await game.js(`[document.getElementById('window').width,
                                 document.getElementById('window').height]`);
  note(`window at ${left},${top}, ${w} x ${h} CSS px, canvas ${canvas.join(' x ')}, ` +
       `page ${pageW} x ${pageH}`);
  if (w !== WIDTH || h !== HEIGHT || canvas[0] !== WIDTH * s || canvas[1] !== HEIGHT * s) {
    fail(`the window is ${w} x ${h} CSS px drawn at ${canvas}`);
  }
  const expected = [Math.floor((pageW * s - WIDTH * s) / 2), Math.floor((pageH * s - HEIGHT * s) / 2)];
  const place = await game.devicePlace();
  if (place[0] !== expected[0] || place[1] !== expected[1]) {
    fail(`the window at ${place} is not centred at ${expected}`);
  }
  const title = await game.js('document.title');
  if (title !== 'Kelvoru') fail(`the page's title is ${title}`);

  await matchesReference(game);
  await nothingStored(game);
  const asked = [...new Set(game.server.requests.map((r) => r.path))].sort();
  note(`requests: ${asked.join(' ')}`);
  const resources = await game.js("performance.getEntriesByType('resource').map((e) => e.name)");
  const foreign = resources.filter((r) => !r.startsWith(game.server.url));
  if (foreign.length) fail(`the page asked for ${foreign}`);
});

// The window shows the Linux build's start screen at the game's scale: every pixel
// equal outside the text, the text within its bound.
export async function matchesReference(game) {
  const s = game.scale;
  const shot = await game.shot();
  const ref = referenceStartScreen(s);
  if (ref.width !== WIDTH * s || ref.height !== HEIGHT * s ||
      shot.width !== ref.width || shot.height !== ref.height) {
    fail(`the screenshot is ${shot.width} x ${shot.height}, the reference ${ref.width} x ${ref.height}`);
  }
  const rects = startScreenTextRects(s);
  const inside = ([x0, y0, x1, y1], x, y) => x0 <= x && x < x1 && y0 <= y && y < y1;
  let exact = 0, exactBad = 0, text = 0, textBad = 0, worstText = 0;
  for (let y = 0; y < ref.height; ++y) {
    for (let x = 0; x < ref.width; ++x) {
      const a = shot.at(x, y), b = ref.at(x, y);
      if (!a) fail(`the window's pixel (${x}, ${y}) is out of the page`);
      const d = Math.max(...a.map((v, i) => Math.abs(v - b[i])));
      if (rects.some((rect) => inside(rect, x, y))) {
        text += 1;
        worstText = Math.max(worstText, d);
        textBad += d > TEXT_CHANNEL_SLACK ? 1 : 0;
      } else {
        exact += 1;
        if (d) {
          exactBad += 1;
          if (exactBad <= 10) note(`  (${x}, ${y}): ${a} where the reference has ${b}`);
        }
      }
    }
  }
  const share = textBad / text;
  note(`${exact} pixels compared exactly, ${exactBad} differ; ${text} pixels of text, ` +
       `${textBad} (${(100 * share).toFixed(2)} %) beyond ${TEXT_CHANNEL_SLACK}, largest ` +
       `difference ${worstText}`);
  if (exactBad) fail('pixels outside the text differ from the Linux reference');
  if (share > TEXT_PIXELS_DIFFERING) {
    fail(`more than ${(100 * TEXT_PIXELS_DIFFERING).toFixed(0)} % of the text's pixels differ`);
  }
  const missing = await game.js('kelvoruPage.missingFaces');
  if (missing.length) fail(`texts drawn with no face: ${missing}`);
}

// The one thing kept is the site's own files, for a start with no network, in a cache
// named for the site.
export async function nothingStored(game) {
  const stored = await game.js(`(async () => [document.cookie, localStorage.length,
    sessionStorage.length, (await indexedDB.databases()).length])()`);
  if (JSON.stringify(stored) !== JSON.stringify(['', 0, 0, 0])) {
    fail(`the page stores something: cookies, storage, databases = ${JSON.stringify(stored)}`);
  }
  const caches = await game.js(`(async () => Promise.all((await caches.keys()).map(async (name) =>
    [name, (await (await caches.open(name)).keys()).map((r) => r.url)])))()`);
  const { url, folder } = game.server;
  const ofTheSite = (u) => u === url ||
    (u.startsWith(url) && fs.existsSync(path.join(folder, decodeURIComponent(u.slice(url.length)))));
  for (const [name, urls] of caches) {
    const foreign = urls.filter((u) => !ofTheSite(u));
    if (!name.startsWith(`kelvoru ${url} `) || foreign.length) {
      fail(`the page keeps ${JSON.stringify(foreign)} in the cache ${name}`);
    }
  }
}

// The device pixel ratio changes while the game runs (the browser zoomed, the tab
// moved to a denser screen or back): the window keeps its place and size in CSS pixels
// and is drawn again at the new ratio, as the Linux build draws it there.
export const ratioChange = (options) => openGame(options, async (game) => {
  await game.drag(DRAG_FROM.strip, Array(10).fill([5, 3]));
  const before = await game.window();
  const ratio = game.scale === 2 ? 1 : 2;
  const [width, height] = await game.js('[innerWidth, innerHeight]');
  await game.page.setViewport({ width, height, deviceScaleFactor: ratio });
  game.scale = ratio;
  // The page hears of the change with the next frame it renders.
  await game.pageShot(0, 0, 1, 1);
  await game.waitFor(`document.getElementById('window').width === ${WIDTH * ratio}`, 3);
  const after = await game.window();
  if (JSON.stringify(after) !== JSON.stringify(before)) {
    fail(`at ratio ${ratio} the window is at ${after}, not ${before}`);
  }
  await matchesReference(game);
  await game.clickInWindow(cellMiddle(2));
  if (!await game.waitUntil(1, async () => await game.board() === '..b......')) {
    fail(`at the new ratio a click on cell 2 gives ${await game.board()}`);
  }
});

// A site whose only fonts are Comic Neue, which has no Cyrillic: the game does not
// start, and the page says which text it cannot draw and what to do.
export async function missingFonts(options) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvoru-site-'));
  try {
    const site = path.join(dir, 'site');
    fs.cpSync(options.site ?? process.env.KELVORU_SITE, site, { recursive: true });
    const listed = path.join(site, 'fonts', 'fonts.json');
    const faces = JSON.parse(fs.readFileSync(listed, 'utf8'));
    fs.writeFileSync(listed, JSON.stringify(faces.filter((face) => face.family === 'Comic Neue')));
    await openGame({ ...options, site, state: 'failed' }, async (game) => {
      const [said, detail] = await game.js("['message-text', 'message-detail']" +
                                           '.map((id) => document.getElementById(id).textContent)');
      note(`the page says: ${said} ${detail}`);
      if (!said.startsWith('Игра не запустилась: ') || /scripts\//.test(said)) {
        fail(`the page says ${JSON.stringify(said)}`);
      }
      if (!detail.startsWith('Подробности: no font of the page has every character of') ||
          !detail.includes('fonts/') || !detail.includes('scripts/build_site.sh')) {
        fail(`the details say ${JSON.stringify(detail)}`);
      }
      if (await game.js("document.getElementById('window') !== null")) fail('a window is in the page');
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
