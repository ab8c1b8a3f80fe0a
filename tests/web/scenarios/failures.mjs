// The page that cannot start the game says why and what to do, in one message: opened
// from the disk, its module not found or damaged, a font damaged, a browser with no
// WebAssembly.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { fail, note, openGame } from '../game.mjs';

// Bytes that are no file of any kind, as long as the file they stand for.
function garbage(file) {
  const bytes = Buffer.alloc(fs.statSync(file).size);
  for (let i = 0; i < bytes.length; ++i) bytes[i] = (i * 151 + 89) & 0xff;
  return bytes;
}

const site = () => process.env.KELVORU_SITE;
const firstFont = () => JSON.parse(fs.readFileSync(path.join(site(), 'fonts', 'fonts.json'), 'utf8'))[0].file;

// Each failure: how the page is opened (openGame's options) and the texts the message
// holds besides "Что сделать:".
const FAILURES = {
  from_disk: () => ({
    options: { url: pathToFileURL(path.join(site(), 'index.html')).href },
    says: ['file://', 'python3 -m http.server', 'http://localhost:8000/'],
  }),
  wasm_not_found: () => ({
    options: { server: { statuses: { 'kelvoru.wasm': 404 } } },
    says: ['kelvoru.wasm', '404', 'scripts/build_site.sh'],
  }),
  wasm_damaged: () => ({
    options: { server: { damaged: { 'kelvoru.wasm': garbage(path.join(site(), 'kelvoru.wasm')) } } },
    says: ['kelvoru.wasm', 'повреждён'],
  }),
  font_damaged: () => {
    const font = `fonts/${firstFont()}`;
    return {
      options: { server: { damaged: { [font]: garbage(path.join(site(), font)) } } },
      says: [path.basename(font)],
    };
  },
  no_webassembly: () => ({
    options: { beforeLoad: (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }) },
    says: ['WebAssembly'],
  }),
};

// The page failed: kelvoruPage.state is 'failed', no window is in the page, and the
// message shows the texts.
export function failure(name) {
  return async (options) => {
    const { options: opening, says } = FAILURES[name]();
    await openGame({ ...options, ...opening, state: 'failed' }, async (game) => {
      const message = await game.element('message-text');
      note(`the page says: ${JSON.stringify(message)}`);
      if (!message || !message.shown) fail('the page shows no message');
      const missing = ['Что сделать:', ...says].filter((text) => !message.text.includes(text));
      if (missing.length) fail(`the message does not say ${JSON.stringify(missing)}`);
      if (await game.js("document.getElementById('window') !== null")) fail('a window is in the page');
    });
  };
}
