// @ts-check
// One run of the game's program, from its start to its end: its window on the page, the
// calls into it, and a sleep until its next timer is due between them.
import { decoder, loading, page, screen, taskbar, taskIcon } from './dom.js';
import { failed, say } from './failures.js';
import { loadFace } from './fonts.js';
import { listenForInput } from './input.js';
import { keepForOffline, nameManifest } from './installed.js';
import { painterImports } from './painter.js';
import { picturesOf } from './pictures.js';
import { forgetScreenText, tellScreenText } from './screen_reader.js';
import { wasiImports } from './wasi.js';
import { windowImports } from './window_imports.js';

/**
 * @typedef {import('./module_exports.js').GameExports} GameExports
 * @typedef {import('./fonts.js').Face} Face
 * @typedef {import('./pictures.js').Picture} Picture
 * @typedef {{ restore(): void, resized(): void }} Game
 */

// Played by fingers: the window is drawn larger on a small page.
const coarse = () => (matchMedia('(pointer: coarse)').matches ? 1 : 0);

export class Run {
  /** @param {(run: Run) => void} onEnd */
  constructor(onEnd) {
    this.onEnd = onEnd;
    this.canvas = document.createElement('canvas');
    this.canvas.id = 'window';
    this.canvas.hidden = true;
    this.canvas.setAttribute('role', 'img');
    this.canvas.setAttribute('aria-label', 'Kelvoru: крестики-нолики против компьютера');
    screen.appendChild(this.canvas);
    this.ctx = /** @type {CanvasRenderingContext2D} */ (this.canvas.getContext('2d', { alpha: false }));
    this.scale = window.devicePixelRatio || 1;
    /** @type {GameExports} */
    this.exports = /** @type {any} */ (null);
    this.ended = false;
    /** @type {Map<number, Picture>} */
    this.pictures = new Map();
    /** @type {Uint8Array<ArrayBuffer> | null} the task bar's icon, until it is first shown */
    this.icon = null;
    // The window shows once every face its drawing asked for has arrived and it has been
    // drawn again with them.
    this.wantShown = false;
    this.shownOnce = false;
    /** @type {Set<Face>} */
    this.waitingFaces = new Set();
    /** @type {ReturnType<typeof setTimeout> | undefined} */
    this.timer = undefined;
    this.input = listenForInput(this);
    /** @type {MediaQueryList | null} */
    this.scaleQuery = null;
    this.pageChanged = this.pageChanged.bind(this);
  }

  /** @param {number} ptr @param {number} len */
  cString(ptr, len) {
    return decoder.decode(new Uint8Array(this.exports.memory.buffer, ptr, len));
  }

  pageSize() {
    return [Math.round(window.innerWidth * this.scale), Math.round(window.innerHeight * this.scale)];
  }

  // After each event: the game's answer, and a sleep until its next timer is due.
  answer() {
    if (this.ended) return;
    clearTimeout(this.timer);
    this.timer = undefined;
    page.answers++;
    const now = performance.now();
    const wait = this.exports.kelvoru_answer(now);
    if (wait === -2) return this.end();
    page.wakeAtMs = wait >= 0 ? now + wait : null;
    tellScreenText(this.exports, (ptr, len) => this.cString(ptr, len));
    // Whole milliseconds and one more: a browser's timer may wake a fraction of a
    // millisecond before the page's own clock says the game's timer is due, and a wake
    // with nothing due costs a second one at once.
    if (wait >= 0) this.timer = setTimeout(() => this.answer(), Math.ceil(wait) + 1);
  }

  /** @param {(now: number, ...args: any[]) => void} f @param {...any} args */
  call(f, ...args) {
    if (this.ended) return;
    page.calls++;
    f(performance.now(), ...args);
    this.answer();
  }

  end() {
    this.stop();
    taskbar.hidden = true;
    page.state = 'ended';
    forgetScreenText();
    say('Игра закрыта.', true);
  }

  // The run stops hearing and waking: its window goes.
  stop() {
    this.ended = true;
    clearTimeout(this.timer);
    this.canvas.remove();
    this.input.stop();
    this.onEnd(this);
  }

  reveal() {
    this.wantShown = false;
    this.canvas.hidden = false;
    page.state = 'shown';
    loading.remove();
    if (!this.shownOnce) {
      this.shownOnce = true;
      page.firstShownMs = performance.now();
      setTimeout(() => this.showIcon(), 0);
      nameManifest();
      keepForOffline();
    }
  }

  // The task bar's icon, decoded once the window shows: the first drawing does not wait
  // for it.
  showIcon() {
    if (!this.icon) return;
    if (taskIcon.src.startsWith('blob:')) URL.revokeObjectURL(taskIcon.src);
    taskIcon.src = URL.createObjectURL(new Blob([this.icon], { type: 'image/x-icon' }));
    this.icon = null;
  }

  // A face drawn with before its file arrived: fetched, then the window drawn again.
  /** @param {Face} face */
  needFace(face) {
    if (this.waitingFaces.has(face)) return;
    this.waitingFaces.add(face);
    if (this.shownOnce) page.facesLater.push(face.file);
    loadFace(face).then(() => {
      this.waitingFaces.delete(face);
      if (this.ended) return;
      this.call(this.exports.kelvoru_exposed);
      if (this.wantShown && this.waitingFaces.size === 0) this.reveal();
    }, (error) => {
      if (!this.ended) failed(error);
    });
  }

  pageChanged() {
    if (this.ended) return;
    this.scale = window.devicePixelRatio || 1;
    const [w, h] = this.pageSize();
    this.call(this.exports.kelvoru_page_changed, this.scale, w, h, coarse());
    this.watchScale();
  }

  watchScale() {
    if (this.scaleQuery) this.scaleQuery.removeEventListener('change', this.pageChanged);
    this.scaleQuery = matchMedia(`(resolution: ${this.scale}dppx)`);
    this.scaleQuery.addEventListener('change', this.pageChanged);
  }
}

/**
 * Starts the program of the compiled module, once what the first drawing needs beside
 * the module (`before`) has arrived; null if it could not start.
 * @param {WebAssembly.Module} module @param {(game: Game) => void} onEnd
 * @param {Promise<unknown>} [before]
 * @returns {Promise<Game | null>}
 */
export async function startProgram(module, onEnd, before) {
  /** @type {Game | null} */
  let game = null;
  const run = new Run(() => game && onEnd(game));
  const imports = {
    kelvoru: { ...painterImports(run), ...windowImports(run) },
    wasi_snapshot_preview1: wasiImports(() => run.exports.memory,
                                        (ptr, len) => run.cString(ptr, len)),
  };
  run.exports = /** @type {GameExports} */ (
    /** @type {unknown} */ (new WebAssembly.Instance(module, imports).exports));
  run.exports._initialize();
  game = {
    restore() {
      taskbar.hidden = true;
      run.canvas.hidden = false;
      page.state = 'shown';
      run.call(run.exports.kelvoru_restored);
    },
    resized: run.pageChanged,
  };
  try {
    run.pictures = await picturesOf(run.exports, before);
  } catch (error) {
    run.stop();
    throw error;
  }
  const [w, h] = run.pageSize();
  page.calls++;
  if (!run.exports.kelvoru_start(performance.now(), run.scale, w, h, coarse())) {
    run.stop();
    page.state = 'failed';
    return null;
  }
  run.watchScale();
  run.answer();
  return run.ended ? null : game;
}
