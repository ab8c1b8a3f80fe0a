// @ts-check
// The pointer as the game hears it: one pointer plays at a time, its presses and
// releases as changes of the buttons held.
import { page } from './dom.js';

/** @typedef {import('./program.js').Run} Run */

// Mouse buttons as the game numbers them, which PointerEvent.buttons uses too.
const Buttons = 1 | 2 | 4;
const Shift = 1, Ctrl = 2, Alt = 4;

/** @param {PointerEvent} e */
const shiftOf = (e) => (e.shiftKey ? Shift : 0) | (e.ctrlKey ? Ctrl : 0) | (e.altKey ? Alt : 0);

/**
 * Listens to the run's canvas (and the page, for the playing pointer) until `stop`.
 * `capture` keeps the pointer the game last heard to the canvas, or lets it go.
 * @param {Run} run
 */
export function listenForInput(run) {
  const canvas = run.canvas;
  /** @type {number | null} */
  let pointerId = null;
  let releasing = false;
  let heldButtons = 0;
  // Buttons still held when the browser took the pointer away: the game has had their
  // release already, and sees neither it nor a press until they come up.
  let lostButtons = 0;

  // One pointer plays at a time: the one whose press found no other pointer playing (a
  // mouse, or the first finger of a gesture), from its press to its release. Further
  // fingers are not heard until they lift, nor a lost capture or release of theirs. The
  // playing pointer's moves and release are heard wherever they happen, on the canvas or
  // not; moves with nothing playing only from a mouse or pen over the canvas (hovering),
  // with any button it holds taken as pressed elsewhere.
  /** @type {number | null} */
  let playing = null;
  /** @type {Set<number>} */
  const unheard = new Set();
  const listening = new AbortController();

  /** @param {PointerEvent} e */
  function hears(e) {
    if (run.ended) return false;
    if (unheard.has(e.pointerId)) {
      if (e.type === 'pointerup' || e.type === 'pointercancel') unheard.delete(e.pointerId);
      return false;
    }
    if (playing !== null && e.pointerId !== playing) {
      if (e.type === 'pointerdown') unheard.add(e.pointerId);
      return false;
    }
    if (playing !== null || e.type === 'pointerdown') return true;
    return e.currentTarget === canvas && e.pointerType !== 'touch';
  }

  // Presses and releases come as changes of the buttons held, also chorded ones (a
  // second button pressed while the first is held comes as a move).
  /** @param {PointerEvent} e */
  function pointer(e) {
    if (e.currentTarget === window && e.target === canvas) return;  // heard on the canvas
    if (!hears(e)) return;
    e.preventDefault();
    pointerId = page.pointerId = e.pointerId;
    const x = Math.round(e.clientX * run.scale), y = Math.round(e.clientY * run.scale);
    const shift = shiftOf(e);
    const buttons = e.buttons & Buttons;
    // A press starts from no button held: nothing held before it was lost, whichever
    // pointer lost it.
    if (e.type === 'pointerdown') lostButtons = 0;
    else if (playing === null) lostButtons |= buttons;
    lostButtons &= buttons;
    const pressed = buttons & ~heldButtons & ~lostButtons;
    const released = heldButtons & ~buttons;
    heldButtons = buttons & ~lostButtons;
    playing = buttons ? e.pointerId : null;
    const game = run.exports;
    const now = performance.now();
    page.calls++;
    if (!pressed && !released) game.kelvoru_move(now, shift, x, y);
    for (const b of [1, 2, 4]) {
      if (pressed & b) game.kelvoru_press(now, b, shift, x, y);
      if (released & b) game.kelvoru_release(now, b, shift, x, y);
    }
    run.answer();
  }

  const onWindow = { signal: listening.signal };
  canvas.addEventListener('pointerdown', pointer);
  canvas.addEventListener('pointermove', pointer);
  canvas.addEventListener('pointerup', pointer);
  window.addEventListener('pointermove', pointer, onWindow);
  window.addEventListener('pointerup', pointer, onWindow);
  // The browser took the playing pointer away (another program's, a gesture's, or the
  // pointer's cancelling): the game has its release now, and sees neither the buttons'
  // release nor a press until they come up.
  /** @param {PointerEvent} e */
  function captureLost(e) {
    if (unheard.has(e.pointerId) && e.type === 'pointercancel') unheard.delete(e.pointerId);
    if (run.ended || e.pointerId !== playing) return;
    lostButtons |= heldButtons;
    heldButtons = 0;
    if (e.type === 'pointercancel') playing = null;  // nothing more comes from it
    run.call(run.exports.kelvoru_capture_lost);
  }
  window.addEventListener('pointercancel', captureLost, onWindow);
  canvas.addEventListener('lostpointercapture', (e) => {
    if (releasing && e.pointerId === pointerId) {
      releasing = false;
      return;
    }
    captureLost(e);
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  return {
    /** @param {number} on */
    capture(on) {
      if (pointerId === null) return;
      if (on) {
        // A pointer that has already lifted cannot be captured.
        try {
          canvas.setPointerCapture(pointerId);
        } catch (error) {
          if (error.name !== 'NotFoundError' && error.name !== 'InvalidStateError') throw error;
        }
      } else if (canvas.hasPointerCapture(pointerId)) {
        releasing = true;
        canvas.releasePointerCapture(pointerId);
      }
    },
    stop() { listening.abort(); },
  };
}
