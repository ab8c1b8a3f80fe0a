// Pictures as decoded pixels: the browsers' screenshots and the Linux build's reference
// start screen, and the start screen's text areas.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import pngjs from 'pngjs';

const SUPPORT = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'support');

// RGB pixels, row by row; a pixel outside the page that was shot is null.
export class Pixels {
  constructor(width, height, rgba, known = null) {
    this.width = width;
    this.height = height;
    this.rgba = rgba;
    this.known = known;  // per pixel 1 if it was in the page, or null if all were
  }

  // A picture of pixels all beyond the page.
  static unknown(width, height) {
    return new Pixels(width, height, Buffer.alloc(width * height * 4), new Uint8Array(width * height));
  }

  static fromPng(bytes) {
    const png = pngjs.PNG.sync.read(bytes);
    return new Pixels(png.width, png.height, png.data);
  }

  at(x, y) {
    const i = y * this.width + x;
    if (this.known && !this.known[i]) return null;
    return [this.rgba[4 * i], this.rgba[4 * i + 1], this.rgba[4 * i + 2]];
  }

  *each() {
    for (let y = 0; y < this.height; ++y) {
      for (let x = 0; x < this.width; ++x) {
        const p = this.at(x, y);
        if (p) yield [x, y, p];
      }
    }
  }

  equals(other) {
    if (this.width !== other.width || this.height !== other.height) return false;
    for (let y = 0; y < this.height; ++y) {
      for (let x = 0; x < this.width; ++x) {
        const a = this.at(x, y), b = other.at(x, y);
        if (!a !== !b || (a && (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]))) return false;
      }
    }
    return true;
  }

  // The pixels of (x, y, w, h) of this picture; those beyond it are null.
  crop(x, y, w, h) {
    const rgba = Buffer.alloc(w * h * 4);
    const known = new Uint8Array(w * h);
    for (let row = 0; row < h; ++row) {
      for (let col = 0; col < w; ++col) {
        const p = (x + col >= 0 && x + col < this.width && y + row >= 0 && y + row < this.height)
          ? this.at(x + col, y + row) : null;
        if (!p) continue;
        const i = row * w + col;
        known[i] = 1;
        rgba.set([...p, 255], 4 * i);
      }
    }
    return new Pixels(w, h, rgba, known);
  }

  toPng() {
    const png = new pngjs.PNG({ width: this.width, height: this.height });
    this.rgba.copy(png.data);
    return pngjs.PNG.sync.write(png);
  }
}

// The Linux build's start screen at a scale, drawn by its kelvoru_render_start.
export function referenceStartScreen(scale) {
  const program = process.env.KELVORU_RENDER_START;
  if (!program || !fs.existsSync(program)) {
    throw new Error(`no reference renderer at KELVORU_RENDER_START=${program}: configure the ` +
      'web build with -DKELVORU_LINUX_BUILD= a Linux build of this tree');
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvoru-ref-'));
  try {
    const out = path.join(dir, 'reference.png');
    execFileSync(program, [out, String(scale)], { stdio: ['ignore', 'inherit', 'inherit'] });
    return Pixels.fromPng(fs.readFileSync(out));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The start screen's text areas as [x0, y0, x1, y1] in window pixels at a scale, as
// tests/support/start_screen_text.py lays them out for every host's comparison.
export function startScreenTextRects(scale) {
  const python = process.env.KELVORU_PYTHON || 'python3';
  const code = 'import json, sys; sys.path.insert(0, sys.argv[1]); ' +
    'from start_screen_text import text_rects; print(json.dumps(text_rects(int(sys.argv[2]))))';
  return JSON.parse(execFileSync(python, ['-B', '-c', code, SUPPORT, String(scale)],
                                 { encoding: 'utf8' }));
}
