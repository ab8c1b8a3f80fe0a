// @ts-check
// What the game's program asks of its window on the page, beside drawing.
import { loading, page, restoreButton, taskbar } from './dom.js';
import { say } from './failures.js';

/** @typedef {import('./program.js').Run} Run */

/** @param {Run} run */
export function windowImports(run) {
  const canvas = run.canvas;
  return {
    /** @param {number} w @param {number} h */
    resize: (w, h) => {
      canvas.width = w;
      canvas.height = h;
      canvas.style.width = `${w / run.scale}px`;
      canvas.style.height = `${h / run.scale}px`;
      run.ctx.imageSmoothingEnabled = false;
    },
    /** @param {number} x @param {number} y */
    place: (x, y) => {
      canvas.style.left = `${x / run.scale}px`;
      canvas.style.top = `${y / run.scale}px`;
    },
    show: () => {
      run.wantShown = true;
      if (run.waitingFaces.size === 0) run.reveal();
    },
    minimise: () => {
      run.showIcon();
      canvas.hidden = true;
      taskbar.hidden = false;
      page.state = 'minimised';
      if (document.activeElement === document.body) restoreButton.focus({ preventScroll: true });
    },
    /** @param {number} ptr @param {number} size */
    set_icon: (ptr, size) => {
      run.icon = new Uint8Array(run.exports.memory.buffer, ptr, size).slice();
    },
    /** @param {number} on */
    capture: (on) => run.input.capture(on),
    /** @param {number} ptr @param {number} len */
    open: (ptr, len) => {
      window.open(run.cString(ptr, len), '_blank', 'noopener');
      return 1;
    },
    /**
     * @param {number} whatPtr @param {number} whatLen
     * @param {number} remedyPtr @param {number} remedyLen
     */
    failed: (whatPtr, whatLen, remedyPtr, remedyLen) => {
      loading.remove();
      say('Игра не запустилась: этому браузеру или сайту недостаёт того, чем рисуется ' +
          'её окно. Обновите страницу; если не поможет, откройте игру в другом браузере ' +
          'или сообщите об этом владельцу сайта.', false,
          `${run.cString(whatPtr, whatLen)}; ${run.cString(remedyPtr, remedyLen)}`);
    },
    seconds_since_midnight: () => {
      const d = new Date();
      return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() +
             d.getMilliseconds() / 1000;
    },
  };
}
