// The game's site served, a browser at a ratio, and the page open: what a person sees of
// the window and how they press it. Places are pixels of the window's 96-dpi layout
// (the play area's inner corner at (1, 17)), which are CSS pixels of the page where
// the window is drawn at 1 x, and K times as many where the page draws it K times as
// large (for fingers on a small page); at a device pixel ratio S the screen's pixels
// are S times as many again. They and the timings come from the table the Linux build
// makes of the window's design (KELVORU_WINDOW_POINTS_JSON).
import { readFileSync } from 'node:fs';
import { launch } from './browsers.mjs';
import { Pixels } from './pixels.mjs';
import { serveSite } from './site_server.mjs';

const pointsFile = process.env.KELVORU_WINDOW_POINTS_JSON;
if (!pointsFile) throw new Error('KELVORU_WINDOW_POINTS_JSON names no table of the window\'s points');
const table = JSON.parse(readFileSync(pointsFile, 'utf8'));
const control = (name) => {
  const c = table.controls[name];
  if (!c) throw new Error(`no control ${name} in the window's points`);
  return c;
};
// A control's middle, and its rectangle [x, y, w, h]: window pixels.
export const middleOf = (name) => control(name).middle;
export const rectOf = (name) => control(name).rect;

export const [WIDTH, HEIGHT] = table.size;
// The computer's answer after a move, the face's period and the about screen's flight.
export const { answerMs: ANSWER_MS, facePeriodMs: FACE_PERIOD_MS, flightMs: FLIGHT_MS } =
  table.timings;

// Window pixels of the controls a person presses.
export const NEW = middleOf('cmd1');
export const ABOUT = middleOf('Label1');
export const CLOSE = middleOf('picCmdClose');
export const MINIMISE = middleOf('picCmdMin');
export const URL_LABEL = middleOf('Url');
export const BACK = middleOf('Back');
// The title pressed near its start: within the piece of the window kept in the page.
export const DRAG_FROM = { strip: table.spots.strip, title: table.spots.titleStart,
                           'play-area': table.spots.playArea };

// The row holding both scores, to the window's right edge.
export const SCORES = [rectOf('lbl1')[0], rectOf('lbl1')[1], WIDTH - rectOf('lbl1')[0], rectOf('lbl1')[3]];

export const cellMiddle = (i) => middleOf(`Img(${i})`);
// The least rectangle holding the nine cells.
const CELLS = (() => {
  const rects = [...Array(9).keys()].map((i) => rectOf(`Img(${i})`));
  const x = Math.min(...rects.map((r) => r[0])), y = Math.min(...rects.map((r) => r[1]));
  return [x, y, Math.max(...rects.map((r) => r[0] + r[2])) - x,
          Math.max(...rects.map((r) => r[1] + r[3])) - y];
})();

export class Failure extends Error {}
export const fail = (message) => { throw new Failure(message); };
export const note = (message) => console.log(message);
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// openGame({browser, scale, ...}, use): `use(game)` with the page open and its window
// in the state asked for; the browser and the server closed after. The page runs under
// the site's Content-Security-Policy (the server sends it): any violation of it fails.
// Options: site (a folder), server (serveSite's faults), viewport ({width, height,
// mobile, touch}), url (another address than the server's), beforeLoad(page), navigate:
// false for a scenario that opens the page itself, and policyBroken for one whose
// server's policy the page must break.
export async function openGame(options, use) {
  const { browser: name, scale, site = process.env.KELVORU_SITE, state = 'shown',
          server: faults = {}, viewport = {}, url = null, beforeLoad = null,
          navigate = true, policyBroken = false } = options;
  if (!site) fail('KELVORU_SITE names no site folder');
  const server = await serveSite(site, faults);
  let opened = null;
  try {
    opened = await launch(name, { scale, ...viewport });
    const game = new Game(opened, server, scale);
    await opened.page.evaluateOnNewDocument(() => {
      window.policyViolations = [];
      document.addEventListener('securitypolicyviolation', (e) => {
        window.policyViolations.push(`${e.effectiveDirective} ${e.blockedURI}`);
      });
    });
    if (beforeLoad) await beforeLoad(opened.page);
    if (navigate) {
      await opened.page.goto(url ?? server.url, { waitUntil: 'load' });
      await game.waitForState(state);
    }
    const result = await use(game);
    const violations = await game.js('window.policyViolations ?? []');
    if (violations.length && !policyBroken) fail(`the page broke its security policy: ${violations.join(', ')}`);
    if (!violations.length && policyBroken) fail('the page broke no policy');
    return result;
  } finally {
    if (opened) await opened.browser.close();
    await server.close();
  }
}

