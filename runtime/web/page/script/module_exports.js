// @ts-check
// What the game's module gives the page: its memory and the calls the page makes. Times
// are ms on the page's clock; places and sizes are in the window's pixels.

/**
 * @typedef {object} GameExports
 * @property {WebAssembly.Memory} memory
 * @property {() => void} _initialize
 * @property {(now: number, scale: number, w: number, h: number, coarse: number) => number} kelvoru_start
 *   false when the program could not start (it has said why through `failed`)
 * @property {(now: number) => number} kelvoru_answer
 *   ms until the next timer, -1 for none, -2 when the program has ended
 * @property {(now: number) => void} kelvoru_exposed
 * @property {(now: number) => void} kelvoru_restored
 * @property {(now: number) => void} kelvoru_capture_lost
 * @property {(now: number, scale: number, w: number, h: number, coarse: number) => void} kelvoru_page_changed
 * @property {(now: number, shift: number, x: number, y: number) => void} kelvoru_move
 * @property {(now: number, button: number, shift: number, x: number, y: number) => void} kelvoru_press
 * @property {(now: number, button: number, shift: number, x: number, y: number) => void} kelvoru_release
 * @property {() => number} kelvoru_picture_count
 * @property {(i: number) => number} kelvoru_picture_bytes
 * @property {(i: number) => number} kelvoru_picture_size
 * @property {() => number} kelvoru_screen_text_changed bit 1: the lines; bit 2: the grid
 * @property {() => number} kelvoru_screen_text_size
 * @property {() => number} kelvoru_screen_text_bytes
 * @property {() => number} kelvoru_screen_grid_size
 * @property {() => number} kelvoru_screen_grid_bytes
 */

export {};
