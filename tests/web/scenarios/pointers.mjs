// Every way a pointer's press can end leaves the page ready for the next press of any
// pointer: a release on or off the window, a cancel, a lost capture, a second finger, in
// the orders a person and a browser make them. Chromium plays each path by touch and by
// mouse, Firefox ESR by mouse (WebDriver BiDi has no touch cancel).
import { DRAG_FROM, MINIMISE, cellMiddle, fail, note, openGame } from '../game.mjs';

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// Fingers through the DevTools protocol, each its own id: puppeteer's touch screen
// cannot cancel a touch.
class Fingers {
  constructor(game) {
    this.game = game;
    this.down = new Map();  // id -> {x, y}
    this.nextId = 1;
  }

  // Chromium hands touch moves to the page at its next frame, after the protocol's
  // answer: each touch waits until the page has had a pointer event from it.
  async send(type, points = this.down) {
    this.game.cdp ??= await this.game.page.createCDPSession();
    const seen = await this.game.js(`window.touchPointerEvents ??= (() => {
      const count = { n: 0 };
      for (const t of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel']) {
        addEventListener(t, (e) => { if (e.pointerType === 'touch') count.n++; }, true);
      }
      return count; })(), touchPointerEvents.n`);
    const touchPoints = [...points].map(([id, { x, y }]) => ({ x, y, id }));
    await this.game.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await this.game.waitFor(`touchPointerEvents.n > ${seen}`, 2);
  }

  async start(point) {
    const [x, y] = await this.game.at(point);
    const id = this.nextId++;
    this.down.set(id, { x, y });
    await this.send('touchStart');
    return id;
  }

  async move(id, dx, dy) {
    const at = this.down.get(id);
    at.x += dx;
    at.y += dy;
    await this.send('touchMove');
  }

  // The protocol lifts the fingers a touchEnd names, and every finger for none.
  async end(id) {
    const lifted = new Map([[id, this.down.get(id)]]);
    this.down.delete(id);
    await this.send('touchEnd', lifted);
  }

  // The browser cancels every finger down (a gesture of its own took them).
  async cancel() {
    this.down.clear();
    await this.send('touchCancel', []);
  }
}

// The mouse, with the page's own ways of having it taken away.
class Mouse {
  constructor(game) {
    this.game = game;
    this.x = 0;
    this.y = 0;
  }

  async start(point, button = 'left') {
    [this.x, this.y] = await this.game.at(point);
    await this.game.page.mouse.move(this.x, this.y);
    await this.game.page.mouse.down({ button });
    return 'mouse';
  }

  async startAt(x, y) {
    [this.x, this.y] = [x, y];
    await this.game.page.mouse.move(x, y);
    await this.game.page.mouse.down();
  }

  async move(_, dx, dy) {
    this.x += dx;
    this.y += dy;
    await this.game.page.mouse.move(this.x, this.y);
  }

  async end(_, button = 'left') { await this.game.page.mouse.up({ button }); }

  // A cancel as the browser sends one (the mouse's press taken for the browser's own
  // drag): pointercancel, then the capture lost; the button stays down.
  cancel() {
    return this.game.js(`(() => { const c = document.getElementById('window');
      const id = kelvoruPage.pointerId;
      c.dispatchEvent(new PointerEvent('pointercancel', { pointerId: id, pointerType: 'mouse',
                                                          bubbles: true }));
      if (c.hasPointerCapture(id)) c.releasePointerCapture(id); })()`);
  }
}

// The browser takes the playing pointer's capture away.
const loseCapture = (game) =>
  game.js("document.getElementById('window').releasePointerCapture(kelvoruPage.pointerId)");

const moves = async (input, id, times, dx, dy) => {
  for (let i = 0; i < times; ++i) await input.move(id, dx, dy);
};

// Each path: how it is played, and how far it leaves the window from where it was, in
// CSS pixels. `input` is Fingers or Mouse.
const PATHS = {
  'press, move, release': async (input) => {
    const id = await input.start(DRAG_FROM.strip);
    await moves(input, id, 5, 4, 2);
    await input.end(id);
    return [20, 10];
  },
  'press, move, cancel, release': async (input, game) => {
    const id = await input.start(DRAG_FROM.strip);
    await moves(input, id, 3, 5, 5);
    await input.cancel(id);
    if (input instanceof Mouse) {
      await moves(input, id, 3, 5, 5);
      await input.end(id);
    }
    return [15, 15];
  },
  'press, cancel': async (input) => {
    const id = await input.start(DRAG_FROM.title);
    await input.cancel(id);
    if (input instanceof Mouse) await input.end(id);
    return [0, 0];
  },
  'press, move, lost capture, move, release': async (input, game) => {
    const id = await input.start(DRAG_FROM.strip);
    await moves(input, id, 3, 6, 2);
    await loseCapture(game);
    await moves(input, id, 3, 6, 2);
    await input.end(id);
    return [18, 6];
  },
  'press and release with no move, then a drag whose capture is lost': async (input, game) => {
    let id = await input.start(DRAG_FROM['play-area']);
    await input.end(id);
    id = await input.start(DRAG_FROM.strip);
    await moves(input, id, 2, 5, 0);
    await loseCapture(game);
    await moves(input, id, 2, 5, 0);
    await input.end(id);
    return [10, 0];
  },
  'press on the minimise button, release off the window': async (input, game) => {
    const id = await input.start(MINIMISE);
    await moves(input, id, 4, 0, -10);
    await input.end(id);
    if (await game.js('kelvoruPage.state') !== 'shown') fail('released off it, the button minimised');
    return [0, 0];
  },
};

