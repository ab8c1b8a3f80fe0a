// The game on a phone at a device pixel ratio of 3, played by fingers. Chromium
// emulates the phone (a mobile viewport with touch, its primary pointer coarse): on
// its small page the window is drawn as large as fits with a margin, crisp, its title
// strip's buttons wide enough for a finger. Firefox ESR's WebDriver BiDi has no such
// emulation (emulation.setTouchOverride is not there): its page has the same size and
// ratio and gets the same touch pointer events, but says it has a mouse
// (navigator.maxTouchPoints 0, the pointer fine), and the window is drawn at 1 x.
import { ABOUT, BACK, DRAG_FROM, HEIGHT, MINIMISE, WIDTH, cellMiddle, fail, note, openGame } from '../game.mjs';
import { count, playMatch } from './play.mjs';

// Each phone's page, and how wide its title strip's buttons are drawn at the least
// (13 CSS px at 1 x).
const PHONES = {
  large: { width: 390, height: 844, buttonAtLeast: 18 },
  small: { width: 360, height: 640, buttonAtLeast: 18 },
};
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// The minimise button's width in CSS pixels, as drawn: from its dark border on the
// left to the one on the right, along a row of the title strip 10 window pixels each
// side of its middle (the strip's grey beyond it).
async function minimiseWidth(game) {
  const s = game.scale;
  const shot = await game.shot(MINIMISE[0] - 10, 4, 20, 1);
  const dark = (x) => { const p = shot.at(x, 0); return p && p[0] < 60 && p[1] < 60 && p[2] < 60; };
  let left = 0, right = shot.width - 1;
  while (left < right && !dark(left)) ++left;
  while (right > left && !dark(right)) --right;
  return (right - left + 1) / s;
}

export const phone = (size) => (options) => {
  const { buttonAtLeast, ...viewport } = PHONES[size];
  return openGame({ ...options, viewport: { ...viewport, mobile: true, touch: true } }, async (game) => {
    await onAPhone(game, viewport, buttonAtLeast);
  });
};