export class Game {
  constructor({ browser, page, name }, server, scale) {
    this.browser = browser;
    this.page = page;
    this.name = name;
    this.server = server;
    this.scale = scale;
  }

  js(expression) {
    return this.page.evaluate(expression);
  }

  async waitFor(expression, seconds = 10) {
    try {
      await this.page.waitForFunction(expression, { timeout: seconds * 1000, polling: 20 });
    } catch (error) {
      if (error.name !== 'TimeoutError') throw error;
      fail(`not true within ${seconds} s: ${expression}`);
    }
  }

  waitForState(state, seconds = 20) {
    return this.waitFor(`window.kelvoruPage && kelvoruPage.state === '${state}'`, seconds);
  }

  async waitUntil(seconds, condition) {
    const deadline = performance.now() + seconds * 1000;
    for (;;) {
      if (await condition()) return true;
      if (performance.now() > deadline) return false;
      await sleep(30);
    }
  }

  // The window's [left, top, width, height] in CSS pixels, or null.
  window() {
    return this.js(`(() => { const c = document.getElementById('window');
      if (!c || c.hidden) return null; const r = c.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height]; })()`);
  }

  async devicePlace() {
    const [left, top] = await this.window();
    return [Math.round(left * this.scale), Math.round(top * this.scale)];
  }

  // How many CSS pixels the window draws for each of its pixels at 96 dpi.
  async windowScale() {
    const [, , w] = await this.window();
    return w / WIDTH;
  }

  async at([x, y]) {
    const [left, top, w] = await this.window();
    const k = w / WIDTH;
    return [left + x * k, top + y * k];
  }

  async click(x, y) {
    await this.page.mouse.move(x, y);
    await this.page.mouse.down();
    await this.page.mouse.up();
  }

  async clickInWindow(point) {
    await this.click(...await this.at(point));
  }

  async tapInWindow(point) {
    await this.page.touchscreen.tap(...await this.at(point));
  }

  // The page's pixels in a rectangle of CSS pixels, at the device's pixels; those
  // beyond the page are null. Puppeteer asks for whole CSS pixels: the shot is of the
  // whole ones around the rectangle, cut to it at the device's pixels.
  async pageShot(x, y, w, h) {
    const s = this.scale;
    const [pageW, pageH] = await this.js('[innerWidth, innerHeight]');
    const x0 = Math.max(0, Math.floor(x)), y0 = Math.max(0, Math.floor(y));
    const x1 = Math.min(pageW, Math.ceil(x + w)), y1 = Math.min(pageH, Math.ceil(y + h));
    const cut = [Math.round(x * s), Math.round(y * s), Math.round(w * s), Math.round(h * s)];
    if (x1 <= x0 || y1 <= y0) return Pixels.unknown(cut[2], cut[3]);
    const bytes = await this.page.screenshot({
      type: 'png', clip: { x: x0, y: y0, width: x1 - x0, height: y1 - y0 }, captureBeyondViewport: false,
    });
    const shot = Pixels.fromPng(bytes);
    if (shot.width !== (x1 - x0) * s || shot.height !== (y1 - y0) * s) {
      fail(`${this.name} shot ${x1 - x0} x ${y1 - y0} CSS px as ${shot.width} x ${shot.height} ` +
        `pixels, not at the device pixel ratio ${s}`);
    }
    return shot.crop(cut[0] - x0 * s, cut[1] - y0 * s, cut[2], cut[3]);
  }

