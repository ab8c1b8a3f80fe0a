// The window as a person handles it: dragged, the pointer taken away mid-drag,
// minimised to the task bar, closed and started again.
import { CLOSE, DRAG_FROM, MINIMISE, WIDTH, HEIGHT, cellMiddle, fail, note, openGame, rectOf } from '../game.mjs';

const ENDED_TEXT = 'Игра закрыта.';
const AGAIN_TEXT = 'Запустить снова';

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const repeat = (times, step) => Array(times).fill(step);

// Dragging by the title strip, the title and a bare spot of the play area follows the
// pointer exactly, a burst of small moves as far as the pointer went, and the point
// pressed stays under the pointer; the window goes partly out of the page, as far as a
// piece stays in reach, and is played where it lands.
export const drag = (options) => openGame(options, async (game) => {
  const s = game.scale;
  const [pageW, pageH] = await game.js('[innerWidth, innerHeight]');
  for (const [surface, point] of Object.entries(DRAG_FROM)) {
    const [x0, y0] = await game.devicePlace();
    await game.drag(point, [...repeat(50, [3, 2]), ...repeat(50, [-1, 1])]);
    const [x1, y1] = await game.devicePlace();
    note(`by the ${surface}: moved from ${x0},${y0} to ${x1},${y1}`);
    if (x1 - x0 !== 100 * s || y1 - y0 !== 150 * s) {
      fail(`dragged by the ${surface}, the window moved by ${x1 - x0},${y1 - y0}, not ${100 * s},${150 * s}`);
    }
    await game.drag(point, repeat(25, [-4, -6]));
    if (!same(await game.devicePlace(), [x0, y0])) {
      fail(`dragged back by the ${surface}, the window is at ${await game.devicePlace()}`);
    }
  }

  // Partly out past each edge: as far as the pointer went while a piece stays in the
  // page, and no further when dragged on past that. Where the pointer stops at the
  // page's edge (Firefox), the window is expected where the pointer's way took it.
  const inReach = ([x, y]) => [Math.min(Math.max(x, 32 - WIDTH), pageW - 32),
                               Math.min(Math.max(y, 16 - HEIGHT), pageH - 16)];
  const edgeDrag = async (surface, steps) => {
    const [left, top] = await game.window();
    const [fromX, fromY] = await game.at(DRAG_FROM[surface]);
    const [toX, toY] = await game.drag(DRAG_FROM[surface], steps);
    const expect = inReach([left + toX - fromX, top + toY - fromY]);
    const [x, y] = await game.window();
    note(`by the ${surface} from ${left},${top}: at ${x},${y} CSS px`);
    if (!same([x, y], expect)) fail(`dragged by the ${surface}, the window is at ${x},${y}, not ${expect}`);
    return [x, y];
  };
  const [lx, ly] = await edgeDrag('strip', repeat(40, [-10, -5]));
  if (lx >= 0 || ly >= 0) fail(`dragged towards the top-left corner, the window at ${lx},${ly} is not partly out`);
  await edgeDrag('play-area', repeat(60, [20, 10]));
  const [rx, ry] = await edgeDrag('title', repeat(20, [10, 10]));
  if (!same([rx, ry], [pageW - 32, pageH - 16])) {
    fail(`dragged past the bottom-right corner, the window is at ${rx},${ry}, not as far as it goes`);
  }

  // Partly out at the right, and played there: only the title's end is in the page now.
  await game.drag(DRAG_FROM.title, repeat(40, [-5, -5]));
  const [x, y] = await game.window();
  note(`partly out at the right: at ${x},${y} CSS px`);
  if (!(x + WIDTH > pageW && pageW > x + cellMiddle(0)[0])) {
    fail(`the window at ${x},${y} is not partly out of the page at the right`);
  }
  await game.clickInWindow(cellMiddle(0));
  if (!await game.waitUntil(1, async () => (await game.board()).startsWith('b'))) {
    fail(`a click after the drags gives ${await game.board()}`);
  }
});

