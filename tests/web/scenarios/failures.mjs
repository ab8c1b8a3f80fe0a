// The page that cannot start the game says so to the player, in one message: what
// happened and what they can do in plain words, and after "Подробности:" the file and
// the owner's remedy. Opened from the disk, its module not found, refused by the
// server, cut off (before its first byte or midway) or damaged (no gzip, a gzip cut
// short, a gzip of no module), a picture missing or damaged, a browser with no
// WebAssembly or no DecompressionStream, a sandboxed frame. A font
// that fails does not stop the game: it starts in the browser's nearest face.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import zlib from 'node:zlib';
import { fail, note, openGame } from '../game.mjs';

// Bytes that are no file of any kind, as long as the file they stand for.
function garbage(file) {
  const bytes = Buffer.alloc(fs.statSync(file).size);
  for (let i = 0; i < bytes.length; ++i) bytes[i] = (i * 151 + 89) & 0xff;
  return bytes;
}

const site = () => process.env.KELVORU_SITE;
// The first face of the list, one the first screen draws with.
const firstFont = () =>
  `fonts/${JSON.parse(fs.readFileSync(path.join(site(), 'fonts', 'fonts.json'), 'utf8'))[0].file}`;
const module = 'kelvoru.wasm.gz';
const moduleBytes = () => fs.readFileSync(path.join(site(), module));

// Each failure: how the page is opened (openGame's options, or a page that frames the
// site), and what the player is told and what the details hold besides the file.
const FAILURES = {
  from_disk: () => ({
    options: { url: pathToFileURL(path.join(site(), 'index.html')).href },
    says: ['с диска', 'по её адресу'],
    details: ['file://', 'http://localhost:8000/'],
  }),
  wasm_not_found: () => ({
    options: { server: { statuses: { [module]: 404 } } },
    says: ['нет одного из файлов', 'Обновите страницу', 'владельцу сайта'],
    details: ['HTTP 404', 'scripts/build_site.sh'],
  }),
  wasm_server_error: () => ({
    options: { server: { statuses: { [module]: 503 } } },
    says: ['сервер', 'позже'],
    details: ['HTTP 503'],
  }),
  wasm_cut_off: () => ({
    options: { server: { dropped: [module] } },
    says: ['связь', 'обновите страницу'],
    details: ['не пришёл'],
  }),
  // The link breaks with half the file come: no damage, though what came is no whole gzip.
  wasm_cut_midway: () => ({
    options: { server: { cut: { [module]: moduleBytes().length >> 1 } } },
    says: ['связь', 'обновите страницу'],
    details: ['не пришёл'],
  }),
  wasm_damaged: () => ({
    options: { server: { damaged: { [module]: garbage(path.join(site(), module)) } } },
    says: ['испорченным', 'владельцу сайта'],
    details: ['WebAssembly', 'gzip', 'scripts/build_site.sh'],
  }),
  // Half the file on the server, sent whole: damaged, though it comes as a cut link's would.
  wasm_gzip_damaged: () => ({
    options: { server: { damaged: { [module]: moduleBytes().subarray(0, moduleBytes().length >> 1) } } },
    says: ['испорченным', 'владельцу сайта'],
    details: ['распаковать', 'gzip', 'scripts/build_site.sh'],
  }),
  wasm_unpacked_damaged: () => ({
    options: { server: { damaged: { [module]: zlib.gzipSync(garbage(path.join(site(), module))) } } },
    says: ['испорченным', 'владельцу сайта'],
    details: ['WebAssembly', 'scripts/build_site.sh'],
  }),
  // A picture of the first drawing, fetched by the markup: the start waits for it.
  picture_not_found: () => ({
    options: { server: { statuses: { 'pictures/player.ico': 404 } } },
    file: 'pictures/player.ico',
    says: ['нет одного из файлов', 'владельцу сайта'],
    details: ['HTTP 404'],
  }),
  // One the first drawing does not draw, fetched once the window shows: the game stops
  // then, as the start would have.
  later_picture_damaged: () => ({
    options: { server: { damaged: { 'pictures/face2.ico': garbage(path.join(site(), 'pictures', 'face2.ico')) } } },
    file: 'pictures/face2.ico',
    says: ['испорченным', 'владельцу сайта'],
    details: ['картинку', 'scripts/build_site.sh'],
  }),
  // The server's policy without WebAssembly's permission.
  policy: () => ({
    options: { server: { headers: { 'Content-Security-Policy': JSON.parse(fs.readFileSync(
      process.env.KELVORU_SITE_HEADERS, 'utf8')).headers['Content-Security-Policy'].replace(" 'wasm-unsafe-eval'", '') } } },
    says: ['запрещает', 'владельцу сайта'],
    details: ['Content-Security-Policy', 'wasm-unsafe-eval'],
    violates: true,
  }),
  no_webassembly: () => ({
    options: { beforeLoad: (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }) },
    says: ['WebAssembly', 'Firefox'],
    details: [],
  }),
  no_decompression: () => ({
    options: { beforeLoad: (page) => page.evaluateOnNewDocument(() => { delete window.DecompressionStream; }) },
    says: ['Firefox', 'Chromium'],
    details: ['DecompressionStream'],
  }),
  // A frame sandboxed with scripts but no origin of its own.
  sandboxed: () => ({
    options: { server: { pages: { 'framed.html': '<!DOCTYPE html><title>framed</title>' +
      '<iframe sandbox="allow-scripts" src="./" width="600" height="400"></iframe>' } } },
    frame: 'framed.html',
    says: ['встроена', 'собственному адресу'],
    details: ['sandbox', 'allow-same-origin'],
  }),
};

