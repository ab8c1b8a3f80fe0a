// @ts-check
// The window's texts and its board for assistive technology, each changed only when its
// text changes, so that a screen reader reads out only what changed.
import { board, spoken } from './dom.js';

/** @typedef {import('./module_exports.js').GameExports} GameExports */

/**
 * The window's lines, a paragraph a line (a live region), and its grid when it changed.
 * @param {GameExports} exports @param {(ptr: number, len: number) => string} cString
 */
export function tellScreenText(exports, cString) {
  const changed = exports.kelvoru_screen_text_changed();
  if (changed & 2) tellBoard(exports, cString);
  if (!(changed & 1)) return;
  const size = exports.kelvoru_screen_text_size();
  const lines = size ? cString(exports.kelvoru_screen_text_bytes(), size).split('\n') : [];
  while (spoken.children.length > lines.length) spoken.lastChild?.remove();
  lines.forEach((line, i) => {
    const p = spoken.children[i] || spoken.appendChild(document.createElement('p'));
    if (p.textContent !== line) p.textContent = line;
  });
}

/**
 * The window's grid (the board), a row of cells a row; not live: the lines say what
 * changed.
 * @param {GameExports} exports @param {(ptr: number, len: number) => string} cString
 */
function tellBoard(exports, cString) {
  const size = exports.kelvoru_screen_grid_size();
  const rows = size ? cString(exports.kelvoru_screen_grid_bytes(), size).split('\n') : [];
  board.hidden = rows.length === 0;
  /** @param {Element} parent @param {number} i @param {string} role */
  const child = (parent, i, role) => {
    if (parent.children[i]) return parent.children[i];
    const e = parent.appendChild(document.createElement('div'));
    e.setAttribute('role', role);
    return e;
  };
  while (board.children.length > rows.length) board.lastChild?.remove();
  rows.forEach((row, r) => {
    const line = child(board, r, 'row');
    const cells = row.split('\t');
    while (line.children.length > cells.length) line.lastChild?.remove();
    cells.forEach((text, c) => {
      const cell = child(line, c, 'cell');
      if (cell.textContent !== text) cell.textContent = text;
    });
  });
}

export function forgetScreenText() {
  spoken.replaceChildren();
  board.replaceChildren();
  board.hidden = true;
}
