// @ts-check
// The served font faces: which one draws a text, its metrics as the Linux build's font
// engine gives them, and its file, fetched when it is first needed.
import { decoder } from './dom.js';
import { failures } from './failures.js';
import { counted, fetchBytes, fetchOk } from './loading.js';

/**
 * @typedef {{ family: string, cssFamily: string, bold: boolean, upem: number,
 *   ascender: number, descender: number, underlinePosition: number,
 *   underlineThickness: number, chars: Set<number>, sizes: Map<number, Metrics>,
 *   file: string, ready: boolean }} Face
 * @typedef {{ ascent: number, height: number, underlineOffset: number,
 *   underlineThickness: number }} Metrics
 */

// The faces the page serves for each font the game names, in order of preference: the
// first one with every character of a text draws all of it.
/** @type {[string[], string[]][]} */
const Substitutes = [
  [['comic sans ms'], ['Comic Neue', 'Liberation Sans', 'DejaVu Sans']],
  [['times new roman', 'ms serif'], ['Liberation Serif', 'DejaVu Serif']],
  [['ms sans serif', 'tahoma'], ['Liberation Sans', 'DejaVu Sans']],
];
const PlainSans = 'DejaVu Sans';

/** @type {Face[]} the served faces, from fonts/fonts.json */
let faces = [];

/** @param {string} name */
function facesFor(name) {
  const lower = name.toLowerCase();
  let families = [name];
  for (const [names, list] of Substitutes) {
    if (names.includes(lower)) families = list.slice();
  }
  if (!families.includes(PlainSans)) families.push(PlainSans);
  return families;
}

/**
 * The served face of the first family that has every character, at the weight asked
 * for: bold only from a bold face.
 * @param {string} name @param {boolean} bold @param {string} text
 */
export function chooseFace(name, bold, text) {
  for (const family of facesFor(name)) {
    const face = faces.find((f) => f.family === family && f.bold === bold);
    if (!face) continue;
    let covers = true;
    for (const ch of text) {
      const code = /** @type {number} */ (ch.codePointAt(0));
      if (code >= 0x20 && !face.chars.has(code)) {
        covers = false;
        break;
      }
    }
    if (covers) return face;
  }
  return null;
}

// The served face, then the face it was made from and its kind, should the browser have
// failed to load it.
/** @param {Face} face */
export const fontOf = (face) =>
  `"${face.cssFamily}", "${face.family}", ${/Serif/.test(face.family) ? 'serif' : 'sans-serif'}`;

/**
 * A face's metrics at a pixel size, in FreeType's fixed-point arithmetic, as the Linux
 * build's font engine gives them: the baseline `ascent` pixels below the top of a line,
 * lines `height` apart.
 * @param {Face} face @param {number} size
 */
export function metrics(face, size) {
  let m = face.sizes.get(size);
  if (m) return m;
  const scale = Math.floor((size * 64 * 65536 + Math.floor(face.upem / 2)) / face.upem);
  /** @param {number} v */
  const mulFix = (v) => Math.sign(v) * Math.floor((Math.abs(v) * scale + 0x8000) / 65536);
  /** @param {number} v */
  const ceil = (v) => Math.floor((v + 63) / 64);
  /** @param {number} v */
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

/**
 * Lines no wider than `width` where spaces allow: a line breaks at the last space that
 * keeps it inside, the space dropped; a longer word stands alone; line feeds always
 * break.
 * @param {string} text @param {number} width @param {(line: string) => number} measure
 */
export function breakLines(text, width, measure) {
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

/**
 * The served faces as fonts/fonts.json describes them; each face's file is fetched when
 * it is first needed. Resolves to those the first drawing draws with, loaded.
 */
export async function loadFaceList() {
  const file = 'fonts/fonts.json';
  const bytes = await fetchBytes(file);
  let list;
  try {
    list = JSON.parse(decoder.decode(bytes));
  } catch (error) {
    throw failures.damaged(file, 'это не список шрифтов', error);
  }
  faces = list.map((/** @type {any} */ f) => ({
    family: f.family, cssFamily: f.cssFamily, bold: f.bold, upem: f.upem,
    ascender: f.ascender, descender: f.descender,
    underlinePosition: f.underlinePosition, underlineThickness: f.underlineThickness,
    chars: new Set(Array.from(/** @type {string} */ (f.chars), (c) => c.codePointAt(0))),
    sizes: new Map(), file: `fonts/${f.file}`, ready: false,
  }));
  return faces;
}

/**
 * A face's file fetched and handed to the browser's fonts, once. The browser fetches and
 * reads it itself (as the markup's preload asks), off the page's own thread. A face that
 * fails is drawn in the nearest one the browser has (fontOf), and the page says so on the
 * console.
 * @type {Map<string, Promise<void>>}
 */
const fontLoads = new Map();
/** @param {string} file @param {string} cssFamily @param {boolean} bold */
export function loadFontFile(file, cssFamily, bold) {
  let loaded = fontLoads.get(file);
  if (!loaded) {
    loaded = (async () => {
      const font = new FontFace(cssFamily, `url("${file}")`, { weight: bold ? '700' : '400' });
      try {
        await font.load();
      } catch (error) {
        // The browser says only that the font failed: its response says whether it came
        // at all.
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

/** @param {Face} face */
export function loadFace(face) {
  return loadFontFile(face.file, face.cssFamily, face.bold).then(() => {
    face.ready = true;
  });
}