  // The window's pixels from (x, y), w x h window pixels, at the device's pixels.
  async shot(x = 0, y = 0, w = WIDTH, h = HEIGHT) {
    const [left, top, width] = await this.window();
    const k = width / WIDTH;
    return this.pageShot(left + x * k, top + y * k, w * k, h * k);
  }

  // Nine letters, row by row: b the player's ball, x the computer's cross, . empty,
  // ? out of the page. A cell's middle is black on the cross and pale yellow-green on
  // the ball.
  async board() {
    const shot = await this.shot(...CELLS);
    const k = (await this.windowScale()) * this.scale;
    let s = '';
    for (let i = 0; i < 9; ++i) {
      const [mx, my] = cellMiddle(i);
      const p = shot.at(Math.round((mx - CELLS[0]) * k), Math.round((my - CELLS[1]) * k));
      if (!p) s += '?';
      else if (p[0] < 60 && p[1] < 60 && p[2] < 60) s += 'x';
      else if (p[0] > 150 && p[1] > 150 && p[2] < 170) s += 'b';
      else s += '.';
    }
    return s;
  }

  async countLike(rect, condition) {
    let count = 0;
    for (const [, , p] of (await this.shot(...rect)).each()) count += condition(...p) ? 1 : 0;
    return count;
  }

  async newIsLive() {
    return await this.countLike(rectOf('cmd1'),
      (r, g, b) => r > 220 && g > 90 && g < 170 && b > 220) > 20;
  }

  async aboutShown() {
    return await this.countLike(rectOf('Url'),
      (r, g, b) => r > 100 && r < 160 && g > 100 && g < 160 && b > 230) > 20 &&
      await this.countLike(rectOf('Back'),
        (r, g, b) => r > 170 && r < 215 && g > 240 && b > 170 && b < 215) > 20;
  }

  // Presses at a window point and moves by each [dx, dy] of `steps` in turn; the
  // pointer's last place in CSS pixels. Firefox's WebDriver moves the pointer only
  // inside the viewport (a move past it is refused as "out of bounds"), where
  // Chromium's goes on past the page's edge as a captured mouse does: in Firefox each
  // move stops at the page's edge.
  async drag(point, steps, { release = true } = {}) {
    let [x, y] = await this.at(point);
    const [pageW, pageH] = await this.js('[innerWidth, innerHeight]');
    const inPage = this.name === 'firefox'
      ? ([px, py]) => [Math.min(Math.max(px, 0), pageW - 1), Math.min(Math.max(py, 0), pageH - 1)]
      : (place) => place;
    await this.page.mouse.move(x, y);
    await this.page.mouse.down();
    for (const [dx, dy] of steps) {
      [x, y] = inPage([x + dx, y + dy]);
      await this.page.mouse.move(x, y);
    }
    if (release) await this.page.mouse.up();
    return [x, y];
  }

  // The same by a finger.
  async touchDrag(point, steps) {
    let [x, y] = await this.at(point);
    const finger = await this.page.touchscreen.touchStart(x, y);
    for (const [dx, dy] of steps) {
      x += dx;
      y += dy;
      await finger.move(x, y);
    }
    await finger.end();
    return [x, y];
  }

  // The page's text of an element, and whether it shows.
  element(id) {
    return this.js(`(() => { const e = document.getElementById(${JSON.stringify(id)});
      if (!e) return null; const style = getComputedStyle(e); const r = e.getBoundingClientRect();
      return { text: e.textContent, shown: !e.closest('[hidden]') && style.display !== 'none' &&
               style.visibility !== 'hidden' && r.width > 0 && r.height > 0,
               rect: [r.left, r.top, r.width, r.height] }; })()`);
  }
}
