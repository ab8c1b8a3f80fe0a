// Kelvoru in a web page: the page is the screen, a canvas is the game's window.
//
// The game itself is the WebAssembly module (kelvoru.wasm): it decides everything and
// says what to draw as drawing commands, which this script carries out with the Canvas
// 2D API. The script gives it pointer events and the clock (performance.now()), and
// sleeps until the next timer it is due to run: nothing runs between, and no frame
// loop.
'use strict';

(() => {
  // Mouse buttons as the game numbers them, which PointerEvent.buttons uses too.
  const Buttons = 1 | 2 | 4;
  const Shift = 1, Ctrl = 2, Alt = 4;
  // How many sizes of one picture are kept scaled (the growing face of the about
  // screen asks for a new one at every step).
  const ScaledSizesKept = 128;

  // The faces the page serves for each font the game names, in order of preference:
  // the first one with every character of a text draws all of it.
  const Substitutes = [
    [['comic sans ms'], ['Comic Neue', 'Liberation Sans', 'DejaVu Sans']],
    [['times new roman', 'ms serif'], ['Liberation Serif', 'DejaVu Serif']],
    [['ms sans serif', 'tahoma'], ['Liberation Sans', 'DejaVu Sans']],
  ];
  const PlainSans = 'DejaVu Sans';

  const screen = document.getElementById('screen');
  const taskbar = document.getElementById('taskbar');
  const restoreButton = document.getElementById('restore');
  const taskIcon = document.getElementById('task-icon');
  const message = document.getElementById('message');
  const messageText = document.getElementById('message-text');
  const again = document.getElementById('again');
  const messageDetail = document.getElementById('message-detail');
  const loading = document.getElementById('loading');
  const loadingProgress = document.getElementById('loading-progress');
  const spoken = document.getElementById('spoken');
  const board = document.getElementById('board');

  // What the tests and the benchmark read: how often the game was called, when it was
  // to be called next (ms on the page's clock, null for no time; the last one asked
  // for is kept after the program ends), when the window first showed (ms from the
  // navigation), any text drawn with no face, the font files drawn with before the
  // window first showed and those fetched later, and why the page could not load.
  const page = { state: 'loading', calls: 0, answers: 0, wakeAtMs: null, missingFaces: [],
                 facesBeforeShow: [], facesLater: [], failure: null };
  window.kelvoruPage = page;

  let module = null;      // the compiled module, instantiated again for each start
  let faces = [];         // the served font faces, from fonts/fonts.json
  let decoded = null;     // the embedded pictures as the browser decoded them
  let game = null;        // the running program

  const decoder = new TextDecoder();

  function say(text, offerRestart, detail) {
    messageText.textContent = text;
    messageDetail.textContent = detail ? `Подробности: ${detail}` : '';
    messageDetail.hidden = !detail;
    again.hidden = !offerRestart;
    message.hidden = false;
    if (offerRestart) again.focus({ preventScroll: true });
  }

  // ---- Loading, and what to say when it fails

  // The player is told what happened and what they can do; the site's owner, after
  // "Подробности:", which file and how to mend it.
  const Rebuild = 'соберите сайт заново (bash scripts/build_site.sh) и выложите на сервер ' +
                  'всю папку сайта';
  const TellOwner = 'Обновите страницу; если не поможет, сообщите об этом владельцу сайта';

  // Why the page could not load: the words shown to the player, and the owner's.
  class LoadFailure extends Error {
    constructor(kind, file, text, detail) {
      super(text);
      this.kind = kind;
      this.file = file;
      this.detail = file ? `${file}: ${detail}` : detail;
    }
  }

  const failures = {
    fileProtocol: () => new LoadFailure('file-protocol', 'kelvoru.wasm',
      'страница открыта прямо с диска, а так браузер не даёт ей загрузить саму игру. ' +
      'Откройте игру по её адресу в интернете',
      'по адресу file:// браузер не загружает модуль игры; чтобы играть с диска, в папке ' +
      'сайта запустите python3 -m http.server 8000 и откройте http://localhost:8000/'),
    noWebAssembly: () => new LoadFailure('no-webassembly', 'kelvoru.wasm',
      'этот браузер не умеет запускать игру (в нём нет WebAssembly или оно выключено). ' +
      'Откройте игру в свежем Firefox или Chromium либо включите WebAssembly в настройках ' +
      'браузера', 'модуль игры написан на WebAssembly'),
    sandboxed: () => new LoadFailure('sandboxed', 'kelvoru.wasm',
      'страница, в которую встроена игра, не даёт ей загрузить её файлы. Откройте игру ' +
      'по её собственному адресу',
      'игра открыта во встроенном окне (iframe) с атрибутом sandbox без allow-same-origin: ' +
      'у страницы нет своего источника, и браузер не отдаёт ей её файлы; встраивающей ' +
      'странице нужно sandbox="allow-scripts allow-same-origin" или окно без sandbox'),
    status: (file, status) => (status >= 500
      ? new LoadFailure('server-error', file,
        'сервер сайта сейчас не может отдать файлы игры. Попробуйте обновить страницу позже',
        `сервер ответил HTTP ${status}`)
      : new LoadFailure('missing', file, `на сайте нет одного из файлов игры. ${TellOwner}`,
        `сервер ответил HTTP ${status}: папка сайта неполна; ${Rebuild}`)),
    unreachable: (file, error) => new LoadFailure('unreachable', file,
      'связь с сайтом прервалась. Проверьте подключение к интернету и обновите страницу',
      `файл не пришёл (${error.message})`),
    policy: (file, directive) => new LoadFailure('policy', file,
      `сервер сайта запрещает странице запускать игру. ${TellOwner}`,
      `политика безопасности сайта (Content-Security-Policy) не разрешает ${directive}; ` +
      "script-src должен разрешать 'wasm-unsafe-eval'"),
    damaged: (file, what, error) => new LoadFailure('damaged', file,
      `один из файлов игры пришёл испорченным. ${TellOwner}`,
      `${what}${error ? ` (${error.message})` : ''}; ${Rebuild}`),
  };

  function failed(error) {
    loading.remove();
    page.state = 'failed';
    if (!(error instanceof LoadFailure)) {
      error = new LoadFailure('other', null, 'случилась непредвиденная ошибка. Обновите ' +
                              'страницу; если не поможет, откройте её в другом браузере',
                              error && error.message);
    }
    page.failure = { kind: error.kind, file: error.file };
    say(`Игру не удалось загрузить: ${error.message}.`, false, error.detail);
  }

  // The files of the first drawing, their sizes as the markup gives them, which of them
  // have arrived, and how much of the module so far. The other files are counted when
  // they have arrived whole (the browser's own font loading reports nothing sooner).
  const expected = new Map();
  for (const link of document.querySelectorAll('link[rel=preload][data-bytes]')) {
    expected.set(link.getAttribute('href'), Number(link.dataset.bytes));
  }
  const arrived = new Set();
  const arriving = new Map();  // file -> its bytes so far, while it streams in
  const kib = (bytes) => Math.ceil(bytes / 1024);
  const totalBytes = [...expected.values()].reduce((a, b) => a + b, 0);

  function counted(file) {
    if (file !== null && !expected.has(file)) return;
    if (file !== null) arrived.add(file);
    let bytes = 0;
    for (const [f, size] of expected) bytes += arrived.has(f) ? size : Math.min(arriving.get(f) || 0, size);
    if (loading.isConnected) loadingProgress.textContent = ` (${kib(bytes)} из ${kib(totalBytes)} КБ)`;
  }

  // A file's bytes counted as they arrive, from a copy of its response: the browser
  // copies the stream itself, so the module still streams into the compiler as it
  // comes, untouched by the page's script. Shown at most ten times a second.
  const CountEveryMs = 100;
  async function countArriving(file, copy) {
    const reader = copy.body.getReader();
    let bytes = 0, shownAtMs = -Infinity;
    while (loading.isConnected && !arrived.has(file)) {
      const { done, value } = await reader.read();
      if (done) return;
      bytes += value.byteLength;
      arriving.set(file, bytes);
      if (performance.now() - shownAtMs >= CountEveryMs) {
        shownAtMs = performance.now();
        counted(null);
      }
    }
    reader.cancel().catch(() => {});
  }

  async function fetchOk(file) {
    let response;
    try {
      response = await fetch(file);
    } catch (error) {
      throw failures.unreachable(file, error);
    }
    if (!response.ok) throw failures.status(file, response.status);
    return response;
  }

  async function fetchBytes(file) {
    const response = await fetchOk(file);
    try {
      const bytes = await response.arrayBuffer();
      counted(file);
      return bytes;
    } catch (error) {
      throw failures.unreachable(file, error);
    }
  }

  // What the site's security policy refused the page, as the browser reports it.
  const refused = [];
  document.addEventListener('securitypolicyviolation', (e) => refused.push(e.effectiveDirective));

  // Compiled while it downloads.
  async function compileModule() {
    const file = 'kelvoru.wasm';
    let response = await fetchOk(file);
    if (response.body) countArriving(file, response.clone()).catch(() => {});
    // Streaming needs the module's own type, which not every server gives it.
    if (response.headers.get('Content-Type') !== 'application/wasm') {
      response = new Response(response.body, { headers: { 'Content-Type': 'application/wasm' } });
    }
    try {
      const compiled = await WebAssembly.compileStreaming(response);
      counted(file);
      return compiled;
    } catch (error) {
      // A policy that forbids compiling it is reported as an event of its own, a task later.
      await new Promise((resolve) => setTimeout(resolve, 0));
      const directive = refused.find((d) => d.startsWith('script-src'));
      if (directive) throw failures.policy(file, directive);
      if (!(error instanceof WebAssembly.CompileError)) throw failures.unreachable(file, error);
      throw failures.damaged(file, 'браузер не может выполнить его как модуль WebAssembly',
                             error);
    }
  }

  // ---- Fonts

  function facesFor(name) {
    const lower = name.toLowerCase();
    let families = [name];
    for (const [names, list] of Substitutes) {
      if (names.includes(lower)) families = list.slice();
    }
    if (!families.includes(PlainSans)) families.push(PlainSans);
    return families;
  }

  // The served face of the first family that has every character, at the weight asked
  // for: bold only from a bold face.
  function chooseFace(name, bold, text) {
    for (const family of facesFor(name)) {
      const face = faces.find((f) => f.family === family && f.bold === bold);
      if (!face) continue;
      let covers = true;
      for (const ch of text) {
        if (ch.codePointAt(0) >= 0x20 && !face.chars.has(ch.codePointAt(0))) {
          covers = false;
          break;
        }
      }
      if (covers) return face;
    }
    return null;
  }

  // The served face, then the face it was made from and its kind, should the browser
  // have failed to load it.
  const fontOf = (face) =>
    `"${face.cssFamily}", "${face.family}", ${/Serif/.test(face.family) ? 'serif' : 'sans-serif'}`;

  // A face's metrics at a pixel size, in FreeType's fixed-point arithmetic, as the
  // Linux build's font engine gives them: the baseline `ascent` pixels below the top of
  // a line, lines `height` apart.
  function metrics(face, size) {
    let m = face.sizes.get(size);
    if (m) return m;
    const scale = Math.floor((size * 64 * 65536 + Math.floor(face.upem / 2)) / face.upem);
    const mulFix = (v) => Math.sign(v) * Math.floor((Math.abs(v) * scale + 0x8000) / 65536);
    const ceil = (v) => Math.floor((v + 63) / 64);
    const floor = (v) => Math.floor(v / 64);
    m = {
      ascent: ceil(mulFix(face.ascender)),
      height: ceil(mulFix(face.ascender - face.descender)),
      underlineOffset: floor(mulFix(face.underlinePosition)),
      underlineThickness: Math.max(1, floor(mulFix(face.underlineThickness))),
    };
    face.sizes.set(size, m);
    return m;
  }

  // Lines no wider than `width` where spaces allow: a line breaks at the last space
  // that keeps it inside, the space dropped; a longer word stands alone; line feeds
  // always break.
  function breakLines(text, width, measure) {
    const lines = [];
    for (let paragraph of text.split('\n')) {
      if (paragraph.endsWith('\r')) paragraph = paragraph.slice(0, -1);
      let line = '';
      let lineHasWord = false;
      for (const word of paragraph.split(' ')) {
        let candidate = lineHasWord ? line + ' ' + word : word;
        if (lineHasWord && measure(candidate) > width) {
          lines.push(line);
          candidate = word;
        }
        line = candidate;
        lineHasWord = true;
      }
      lines.push(line);
    }
    return lines;
  }

  // The served faces as fonts/fonts.json describes them; each face's file is fetched
  // when it is first needed.
  async function loadFaceList() {
    const file = 'fonts/fonts.json';
    const bytes = await fetchBytes(file);
    let list;
    try {
      list = JSON.parse(decoder.decode(bytes));
    } catch (error) {
      throw failures.damaged(file, 'это не список шрифтов', error);
    }
    return list.map((f) => ({
      family: f.family, cssFamily: f.cssFamily, bold: f.bold, upem: f.upem,
      ascender: f.ascender, descender: f.descender,
      underlinePosition: f.underlinePosition, underlineThickness: f.underlineThickness,
      chars: new Set(Array.from(f.chars, (c) => c.codePointAt(0))), sizes: new Map(),
      file: `fonts/${f.file}`, ready: false, loading: null,
    }));
  }

  // A face's file fetched and handed to the browser's fonts, once. The browser fetches
  // and reads it itself (as the markup's preload asks), off the page's own thread. A
  // face that fails is drawn in the nearest one the browser has (fontOf), and the page
  // says so on the console.
  const fontLoads = new Map();
  function loadFontFile(file, cssFamily, bold) {
    let loaded = fontLoads.get(file);
    if (!loaded) {
      loaded = (async () => {
        const font = new FontFace(cssFamily, `url("${file}")`, { weight: bold ? '700' : '400' });
        try {
          await font.load();
        } catch (error) {
          // The browser says only that the font failed: its response says whether it
          // came at all.
          let why = 'браузер не может прочитать его как шрифт';
          try {
            await fetchOk(file);
          } catch (failure) {
            why = failure.detail;
          }
          console.warn(`Kelvoru: шрифт ${file} не загрузился (${why}); его тексты нарисованы ` +
                       'ближайшим шрифтом браузера');
          return;
        }
        counted(file);
        document.fonts.add(font);
      })();
      fontLoads.set(file, loaded);
    }
    return loaded;
  }

  function loadFace(face) {
    return loadFontFile(face.file, face.cssFamily, face.bold).then(() => {
      face.ready = true;
    });
  }

  // ---- Pictures

  async function decodePictures(exports, memory) {
    const count = exports.kelvoru_picture_count();
    const pictures = [];
    for (let i = 0; i < count; ++i) {
      const bytes = new Uint8Array(memory.buffer, exports.kelvoru_picture_bytes(i),
                                   exports.kelvoru_picture_size(i)).slice();
      pictures.push(createImageBitmap(new Blob([bytes]),
                                      { colorSpaceConversion: 'none', premultiplyAlpha: 'default' })
        .then((bitmap) => ({ bitmap, bytes }), () => null));
    }
    return Promise.all(pictures);
  }

  function scaledCopy(picture, from, key, w, h, smooth) {
    let copy = picture.scaled.get(key);
    if (copy) return copy;
    if (picture.scaled.size >= ScaledSizesKept) picture.scaled.clear();
    copy = document.createElement('canvas');
    copy.width = w;
    copy.height = h;
    const c = copy.getContext('2d');
    if (smooth) {
      c.imageSmoothingQuality = 'low';
      c.drawImage(from, 0, 0, w, h);
    } else {
      c.putImageData(nearestPixels(from, w, h), 0, 0);
    }
    picture.scaled.set(key, copy);
    return copy;
  }

  // Which source pixel each of `to` pixels takes, as the Linux build's scaler picks
  // them: in 16.16 fixed point, from half a step in, so that a pixel's middle that
  // falls exactly on an edge takes the pixel before it.
  function nearestSources(from, to) {
    const step = Math.floor(from * 65536 / to);
    const sources = new Int32Array(to);
    for (let i = 0; i < to; ++i) sources[i] = Math.floor((Math.floor(step / 2) + i * step) / 65536);
    return sources;
  }

  // A picture's own pixels, read once: the about screen's growing face asks for a new
  // size of the same picture every frame.
  const sourcePixels = new WeakMap();
  function pixelsOf(from) {
    let pixels = sourcePixels.get(from);
    if (!pixels) {
      const source = document.createElement('canvas');
      source.width = from.width;
      source.height = from.height;
      const s = source.getContext('2d', { willReadFrequently: true });
      s.drawImage(from, 0, 0);
      pixels = new Uint32Array(s.getImageData(0, 0, from.width, from.height).data.buffer);
      sourcePixels.set(from, pixels);
    }
    return pixels;
  }

  // The picture at w x h by whole pixels. Done here because not every canvas does it:
  // Firefox averages neighbouring pixels when it draws a picture smaller, with
  // smoothing off too.
  function nearestPixels(from, w, h) {
    const sw = from.width, sh = from.height;
    const src = pixelsOf(from);
    const out = new ImageData(w, h);
    const dst = new Uint32Array(out.data.buffer);
    const columns = nearestSources(sw, w), rows = nearestSources(sh, h);
    for (let y = 0; y < h; ++y) {
      const row = rows[y] * sw;
      for (let x = 0; x < w; ++x) dst[y * w + x] = src[row + columns[x]];
    }
    return out;
  }

  // ---- One run of the program

  // `before` settles when what the first drawing needs beside the module has arrived.
  async function start(before) {
    message.hidden = true;
    taskbar.hidden = true;
    const canvas = document.createElement('canvas');
    canvas.id = 'window';
    canvas.hidden = true;
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', 'Kelvoru: крестики-нолики против компьютера');
    screen.appendChild(canvas);
    const ctx = canvas.getContext('2d', { alpha: false });

    let exports = null, memory = null;
    let icon = null;  // the task bar's icon, until it is first shown
    // The window shows once every face its drawing asked for has arrived and it has been
    // drawn again with them.
    let wantShown = false, shownOnce = false;
    const waitingFaces = new Set();
    let scale = window.devicePixelRatio || 1;
    let timer = null;
    let pointerId = null;
    let releasing = false;
    let heldButtons = 0;
    // Buttons still held when the browser took the pointer away: the game has had their
    // release already, and sees neither it nor a press until they come up.
    let lostButtons = 0;
    let ended = false;
    const byAddress = new Map();  // picture bytes' address in memory -> decoded picture
    const colors = new Map();

    const cString = (ptr, len) => decoder.decode(new Uint8Array(memory.buffer, ptr, len));
    const color = (r, g, b) => {
      const key = (r << 16) | (g << 8) | b;
      let c = colors.get(key);
      if (!c) colors.set(key, (c = `rgb(${r},${g},${b})`));
      return c;
    };
    const pageSize = () => [Math.round(window.innerWidth * scale),
                            Math.round(window.innerHeight * scale)];
    // Played by fingers: the window is drawn larger on a small page.
    const coarse = () => (matchMedia('(pointer: coarse)').matches ? 1 : 0);

    const imports = {
      kelvoru: {
        clip(x, y, w, h) {
          ctx.save();
          ctx.beginPath();
          ctx.rect(x, y, w, h);
          ctx.clip();
        },
        unclip() { ctx.restore(); },
        fill(x, y, w, h, r, g, b) {
          ctx.fillStyle = color(r, g, b);
          ctx.fillRect(x, y, w, h);
        },
        picture(ptr, x, y, fw, fh, dw, dh, smooth) {
          const p = byAddress.get(ptr);
          if (!p) return;
          smooth = smooth !== 0;
          let source = p.bitmap;
          if (fw !== p.bitmap.width || fh !== p.bitmap.height) {
            source = scaledCopy(p, source, `${fw}x${fh}${smooth}`, fw, fh, smooth);
          }
          if (dw !== fw || dh !== fh) {
            source = scaledCopy(p, source, `${fw}x${fh}>${dw}x${dh}${smooth}`, dw, dh, smooth);
          }
          ctx.drawImage(source, x, y);
        },
        picture_size(ptr) {
          const p = byAddress.get(ptr);
          return p ? p.bitmap.width * 65536 + p.bitmap.height : 0;
        },
        text(textPtr, textLen, namePtr, nameLen, size, bold, underline, x, y, w, h, centred,
             r, g, b) {
          const text = cString(textPtr, textLen);
          const face = chooseFace(cString(namePtr, nameLen), bold !== 0, text);
          if (!face) {
            page.missingFaces.push(text);
            return;
          }
          if (!face.ready) {
            needFace(face);
            return;
          }
          if (!shownOnce && !page.facesBeforeShow.includes(face.file)) {
            page.facesBeforeShow.push(face.file);
          }
          const m = metrics(face, size);
          ctx.font = `${bold ? 'bold' : 'normal'} ${size}px ${fontOf(face)}`;
          ctx.fillStyle = color(r, g, b);
          ctx.textBaseline = 'alphabetic';
          ctx.textAlign = 'left';
          const width = (s) => Math.round(ctx.measureText(s).width);
          let top = y;
          for (const line of breakLines(text, w, width)) {
            if (line) {
              const lineWidth = width(line);
              const left = centred ? x + Math.floor((w - lineWidth) / 2) : x;
              ctx.fillText(line, left, top + m.ascent);
              if (underline) {
                ctx.fillRect(left, top + m.ascent - m.underlineOffset, lineWidth,
                             m.underlineThickness);
              }
            }
            top += m.height;
          }
        },
        text_covered(textPtr, textLen, namePtr, nameLen, bold) {
          return chooseFace(cString(namePtr, nameLen), bold !== 0,
                            cString(textPtr, textLen)) ? 1 : 0;
        },
        resize(w, h) {
          canvas.width = w;
          canvas.height = h;
          canvas.style.width = `${w / scale}px`;
          canvas.style.height = `${h / scale}px`;
          ctx.imageSmoothingEnabled = false;
        },
        place(x, y) {
          canvas.style.left = `${x / scale}px`;
          canvas.style.top = `${y / scale}px`;
        },
        show() {
          wantShown = true;
          if (waitingFaces.size === 0) reveal();
        },
        minimise() {
          showIcon();
          canvas.hidden = true;
          taskbar.hidden = false;
          page.state = 'minimised';
          if (document.activeElement === document.body) restoreButton.focus({ preventScroll: true });
        },
        set_icon(ptr, size) {
          icon = new Uint8Array(memory.buffer, ptr, size).slice();
        },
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
        open(ptr, len) {
          window.open(cString(ptr, len), '_blank', 'noopener');
          return 1;
        },
        failed(whatPtr, whatLen, remedyPtr, remedyLen) {
          loading.remove();
          say('Игра не запустилась: этому браузеру или сайту недостаёт того, чем рисуется ' +
              'её окно. Обновите страницу; если не поможет, откройте игру в другом браузере ' +
              'или сообщите об этом владельцу сайта.', false,
              `${cString(whatPtr, whatLen)}; ${cString(remedyPtr, remedyLen)}`);
        },
        seconds_since_midnight() {
          const d = new Date();
          return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() +
                 d.getMilliseconds() / 1000;
        },
      },
      // The C library's output goes to the console; it has no files.
      wasi_snapshot_preview1: {
        fd_write(fd, iovs, count, written) {
          const view = new DataView(memory.buffer);
          let text = '', total = 0;
          for (let i = 0; i < count; ++i) {
            const ptr = view.getUint32(iovs + 8 * i, true);
            const len = view.getUint32(iovs + 8 * i + 4, true);
            text += cString(ptr, len);
            total += len;
          }
          view.setUint32(written, total, true);
          console.log(text);
          return 0;
        },
        fd_close() { return 0; },
        fd_seek() { return 8; },  // EBADF
      },
    };

    // The task bar's icon, decoded once the window shows: the first drawing does not
    // wait for it.
    function showIcon() {
      if (!icon) return;
      if (taskIcon.src.startsWith('blob:')) URL.revokeObjectURL(taskIcon.src);
      taskIcon.src = URL.createObjectURL(new Blob([icon], { type: 'image/x-icon' }));
      icon = null;
    }

    // The web app manifest named once the window shows: Chromium fetches it and its
    // icon at once, which on a slow link would share it with the first drawing's files.
    function nameManifest() {
      if (document.querySelector('link[rel=manifest]')) return;
      const link = document.createElement('link');
      link.rel = 'manifest';
      link.href = 'manifest.webmanifest';
      document.head.appendChild(link);
    }

    function reveal() {
      wantShown = false;
      canvas.hidden = false;
      page.state = 'shown';
      loading.remove();
      if (!shownOnce) {
        shownOnce = true;
        page.firstShownMs = performance.now();
        setTimeout(showIcon, 0);
        nameManifest();
        keepForOffline();
      }
    }

    // A face drawn with before its file arrived: fetched, then the window drawn again.
    function needFace(face) {
      if (waitingFaces.has(face)) return;
      waitingFaces.add(face);
      if (shownOnce) page.facesLater.push(face.file);
      loadFace(face).then(() => {
        waitingFaces.delete(face);
        if (ended) return;
        call(exports.kelvoru_exposed);
        if (wantShown && waitingFaces.size === 0) reveal();
      }, (error) => {
        if (!ended) failed(error);
      });
    }

    // The window's texts for assistive technology, a paragraph a line, each changed only
    // when its text changes, so that a screen reader reads out only what changed.
    function tellScreenText() {
      const changed = exports.kelvoru_screen_text_changed();
      if (changed & 2) tellBoard();
      if (!(changed & 1)) return;
      const size = exports.kelvoru_screen_text_size();
      const lines = size ? cString(exports.kelvoru_screen_text_bytes(), size).split('\n') : [];
      while (spoken.children.length > lines.length) spoken.lastChild.remove();
      lines.forEach((line, i) => {
        const p = spoken.children[i] || spoken.appendChild(document.createElement('p'));
        if (p.textContent !== line) p.textContent = line;
      });
    }

    // The window's grid (the board), a row of cells a row, for the same; not live: the
    // text above says what changed.
    function tellBoard() {
      const size = exports.kelvoru_screen_grid_size();
      const rows = size ? cString(exports.kelvoru_screen_grid_bytes(), size).split('\n') : [];
      board.hidden = rows.length === 0;
      const child = (parent, i, role) => {
        if (parent.children[i]) return parent.children[i];
        const e = parent.appendChild(document.createElement('div'));
        e.setAttribute('role', role);
        return e;
      };
      while (board.children.length > rows.length) board.lastChild.remove();
      rows.forEach((row, r) => {
        const line = child(board, r, 'row');
        const cells = row.split('\t');
        while (line.children.length > cells.length) line.lastChild.remove();
        cells.forEach((text, c) => {
          const cell = child(line, c, 'cell');
          if (cell.textContent !== text) cell.textContent = text;
        });
      });
    }

    // After each event: the game's answer, and a sleep until its next timer is due.
    function answer() {
      if (ended) return;
      clearTimeout(timer);
      timer = null;
      page.answers++;
      const now = performance.now();
      const wait = exports.kelvoru_answer(now);
      if (wait === -2) return end();
      page.wakeAtMs = wait >= 0 ? now + wait : null;
      tellScreenText();
      // Whole milliseconds and one more: a browser's timer may wake a fraction of a
      // millisecond before the page's own clock says the game's timer is due, and a
      // wake with nothing due costs a second one at once.
      if (wait >= 0) timer = setTimeout(answer, Math.ceil(wait) + 1);
    }

    function call(f, ...args) {
      if (ended) return;
      page.calls++;
      f(performance.now(), ...args);
      answer();
    }

    function end() {
      ended = true;
      clearTimeout(timer);
      canvas.remove();
      taskbar.hidden = true;
      page.state = 'ended';
      game = null;
      listening.abort();
      spoken.replaceChildren();
      board.replaceChildren();
      board.hidden = true;
      say('Игра закрыта.', true);
    }

    const shiftOf = (e) => (e.shiftKey ? Shift : 0) | (e.ctrlKey ? Ctrl : 0) | (e.altKey ? Alt : 0);

    // One pointer plays at a time: the one whose press found no other pointer playing
    // (a mouse, or the first finger of a gesture), from its press to its release.
    // Further fingers are not heard until they lift, nor a lost capture or release of
    // theirs. The playing pointer's moves and release are heard wherever they happen, on
    // the canvas or not; moves with nothing playing only from a mouse or pen over the
    // canvas (hovering), with any button it holds taken as pressed elsewhere.
    let playing = null;
    const unheard = new Set();
    const listening = new AbortController();

    function hears(e) {
      if (ended) return false;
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

    // Presses and releases come as changes of the buttons held, also chorded ones
    // (a second button pressed while the first is held comes as a move).
    function pointer(e) {
      if (e.currentTarget === window && e.target === canvas) return;  // heard on the canvas
      if (!hears(e)) return;
      e.preventDefault();
      pointerId = page.pointerId = e.pointerId;
      const x = Math.round(e.clientX * scale), y = Math.round(e.clientY * scale);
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
      const now = performance.now();
      page.calls++;
      if (!pressed && !released) exports.kelvoru_move(now, shift, x, y);
      for (const b of [1, 2, 4]) {
        if (pressed & b) exports.kelvoru_press(now, b, shift, x, y);
        if (released & b) exports.kelvoru_release(now, b, shift, x, y);
      }
      answer();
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
    function captureLost(e) {
      if (unheard.has(e.pointerId) && e.type === 'pointercancel') unheard.delete(e.pointerId);
      if (ended || e.pointerId !== playing) return;
      lostButtons |= heldButtons;
      heldButtons = 0;
      if (e.type === 'pointercancel') playing = null;  // nothing more comes from it
      call(exports.kelvoru_capture_lost);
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

    function pageChanged() {
      if (ended) return;
      scale = window.devicePixelRatio || 1;
      const [w, h] = pageSize();
      call(exports.kelvoru_page_changed, scale, w, h, coarse());
      watchScale();
    }
    let scaleQuery = null;
    function watchScale() {
      if (scaleQuery) scaleQuery.removeEventListener('change', pageChanged);
      scaleQuery = matchMedia(`(resolution: ${scale}dppx)`);
      scaleQuery.addEventListener('change', pageChanged);
    }

    const instance = new WebAssembly.Instance(module, imports);
    exports = instance.exports;
    memory = exports.memory;
    exports._initialize();
    // The pictures come from the module's own bytes, decoded at the first start for
    // every start.
    if (!decoded) {
      try {
        [decoded] = await Promise.all([decodePictures(exports, memory), before]);
      } catch (error) {
        ended = true;
        canvas.remove();
        throw error;
      }
    }
    for (let i = 0; i < decoded.length; ++i) {
      if (decoded[i]) {
        byAddress.set(exports.kelvoru_picture_bytes(i),
                      { bitmap: decoded[i].bitmap, scaled: new Map() });
      }
    }
    const [w, h] = pageSize();
    page.calls++;
    if (!exports.kelvoru_start(performance.now(), scale, w, h, coarse())) {
      ended = true;
      canvas.remove();
      page.state = 'failed';
      return;
    }
    game = {
      restore() {
        taskbar.hidden = true;
        canvas.hidden = false;
        page.state = 'shown';
        call(exports.kelvoru_restored);
      },
      resized: pageChanged,
    };
    watchScale();
    answer();
  }

  // The site's files kept for a start with no network, by the service worker, once the
  // window shows: keeping them does not hold up the first drawing.
  let keeping = false;
  function keepForOffline() {
    if (keeping || !('serviceWorker' in navigator)) return;
    keeping = true;
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn(`Kelvoru: без сети игра не запустится: ${error.message}`);
    });
  }

  restoreButton.addEventListener('click', () => game && game.restore());
  again.addEventListener('click', () => start());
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
      // The faces the markup fetches ahead are those of the first drawing: read while the
      // list of faces arrives.
      const firstFiles = [];
      for (const link of document.querySelectorAll('link[rel=preload][data-family]')) {
        const file = link.getAttribute('href');
        firstFiles.push(loadFontFile(file, link.dataset.family, link.dataset.weight === '700'));
      }
      const listing = loadFaceList().then((list) => {
        faces = list;
        return Promise.all(list.filter((f) => expected.has(f.file)).map(loadFace));
      });
      module = await compiling;
      // The pictures decode while the faces arrive.
      await start(Promise.all([listing, ...firstFiles]));
    } catch (error) {
      failed(error);
    }
  }

  load();
})();