// The browser takes the pointer away in the middle of a drag: the drag ends there, the
// pointer moving on with the button held takes the window no further, and after the
// release the game plays on.
export const captureLost = (options) => openGame(options, async (game) => {
  const s = game.scale;
  const [x0, y0] = await game.devicePlace();
  let [x, y] = await game.drag(DRAG_FROM.strip, repeat(5, [10, 5]), { release: false });
  await game.js("document.getElementById('window').releasePointerCapture(kelvoruPage.pointerId)");
  const [x1, y1] = await game.devicePlace();
  if (x1 - x0 !== 50 * s || y1 - y0 !== 25 * s) {
    fail(`before the pointer was taken away the window moved by ${x1 - x0},${y1 - y0}`);
  }
  for (let i = 0; i < 5; ++i) {
    x += 4;
    y += 4;
    await game.page.mouse.move(x, y);
  }
  // The driver's input is handled when it returns, and the page places the window in
  // its handlers: what the release did shows now.
  await game.page.mouse.up();
  if (!same(await game.devicePlace(), [x1, y1])) {
    fail(`the window went on to ${await game.devicePlace()} after the pointer was taken away`);
  }
  await game.drag(DRAG_FROM.strip, repeat(4, [-5, -5]));
  if (!same(await game.devicePlace(), [x1 - 20 * s, y1 - 20 * s])) {
    fail(`the next drag took the window to ${await game.devicePlace()}`);
  }
  await game.clickInWindow(cellMiddle(4));
  if (!await game.waitUntil(1, async () => await game.board() === '....b....')) {
    fail(`after the lost pointer a click on cell 4 gives ${await game.board()}`);
  }
});

// The minimise button hides the window to a button at the page's bottom edge with the
// face icon and "Kelvoru"; the button shows it again where it was.
export const minimise = (options) => openGame(options, async (game) => {
  const place = await game.window();
  const boardBefore = await game.shot(...rectOf('Image2'));
  await game.clickInWindow(MINIMISE);
  await game.waitFor("kelvoruPage.state === 'minimised'", 3);
  if (await game.window() !== null) fail('the window still shows');
  const button = await game.js(`(() => { const b = document.getElementById('restore');
    const r = b.getBoundingClientRect(); const i = document.getElementById('task-icon');
    return [r.left, r.top, r.width, r.height, b.textContent.trim(), i.naturalWidth,
            innerHeight, getComputedStyle(document.getElementById('taskbar')).display]; })()`);
  note(`the task bar's button: ${JSON.stringify(button)}`);
  const [bx, by, bw, bh, text, iconWidth, pageH, shown] = button;
  if (text !== 'Kelvoru' || iconWidth === 0 || shown === 'none') {
    fail(`the task bar's button shows ${JSON.stringify(text)} with an icon ${iconWidth} px wide`);
  }
  if (!(pageH - 40 <= by && by + bh <= pageH)) {
    fail(`the button at ${by}..${by + bh} is not at the page's bottom edge ${pageH}`);
  }
  const icon = await game.pageShot(bx, by, 30, bh);
  let face = 0;
  for (const [, , [r, g, b]] of icon.each()) face += b > 200 && r < 80 && g < 80 ? 1 : 0;
  if (face < 10) fail("the task bar's button shows no face");
  await game.click(bx + bw / 2, by + bh / 2);
  await game.waitFor("kelvoruPage.state === 'shown'", 3);
  if (!same(await game.window(), place)) fail(`restored at ${await game.window()}, not ${place}`);
  if (!await game.waitUntil(2, async () => (await game.shot(...rectOf('Image2'))).equals(boardBefore))) {
    fail('the restored window does not show the board as before');
  }
  if (await game.js("getComputedStyle(document.getElementById('taskbar')).display") !== 'none') {
    fail("the task bar's button stays");
  }
  await game.clickInWindow(cellMiddle(8));
  if (!await game.waitUntil(1, async () => (await game.board()).endsWith('b'))) {
    fail(`after the restore a click on cell 8 gives ${await game.board()}`);
  }
});