async function onAPhone(game, phone, buttonAtLeast) {
  const s = game.scale;
  const [pageW, pageH] = await game.js('[innerWidth, innerHeight]');
  const [left, top, w, h] = await game.window();
  const k = await game.windowScale();
  const fingers = await game.js("matchMedia('(pointer: coarse)').matches");
  note(`page ${pageW} x ${pageH} CSS px at ratio ${s}, the window at ${left},${top}, ` +
       `${w} x ${h} (${k.toFixed(3)} x), the pointer ${fingers ? 'coarse' : 'fine'}`);
  if (pageW !== phone.width || pageH !== phone.height) fail(`the page is ${pageW} x ${pageH} CSS px`);
  if (left < 0 || top < 0 || left + w > pageW || top + h > pageH) {
    fail(`the window at ${left},${top}, ${w} x ${h} CSS px, is not whole in the page`);
  }
  const [canvasW, canvasH] = await game.js("(() => { const c = document.getElementById('window'); " +
                                           'return [c.width, c.height]; })()');
  if (Math.abs(canvasW - w * s) > 1 || Math.abs(canvasH - h * s) > 1) {
    fail(`the window is ${w} x ${h} CSS px drawn at ${canvasW} x ${canvasH} pixels, not at the device's`);
  }
  if (fingers) {
    // As large as fits with a margin: one side nearly the page's.
    if (k < 1.4 || (w < pageW - 16 && h < pageH - 16)) fail(`the window is drawn at ${k} x`);
    const button = await minimiseWidth(game);
    note(`the minimise button is ${button} CSS px wide`);
    if (button < buttonAtLeast) fail(`the minimise button is ${button} CSS px wide`);
    // A tap beside the button's middle, as a finger lands, still minimises.
    const [mx, my] = await game.at(MINIMISE);
    await game.page.touchscreen.tap(mx + 6, my);
    await game.waitForState('minimised', 3);
    const restore = await game.element('restore');
    await game.page.touchscreen.tap(restore.rect[0] + restore.rect[2] / 2, restore.rect[1] + restore.rect[3] / 2);
    await game.waitForState('shown', 3);
  } else if (w !== WIDTH || h !== HEIGHT) {
    fail(`played by a fine pointer, the window is ${w} x ${h} CSS px`);
  }

  // A whole match by taps.
  await playMatch(game, (point) => game.tapInWindow(point));

  // Dragged by the title strip by a finger, the window follows it exactly.
  const [x0, y0] = await game.devicePlace();
  await game.touchDrag(DRAG_FROM.strip, Array(30).fill([2, 3]));
  const [x1, y1] = await game.devicePlace();
  note(`dragged by a finger from ${x0},${y0} to ${x1},${y1}`);
  if (x1 - x0 !== 60 * s || y1 - y0 !== 90 * s) {
    fail(`dragged by a finger, the window moved by ${x1 - x0},${y1 - y0}, not ${60 * s},${90 * s}`);
  }

  // A second finger landing on the window during the drag does not change it: the window
  // follows the first finger only.
  const first = await game.page.touchscreen.touchStart(...await game.at(DRAG_FROM.strip));
  let [fx, fy] = await game.at(DRAG_FROM.strip);
  for (let i = 0; i < 5; ++i) await first.move(fx -= 4, fy -= 6);
  let [sx, sy] = await game.at(DRAG_FROM['play-area']);
  const second = await game.page.touchscreen.touchStart(sx, sy);
  for (let i = 0; i < 5; ++i) {
    await first.move(fx -= 4, fy -= 6);
    await second.move(sx -= 6, sy += 4);
  }
  await first.end();
  await second.move(sx -= 6, sy += 4);
  await second.end();
  const place = await game.devicePlace();
  note(`with a second finger on it, dragged back to ${place}`);
  if (!same(place, [x1 - 40 * s, y1 - 60 * s])) {
    fail(`dragged with a second finger on the window, it went to ${place}, not ${[x1 - 40 * s, y1 - 60 * s]}`);
  }

  // Two fingers on the window, the first sliding off it and lifting, then the second:
  // one tap on an empty cell then plays.
  const one = await game.page.touchscreen.touchStart(...await game.at(cellMiddle(0)));
  const two = await game.page.touchscreen.touchStart(...await game.at(cellMiddle(8)));
  let [ox, oy] = await game.at(cellMiddle(0));
  const [windowLeft] = await game.window();
  while (ox > windowLeft - 20 && ox > 2) await one.move(ox = Math.max(2, ox - 10), oy);
  await one.end();
  await two.end();
  note(`after the two fingers the board is ${await game.board()}`);
  // Game 2 is the computer's to open: it is the player's turn while it has one cross more
  // (should the fingers have played, its answer comes first).
  const playersTurn = (b) => count(b, 'x') === count(b, 'b') + 1;
  if (!await game.waitUntil(3, async () => playersTurn(await game.board()))) {
    fail(`after the two fingers it is not the player's turn: the board is ${await game.board()}`);
  }
  const board = await game.board();
  const cell = board.indexOf('.');
  if (cell < 0) fail(`no empty cell is left: ${board}`);
  await game.tapInWindow(cellMiddle(cell));
  const played = board.slice(0, cell) + 'b' + board.slice(cell + 1);
  if (!await game.waitUntil(1, async () => await game.board() === played)) {
    fail(`after the two fingers one tap on cell ${cell} gives ${await game.board()}, not ${played}`);
  }

  // The about screen by taps, and back.
  await game.tapInWindow(ABOUT);
  if (!await game.waitUntil(5, () => game.aboutShown())) fail('no about screen after a tap on "About"');
  await game.tapInWindow(BACK);
  if (!await game.waitUntil(5, async () => !await game.aboutShown())) fail('the about screen stayed');
}
