// @ts-check
// The served font faces: which have a text's characters, their metrics as the Linux
// build's font engine gives them, and their files, fetched when first needed. Which
// family draws a text, and how it breaks into lines, the game's module decides.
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

/** @type {Face[]} the served faces, from fonts/fonts.json */
let faces = [];

/**
 * The served face of a family at a weight (bold only from a bold face), if any.
 * @param {string} family @param {boolean} bold
 */
export function servedFace(family, bold) {
  return faces.find((f) => f.family === family && f.bold === bold) ?? null;
}

/**
 * Whether the face has every character of the text but control characters.
 * @param {Face} face @param {string} text
 */
export function covers(face, text) {
  for (const ch of text) {
    const code = /** @type {number} */ (ch.codePointAt(0));
    if (code >= 0x20 && !face.chars.has(code)) return false;
  }
  return true;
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