// No command for the player: those are the owner's, in the details.
const COMMAND = /bash|python|scripts\/|build_site|http\.server|команд/;

// The message in `target` (the page or the frame): shown, no window beside it, its words
// and details as `expected` says, in one face that is none of the game's.
async function checkMessage(target, expected, file) {
  const said = await target.evaluate(() => {
    const text = document.getElementById('message-text');
    const detail = document.getElementById('message-detail');
    return { text: text.textContent, detail: detail.hidden ? null : detail.textContent,
             shown: !document.getElementById('message').hidden,
             faces: [text, detail].map((e) => getComputedStyle(e).fontFamily),
             window: document.getElementById('window') !== null };
  });
  note(`the page says: ${JSON.stringify(said)}`);
  if (!said.shown) fail('the page shows no message');
  if (said.window) fail('a window is in the page');
  if (!said.text.startsWith('Игру не удалось загрузить: ')) fail('the message does not say what failed');
  if (COMMAND.test(said.text)) fail(`the player is told to run a command: ${said.text}`);
  const unsaid = expected.says.filter((t) => !said.text.includes(t));
  if (unsaid.length) fail(`the message does not say ${JSON.stringify(unsaid)}`);
  if (!said.detail?.startsWith(`Подробности: ${file}: `)) fail(`the details do not start with ${file}`);
  const missing = expected.details.filter((t) => !said.detail.includes(t));
  if (missing.length) fail(`the details do not say ${JSON.stringify(missing)}`);
  if (said.faces.some((f) => /Kelvoru/.test(f) || !/sans-serif/.test(f))) {
    fail(`the message is drawn in ${said.faces}, not the system's sans serif`);
  }
}

export function failure(name) {
  return async (options) => {
    const expected = FAILURES[name]();
    const framed = expected.frame;
    await openGame({ ...options, ...expected.options, state: 'failed', navigate: !framed,
                     policyBroken: expected.violates }, async (game) => {
      let target = game.page;
      if (framed) {
        await game.page.goto(game.server.url + framed, { waitUntil: 'load' });
        target = game.page.frames().find((f) => f !== game.page.mainFrame());
        if (!target) fail('the framing page has no frame');
        try {
          await target.waitForFunction("window.kelvoruPage && kelvoruPage.state === 'failed'",
                                       { timeout: 20_000, polling: 50 });
        } catch (error) {
          if (error.name !== 'TimeoutError') throw error;
          fail('the framed page did not fail');
        }
      }
      await checkMessage(target, expected, expected.file ?? module);
    });
  };
}

// A font the first screen needs is damaged or missing: the game starts all the same, and
// one console line names the file.
export function fontFailure(how) {
  return async (options) => {
    const font = firstFont();
    const server = how === 'missing' ? { statuses: { [font]: 404 } }
      : { damaged: { [font]: garbage(path.join(site(), font)) } };
    const lines = [];
    const beforeLoad = (page) => page.on('console', (m) => lines.push(m.text()));
    await openGame({ ...options, server, beforeLoad }, async (game) => {
      // The browser's own lines aside.
      const about = lines.filter((l) => l.startsWith('Kelvoru:'));
      note(`the game shows; the console says ${JSON.stringify(lines)}`);
      if (about.length !== 1 || !about[0].includes(font)) {
        fail(`the page's console lines are ${JSON.stringify(about)}, not one on ${font}`);
      }
      if (how === 'missing' && !about[0].includes('404')) fail('the console line does not say 404');
      if (await game.js('kelvoruPage.missingFaces.length')) fail('texts were left undrawn');
    });
  };
}