// The close button ends the program: the page says so and offers to start again, which
// starts a new program, centred, with an empty board.
export const close = (options) => openGame(options, async (game) => {
  const start = await game.window();
  await game.drag(DRAG_FROM.strip, repeat(10, [5, 5]));
  await game.clickInWindow(cellMiddle(4));
  await game.waitUntil(1, async () => await game.board() === '....b....');
  await game.clickInWindow(CLOSE);
  await game.waitFor("kelvoruPage.state === 'ended'", 3);
  if (await game.js("document.getElementById('window') !== null")) fail('the window is still in the page');
  const said = await game.js(`[document.getElementById('message-text').textContent,
    document.getElementById('again').textContent,
    getComputedStyle(document.getElementById('message')).display,
    getComputedStyle(document.getElementById('again')).display]`);
  note(`the page says: ${JSON.stringify(said)}`);
  if (said[0] !== ENDED_TEXT || said[1] !== AGAIN_TEXT || said.slice(2).includes('none')) {
    fail(`the page says ${JSON.stringify(said)}`);
  }
  // The program was to be called again at the time it last asked for, the computer's
  // move due; a timer of the page's own, set for after then, has fired once the page
  // has had its chance to call it.
  const calls = await game.js('kelvoruPage.answers');
  const due = await game.js('kelvoruPage.wakeAtMs === null ? null : kelvoruPage.wakeAtMs - performance.now()');
  if (due === null || due > 3000) fail(`the ended program was to be called again in ${due} ms`);
  const late = await game.js(`new Promise((resolve) => { const at = kelvoruPage.wakeAtMs;
    setTimeout(() => resolve(performance.now() - at), Math.max(0, at - performance.now()) + 1); })`);
  note(`the ended program was to be called again in ${Math.round(due)} ms; ` +
       `the page's own timer fired ${Math.round(late)} ms past then`);
  if (await game.js('kelvoruPage.answers') !== calls) fail('the ended program still runs');
  const [x, y, w, h] = await game.js(`(() => { const r = document.getElementById('again')
    .getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()`);
  // The site kept for offline starts first: its service worker's fetches are not the game's.
  await game.js('navigator.serviceWorker.ready.then(() => true)');
  const asked = game.server.requests.length;
  await game.click(x + w / 2, y + h / 2);
  await game.waitFor("kelvoruPage.state === 'shown'", 3);
  if (!same(await game.window(), start)) fail(`started again at ${await game.window()}, not at ${start}`);
  if (!await game.waitUntil(2, async () => await game.board() === '.........')) {
    fail(`started again with the board ${await game.board()}`);
  }
  if (await game.js("getComputedStyle(document.getElementById('message')).display") !== 'none') {
    fail('the message stays');
  }
  if (game.server.requests.length !== asked) {
    fail(`starting again asked the server for ${JSON.stringify(game.server.requests.slice(asked))}`);
  }
});

// A page smaller than the window (a small browser window, or one zoomed in): the
// window is drawn at the device's pixels all the same, partly out of the page, its
// title strip on it, its buttons in reach, and it drags.
export const smallPage = (options) => openGame({ ...options, viewport: { width: 200, height: 200 } }, async (game) => {
  const s = game.scale;
  const [pageW, pageH] = await game.js('[innerWidth, innerHeight]');
  const [left, top, w, h] = await game.window();
  const [canvasW, canvasH] = await game.js("(() => { const c = document.getElementById('window'); " +
                                           'return [c.width, c.height]; })()');
  note(`page ${pageW} x ${pageH}: the window at ${left},${top}, ${w} x ${h} CSS px, ${canvasW} x ${canvasH} pixels`);
  if (w !== WIDTH || h !== HEIGHT || canvasW !== WIDTH * s || canvasH !== HEIGHT * s) {
    fail(`the window is ${w} x ${h} CSS px drawn at ${canvasW} x ${canvasH} pixels, not at ratio ${s}`);
  }
  const [closeX] = await game.at(CLOSE);
  if (top < 0 || closeX + 6 > pageW || left + MINIMISE[0] - 6 < 0) {
    fail(`the title strip's buttons are not on the page: the window at ${left},${top}`);
  }
  const [x0, y0] = await game.devicePlace();
  await game.drag(DRAG_FROM.strip, repeat(10, [-2, 3]));
  const [x1, y1] = await game.devicePlace();
  if (x1 - x0 !== -20 * s || y1 - y0 !== 30 * s) {
    fail(`dragged by -20,30 the window moved by ${(x1 - x0) / s},${(y1 - y0) / s} CSS px`);
  }
  await game.clickInWindow(MINIMISE);
  await game.waitForState('minimised', 3);
});
