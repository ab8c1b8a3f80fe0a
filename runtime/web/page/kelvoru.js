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

  // What the tests and the benchmark read: how often the game was called, when the
  // window first showed (ms from the navigation), and any text drawn with no face.
  const page = { state: 'loading', calls: 0, answers: 0, missingFaces: [] };
  window.kelvoruPage = page;

  let module = null;      // the compiled module, instantiated again for each start
  let faces = [];         // the served font faces, from fonts/fonts.json
  let decoded = [];       // the embedded pictures as the browser decoded them
  let game = null;        // the running program

  const decoder = new TextDecoder();

  function say(text, offerRestart) {
    messageText.textContent = text;
    again.hidden = !offerRestart;
    message.hidden = false;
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

  async function loadFonts() {
    const response = await fetch('fonts/fonts.json');
    if (!response.ok) throw new Error('fonts/fonts.json: ' + response.status);
    const list = await response.json();
    const loaded = await Promise.all(list.map(async (f) => {
      const font = new FontFace(f.cssFamily, `url("fonts/${f.file}")`,
                                { weight: f.bold ? '700' : '400' });
      await font.load();
      document.fonts.add(font);
      return {
        family: f.family, cssFamily: f.cssFamily, bold: f.bold, upem: f.upem,
        ascender: f.ascender, descender: f.descender,
        underlinePosition: f.underlinePosition, underlineThickness: f.underlineThickness,
        chars: new Set(f.chars), sizes: new Map(),
      };
    }));
    return loaded;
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
    c.imageSmoothingEnabled = smooth;
    c.imageSmoothingQuality = 'low';
    c.drawImage(from, 0, 0, w, h);
    picture.scaled.set(key, copy);
    return copy;
  }

  // ---- One run of the program

  function start() {
    message.hidden = true;
    taskbar.hidden = true;
    const canvas = document.createElement('canvas');
    canvas.id = 'window';
    canvas.hidden = true;
    screen.appendChild(canvas);
    const ctx = canvas.getContext('2d', { alpha: false });

    let exports = null, memory = null;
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
          const m = metrics(face, size);
          ctx.font = `${bold ? 'bold' : 'normal'} ${size}px "${face.cssFamily}"`;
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
          canvas.hidden = false;
          page.state = 'shown';
          if (page.firstShownMs === undefined) page.firstShownMs = performance.now();
        },
        minimise() {
          canvas.hidden = true;
          taskbar.hidden = false;
          page.state = 'minimised';
        },
        set_icon(ptr, size) {
          const bytes = new Uint8Array(memory.buffer, ptr, size).slice();
          if (taskIcon.src.startsWith('blob:')) URL.revokeObjectURL(taskIcon.src);
          taskIcon.src = URL.createObjectURL(new Blob([bytes], { type: 'image/x-icon' }));
        },
        capture(on) {
          if (pointerId === null) return;
          if (on) {
            canvas.setPointerCapture(pointerId);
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
          say(`Игра не запустилась: ${cString(whatPtr, whatLen)}. ` +
              `Что сделать: ${cString(remedyPtr, remedyLen)}.`, false);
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

    // After each event: the game's answer, and a sleep until its next timer is due.
    function answer() {
      if (ended) return;
      clearTimeout(timer);
      timer = null;
      page.answers++;
      const wait = exports.kelvoru_answer(performance.now());
      if (wait === -2) return end();
      if (wait >= 0) timer = setTimeout(answer, wait);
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
      say('Игра закрыта.', true);
    }

    const shiftOf = (e) => (e.shiftKey ? Shift : 0) | (e.ctrlKey ? Ctrl : 0) | (e.altKey ? Alt : 0);

    // Presses and releases come as changes of the buttons held, also chorded ones
    // (a second button pressed while the first is held comes as a move).
    function pointer(e) {
      if (!e.isPrimary || ended) return;
      e.preventDefault();
      pointerId = page.pointerId = e.pointerId;
      const x = Math.round(e.clientX * scale), y = Math.round(e.clientY * scale);
      const shift = shiftOf(e);
      const buttons = e.buttons & Buttons;
      lostButtons &= buttons;
      const pressed = buttons & ~heldButtons & ~lostButtons;
      const released = heldButtons & ~buttons;
      heldButtons = buttons & ~lostButtons;
      const now = performance.now();
      page.calls++;
      if (!pressed && !released) exports.kelvoru_move(now, shift, x, y);
      for (const b of [1, 2, 4]) {
        if (pressed & b) exports.kelvoru_press(now, b, shift, x, y);
        if (released & b) exports.kelvoru_release(now, b, shift, x, y);
      }
      answer();
    }

    canvas.addEventListener('pointerdown', pointer);
    canvas.addEventListener('pointermove', pointer);
    canvas.addEventListener('pointerup', pointer);
    function captureLost() {
      lostButtons |= heldButtons;
      heldButtons = 0;
      call(exports.kelvoru_capture_lost);
    }
    canvas.addEventListener('pointercancel', captureLost);
    canvas.addEventListener('lostpointercapture', () => {
      if (releasing) {
        releasing = false;
        return;
      }
      captureLost();
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());

    function pageChanged() {
      if (ended) return;
      scale = window.devicePixelRatio || 1;
      const [w, h] = pageSize();
      call(exports.kelvoru_page_changed, scale, w, h);
      watchScale();
    }
    let scaleQuery = null;
    function watchScale() {
      if (scaleQuery) scaleQuery.removeEventListener('change', pageChanged);
      scaleQuery = matchMedia(`(resolution: ${scale}dppx)`);
      scaleQuery.addEventListener('change', pageChanged);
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

    const instance = new WebAssembly.Instance(module, imports);
    exports = instance.exports;
    memory = exports.memory;
    exports._initialize();
    for (let i = 0; i < decoded.length; ++i) {
      if (decoded[i]) {
        byAddress.set(exports.kelvoru_picture_bytes(i),
                      { bitmap: decoded[i].bitmap, scaled: new Map() });
      }
    }
    const [w, h] = pageSize();
    page.calls++;
    if (!exports.kelvoru_start(performance.now(), scale, w, h)) {
      ended = true;
      canvas.remove();
      page.state = 'failed';
      return;
    }
    watchScale();
    answer();
  }

  restoreButton.addEventListener('click', () => game && game.restore());
  again.addEventListener('click', start);
  window.addEventListener('resize', () => game && game.resized());

  async function load() {
    try {
      const [compiled, served] = await Promise.all([
        fetch('kelvoru.wasm').then((r) => {
          if (!r.ok) throw new Error('kelvoru.wasm: ' + r.status);
          return r.arrayBuffer();
        }).then((bytes) => WebAssembly.compile(bytes)),
        loadFonts(),
      ]);
      module = compiled;
      faces = served;
      // The pictures come from the module's own bytes, decoded once for every start.
      const probe = new WebAssembly.Instance(module, {
        kelvoru: new Proxy({}, { get: () => () => 0 }),
        wasi_snapshot_preview1: new Proxy({}, { get: () => () => 0 }),
      });
      probe.exports._initialize();
      decoded = await decodePictures(probe.exports, probe.exports.memory);
    } catch (e) {
      page.state = 'failed';
      say(`Игру не удалось загрузить: ${e.message}`, false);
      return;
    }
    start();
  }

  load();
})();
