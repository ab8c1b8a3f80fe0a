// @ts-check
// Kelvoru in a web page: the page is the screen, a canvas is the game's window.
//
// The game itself is the WebAssembly module (kelvoru.wasm, served compressed as
// kelvoru.wasm.gz): it decides everything and says what to draw as drawing commands,
// which the page carries out with the Canvas 2D API. The page gives it pointer events and the clock (performance.now()), and sleeps
// until the next timer it is due to run: nothing runs between, and no frame loop.
import { again, message, restoreButton, taskbar } from './dom.js';
import { failed, failures } from './failures.js';
import { loadFace, loadFaceList, loadFontFile } from './fonts.js';
import { compileModule, counted, isFirstDrawingFile } from './loading.js';
import { fetchPictures } from './pictures.js';
import { startProgram } from './program.js';

/** @typedef {import('./program.js').Game} Game */

/** @type {WebAssembly.Module | null} compiled once, instantiated again for each start */
let module = null;
/** @type {Game | null} the running program */
let game = null;

/** @param {Promise<unknown>} [before] what the first drawing needs beside the module */
async function start(before) {
  message.hidden = true;
  taskbar.hidden = true;
  const started = await startProgram(/** @type {WebAssembly.Module} */ (module), (ended) => {
    if (game === ended) game = null;
  }, before);
  game = started;
}

restoreButton.addEventListener('click', () => game && game.restore());
again.addEventListener('click', () => start().catch(failed));
window.addEventListener('resize', () => game && game.resized());
matchMedia('(pointer: coarse)').addEventListener('change', () => game && game.resized());

async function load() {
  try {
    if (location.protocol === 'file:') throw failures.fileProtocol();
    // An opaque origin over HTTP: a frame sandboxed without allow-same-origin.
    if (self.origin === 'null') throw failures.sandboxed();
    if (typeof WebAssembly !== 'object' || !WebAssembly.compileStreaming) {
      throw failures.noWebAssembly();
    }
    counted(null);
    const compiling = compileModule();
    fetchPictures();
    // The faces the markup fetches ahead are those of the first drawing: read while the
    // list of faces arrives.
    const firstFiles = [];
    for (const link of document.querySelectorAll('link[rel=preload][data-family]')) {
      const data = /** @type {HTMLElement} */ (link).dataset;
      firstFiles.push(loadFontFile(/** @type {string} */ (link.getAttribute('href')),
                                   /** @type {string} */ (data.family), data.weight === '700'));
    }
    const listing = loadFaceList().then(
      (faces) => Promise.all(faces.filter((f) => isFirstDrawingFile(f.file)).map(loadFace)));
    module = await compiling;
    // The faces arrive while the module is instantiated.
    await start(Promise.all([listing, ...firstFiles]));
  } catch (error) {
    failed(error);
  }
}

load();
