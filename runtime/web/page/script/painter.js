// @ts-check
// The game's drawing commands carried out on the window's canvas with the Canvas 2D API.
import { page } from './dom.js';
import { breakLines, chooseFace, fontOf, metrics } from './fonts.js';
import { scaledCopy } from './pictures.js';

/** @typedef {import('./program.js').Run} Run */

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
     * The picture whose bytes are at `ptr`, taken at fw x fh and drawn at dw x dh.
     * @param {number} ptr @param {number} x @param {number} y @param {number} fw
     * @param {number} fh @param {number} dw @param {number} dh @param {number} smoothing
     */
    picture(ptr, x, y, fw, fh, dw, dh, smoothing) {
      const p = run.pictures.get(ptr);
      if (!p) return;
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
    /** @param {number} ptr */
    picture_size(ptr) {
      const p = run.pictures.get(ptr);
      return p ? p.bitmap.width * 65536 + p.bitmap.height : 0;
    },
    /**
     * @param {number} textPtr @param {number} textLen @param {number} namePtr
     * @param {number} nameLen @param {number} size @param {number} bold
     * @param {number} underline @param {number} x @param {number} y @param {number} w
     * @param {number} h @param {number} centred
     * @param {number} r @param {number} g @param {number} b
     */
    text(textPtr, textLen, namePtr, nameLen, size, bold, underline, x, y, w, h, centred,
         r, g, b) {
      const text = run.cString(textPtr, textLen);
      const face = chooseFace(run.cString(namePtr, nameLen), bold !== 0, text);
      if (!face) {
        page.missingFaces.push(text);
        return;
      }
      if (!face.ready) {
        run.needFace(face);
        return;
      }
      if (!run.shownOnce && !page.facesBeforeShow.includes(face.file)) {
        page.facesBeforeShow.push(face.file);
      }
      const m = metrics(face, size);
      ctx.font = `${bold ? 'bold' : 'normal'} ${size}px ${fontOf(face)}`;
      ctx.fillStyle = color(r, g, b);
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = 'left';
      /** @param {string} s */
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
    /**
     * @param {number} textPtr @param {number} textLen @param {number} namePtr
     * @param {number} nameLen @param {number} bold
     */
    text_covered(textPtr, textLen, namePtr, nameLen, bold) {
      return chooseFace(run.cString(namePtr, nameLen), bold !== 0,
                        run.cString(textPtr, textLen)) ? 1 : 0;
    },
  };
}
