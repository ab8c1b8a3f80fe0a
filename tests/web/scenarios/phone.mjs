// The game on a phone: a page of 360 x 740 CSS pixels at a device pixel ratio of 3,
// played by fingers. Chromium emulates the phone (a mobile viewport with touch);
// Firefox ESR's WebDriver BiDi has no such emulation (emulation.setTouchOverride is
// not there): its page has the same size and ratio and gets the same touch pointer
// events, but says it has a mouse (navigator.maxTouchPoints 0).
import { DRAG_FROM, HEIGHT, WIDTH, cellMiddle, fail, note, openGame } from '../game.mjs';
import { count, playMatch } from './play.mjs';

const PHONE = { width: 360, height: 740, mobile: true, touch: true };
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

export const phone = (options) => openGame({ ...options, viewport: PHONE }, async (game) => {
  const s = game.scale;
  const [pageW, pageH] = await game.js('[innerWidth, innerHeight]');
  const [left, top, w, h] = await game.window();
  note(`page ${pageW} x ${pageH} CSS px at ratio ${s}, the window at ${left},${top}, ${w} x ${h}`);
  if (pageW !== PHONE.width || pageH !== PHONE.height) fail(`the page is ${pageW} x ${pageH} CSS px`);
  if (w !== WIDTH || h !== HEIGHT || left < 0 || top < 0 || left + w > pageW || top + h > pageH) {
    fail(`the window at ${left},${top}, ${w} x ${h} CSS px, is not whole in the page`);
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
});
