// @ts-check
// The game's drawing commands carried out on the window's canvas with the Canvas 2D API.
// Text comes as lines the module laid out, in the family it chose, from widths measured
// here.
import { page } from './dom.js';
import { covers, fontOf, metrics, servedFace } from './fonts.js';
import { pictureComing, scaledCopy } from './pictures.js';

/** @typedef {import('./program.js').Run} Run */
/** @typedef {import('./fonts.js').Metrics} Metrics */

/** @param {Run} run */
export function painterImports(run) {
  const ctx = run.ctx;
  /** @type {Map<number, string>} */
  const colors = new Map();
  /** @param {number} r @param {number} g @param {number} b */
  const color = (r, g, b) => {
    const key = (r << 16) | (g << 8) | b;
    let c = colors.get(key);
    if (!c) colors.set(key, (c = `rgb(${r},${g},${b})`));
    return c;
  };
  // The face text_face selected, at its size.
  /** @type {Metrics | null} */
  let selected = null;

  return {
    /** @param {number} x @param {number} y @param {number} w @param {number} h */
    clip(x, y, w, h) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
    unclip() { ctx.restore(); },
    /**
     * @param {number} x @param {number} y @param {number} w @param {number} h
     * @param {number} r @param {number} g @param {number} b
     */
    fill(x, y, w, h, r, g, b) {
      ctx.fillStyle = color(r, g, b);
      ctx.fillRect(x, y, w, h);
    },
    /**
     * The picture named, taken at fw x fh and drawn at dw x dh; one still to come is
     * fetched, and the window drawn again once it has come.
     * @param {number} namePtr @param {number} nameLen @param {number} x @param {number} y
     * @param {number} fw @param {number} fh @param {number} dw @param {number} dh
     * @param {number} smoothing
     */
    picture(namePtr, nameLen, x, y, fw, fh, dw, dh, smoothing) {
      const name = run.cString(namePtr, nameLen);
      const p = run.pictures.get(name);
      if (!p) {
        if (pictureComing(name)) run.needPicture(name);
        return;
      }
      const smooth = smoothing !== 0;
      /** @type {ImageBitmap | HTMLCanvasElement} */
      let source = p.bitmap;
      if (fw !== p.bitmap.width || fh !== p.bitmap.height) {
        source = scaledCopy(p, source, `${fw}x${fh}${smooth}`, fw, fh, smooth);
      }
      if (dw !== fw || dh !== fh) {
        source = scaledCopy(p, source, `${fw}x${fh}>${dw}x${dh}${smooth}`, dw, dh, smooth);
      }
      ctx.drawImage(source, x, y);
    },
    /** @param {number} namePtr @param {number} nameLen */
    picture_size(namePtr, nameLen) {
      const name = run.cString(namePtr, nameLen);
      const p = run.pictures.get(name);
      if (p) return p.bitmap.width * 65536 + p.bitmap.height;
      if (!pictureComing(name)) return 0;
      run.expectPicture(name);
      return -1;
    },
    /**
     * @param {number} familyPtr @param {number} familyLen @param {number} bold
     * @param {number} textPtr @param {number} textLen
     */
    face_covers(familyPtr, familyLen, bold, textPtr, textLen) {
      const face = servedFace(run.cString(familyPtr, familyLen), bold !== 0);
      return face && covers(face, run.cString(textPtr, textLen)) ? 1 : 0;
    },
    /**
     * @param {number} familyPtr @param {number} familyLen @param {number} bold
     * @param {number} size
     */
    text_face(familyPtr, familyLen, bold, size) {
      const face = servedFace(run.cString(familyPtr, familyLen), bold !== 0);
      selected = null;
      if (!face) return 0;
      if (!face.ready) {
        run.needFace(face);
        return 0;
      }
      if (!run.shownOnce && !page.facesBeforeShow.includes(face.file)) {
        page.facesBeforeShow.push(face.file);
      }
      ctx.font = `${bold ? 'bold' : 'normal'} ${size}px ${fontOf(face)}`;
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = 'left';
      selected = metrics(face, size);
      return selected.height;
    },
    /** @param {number} textPtr @param {number} textLen */
    text_width(textPtr, textLen) {
      return Math.round(ctx.measureText(run.cString(textPtr, textLen)).width);
    },
    /**
     * @param {number} textPtr @param {number} textLen @param {number} x @param {number} y
     * @param {number} width @param {number} underline
     * @param {number} r @param {number} g @param {number} b
     */
    text_line(textPtr, textLen, x, y, width, underline, r, g, b) {
      if (!selected) return;
      ctx.fillStyle = color(r, g, b);
      ctx.fillText(run.cString(textPtr, textLen), x, y + selected.ascent);
      if (underline) {
        ctx.fillRect(x, y + selected.ascent - selected.underlineOffset, width,
                     selected.underlineThickness);
      }
    },
    /** @param {number} textPtr @param {number} textLen */
    text_missing(textPtr, textLen) {
      page.missingFaces.push(run.cString(textPtr, textLen));
    },
  };
}
