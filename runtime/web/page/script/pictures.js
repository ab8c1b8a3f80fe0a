// @ts-check
// The game's pictures, decoded by the browser from the module's own bytes, and their
// copies at the sizes the game draws them.

/**
 * @typedef {{ bitmap: ImageBitmap, scaled: Map<string, HTMLCanvasElement> }} Picture
 * @typedef {import('./module_exports.js').GameExports} GameExports
 */

// How many sizes of one picture are kept scaled (the growing face of the about screen
// asks for a new one at every step).
const ScaledSizesKept = 128;

/** @type {(ImageBitmap | null)[] | null} decoded at the first start, for every start */
let decoded = null;

/** @param {GameExports} exports */
async function decodePictures(exports) {
  const count = exports.kelvoru_picture_count();
  const pictures = [];
  for (let i = 0; i < count; ++i) {
    const bytes = new Uint8Array(exports.memory.buffer, exports.kelvoru_picture_bytes(i),
                                 exports.kelvoru_picture_size(i)).slice();
    pictures.push(createImageBitmap(new Blob([bytes]),
                                    { colorSpaceConversion: 'none', premultiplyAlpha: 'default' })
      .catch(() => null));
  }
  return Promise.all(pictures);
}

/**
 * This run's pictures by the address of their bytes in the module's memory, once they
 * and what `before` waits for are ready.
 * @param {GameExports} exports @param {Promise<unknown>} [before]
 */
export async function picturesOf(exports, before) {
  if (!decoded) [decoded] = await Promise.all([decodePictures(exports), before]);
  /** @type {Map<number, Picture>} */
  const byAddress = new Map();
  decoded.forEach((bitmap, i) => {
    if (bitmap) byAddress.set(exports.kelvoru_picture_bytes(i), { bitmap, scaled: new Map() });
  });
  return byAddress;
}

/**
 * @param {Picture} picture @param {CanvasImageSource & { width: number, height: number }} from
 * @param {string} key @param {number} w @param {number} h @param {boolean} smooth
 */
export function scaledCopy(picture, from, key, w, h, smooth) {
  let copy = picture.scaled.get(key);
  if (copy) return copy;
  if (picture.scaled.size >= ScaledSizesKept) picture.scaled.clear();
  copy = document.createElement('canvas');
  copy.width = w;
  copy.height = h;
  const c = /** @type {CanvasRenderingContext2D} */ (copy.getContext('2d'));
  if (smooth) {
    c.imageSmoothingQuality = 'low';
    c.drawImage(from, 0, 0, w, h);
  } else {
    c.putImageData(nearestPixels(from, w, h), 0, 0);
  }
  picture.scaled.set(key, copy);
  return copy;
}

/**
 * Which source pixel each of `to` pixels takes, as the Linux build's scaler picks them:
 * in 16.16 fixed point, from half a step in, so that a pixel's middle that falls exactly
 * on an edge takes the pixel before it.
 * @param {number} from @param {number} to
 */
function nearestSources(from, to) {
  const step = Math.floor(from * 65536 / to);
  const sources = new Int32Array(to);
  for (let i = 0; i < to; ++i) sources[i] = Math.floor((Math.floor(step / 2) + i * step) / 65536);
  return sources;
}

// A picture's own pixels, read once: the about screen's growing face asks for a new size
// of the same picture every frame.
/** @type {WeakMap<object, Uint32Array>} */
const sourcePixels = new WeakMap();
/** @param {CanvasImageSource & { width: number, height: number }} from */
function pixelsOf(from) {
  let pixels = sourcePixels.get(from);
  if (!pixels) {
    const source = document.createElement('canvas');
    source.width = from.width;
    source.height = from.height;
    const s = /** @type {CanvasRenderingContext2D} */ (
      source.getContext('2d', { willReadFrequently: true }));
    s.drawImage(from, 0, 0);
    pixels = new Uint32Array(s.getImageData(0, 0, from.width, from.height).data.buffer);
    sourcePixels.set(from, pixels);
  }
  return pixels;
}

/**
 * The picture at w x h by whole pixels. Done here because not every canvas does it:
 * Firefox averages neighbouring pixels when it draws a picture smaller, with smoothing
 * off too.
 * @param {CanvasImageSource & { width: number, height: number }} from
 * @param {number} w @param {number} h
 */
function nearestPixels(from, w, h) {
  const sw = from.width;
  const src = pixelsOf(from);
  const out = new ImageData(w, h);
  const dst = new Uint32Array(out.data.buffer);
  const columns = nearestSources(sw, w), rows = nearestSources(from.height, h);
  for (let y = 0; y < h; ++y) {
    const row = rows[y] * sw;
    for (let x = 0; x < w; ++x) dst[y * w + x] = src[row + columns[x]];
  }
  return out;
}