// Paths of fingers only.
const FINGER_PATHS = {
  'a second finger lands during a drag, the first lifts, then the second': async (fingers) => {
    const first = await fingers.start(DRAG_FROM.strip);
    await moves(fingers, first, 3, 4, 0);
    const second = await fingers.start(DRAG_FROM['play-area']);
    await moves(fingers, first, 2, 4, 0);
    await moves(fingers, second, 2, -5, 5);
    await fingers.end(first);
    await moves(fingers, second, 2, -5, 5);
    await fingers.end(second);
    return [20, 0];
  },
  'two fingers down, both cancelled': async (fingers) => {
    const first = await fingers.start(DRAG_FROM.strip);
    await moves(fingers, first, 2, 0, 5);
    await fingers.start(DRAG_FROM['play-area']);
    await fingers.cancel();
    return [0, 10];
  },
  'a second finger lifts, then the first is cancelled': async (fingers) => {
    const first = await fingers.start(DRAG_FROM.strip);
    const second = await fingers.start(cellMiddle(8));
    await fingers.end(second);
    await moves(fingers, first, 2, 5, 0);
    await fingers.cancel();
    return [10, 0];
  },
};

// Paths of the mouse only.
const MOUSE_PATHS = {
  'a press off the window, moved onto it and released there': async (mouse, game) => {
    const [left, top] = await game.window();
    await mouse.startAt(Math.max(1, left - 20), top + 100);
    await moves(mouse, 'mouse', 4, 10, 0);
    await mouse.end('mouse');
    return [0, 0];
  },
  'a right press, the capture lost, then released': async (mouse, game) => {
    await mouse.start(DRAG_FROM.strip, 'right');
    await loseCapture(game);
    await mouse.end('mouse', 'right');
    return [0, 0];
  },
};

// The window moves exactly with a drag by the title strip: the press was heard.
async function dragHeard(game, input, what) {
  const s = game.scale;
  const [x0, y0] = await game.devicePlace();
  const id = await input.start(DRAG_FROM.strip);
  await moves(input, id, 4, -3, 2);
  await input.end(id);
  const [x1, y1] = await game.devicePlace();
  if (x1 - x0 !== -12 * s || y1 - y0 !== 8 * s) {
    fail(`after ${what}, a drag by -12,8 moved the window by ${(x1 - x0) / s},${(y1 - y0) / s} CSS px`);
  }
}

async function walk(game, input, kind, paths) {
  const s = game.scale;
  for (const [name, path] of Object.entries(paths)) {
    const what = `"${name}" by ${kind}`;
    const before = await game.devicePlace();
    const expected = await path(input, game);
    const after = await game.devicePlace();
    const moved = [(after[0] - before[0]) / s, (after[1] - before[1]) / s];
    note(`${what}: the window moved by ${moved}`);
    if (!same(moved, expected)) fail(`${what} moved the window by ${moved}, not ${expected}`);
    await dragHeard(game, input, what);
  }
}

// The cancelled finger, then a tap on a cell: the tap plays at once.
async function tapAfterCancel(game, fingers) {
  const id = await fingers.start(DRAG_FROM.strip);
  await fingers.move(id, 3, 3);
  await fingers.cancel();
  const cell = (await game.board()).indexOf('.');
  const tap = await fingers.start(cellMiddle(cell));
  await fingers.end(tap);
  if (!await game.waitUntil(1, async () => (await game.board())[cell] === 'b')) {
    fail(`a tap on cell ${cell} after a cancelled finger gives ${await game.board()}`);
  }
}

const VIEWPORTS = {
  chromium: { touch: true },
  firefox: {},
};

export const pointerPaths = (options) =>
  openGame({ ...options, viewport: VIEWPORTS[options.browser] }, async (game) => {
    if (game.name === 'chromium') {
      const fingers = new Fingers(game);
      await walk(game, fingers, 'touch', { ...PATHS, ...FINGER_PATHS });
      await tapAfterCancel(game, fingers);
      // A finger cancelled, then the mouse.
      const id = await fingers.start(DRAG_FROM.strip);
      await fingers.cancel(id);
      await dragHeard(game, new Mouse(game), 'a cancelled finger');
    }
    const mouse = new Mouse(game);
    await walk(game, mouse, 'mouse', { ...PATHS, ...MOUSE_PATHS });
    // And a click on a cell plays.
    const board = await game.board();
    const cell = board.indexOf('.');
    await game.clickInWindow(cellMiddle(cell));
    if (!await game.waitUntil(1, async () => (await game.board())[cell] === 'b')) {
      fail(`a click on cell ${cell} after the paths gives ${await game.board()}`);
    }
  });
