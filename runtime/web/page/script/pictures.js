// @ts-check
// The game's pictures, decoded by the browser: the site's files, those of the first
// drawing asked for by the markup beside the module so that they arrive and decode while
// it compiles, the others once the window shows; and any the module carries itself (a
// test module's). Their copies at the sizes the game draws them.
import { decoder } from './dom.js';
import { fetchBytes } from './loading.js';

/**
 * @typedef {{ bitmap: ImageBitmap, bytes: Uint8Array<ArrayBuffer> }} Decoded
 * @typedef {Decoded & { scaled: Map<string, HTMLCanvasElement> }} Picture
 * @typedef {import('./module_exports.js').GameExports} GameExports
 */

// How many sizes of one picture are kept scaled (the growing face of the about screen
// asks for a new one at every step).
const ScaledSizesKept = 128;

/**
 * Every picture asked for, by the name the module draws it by: decoded once, for every
 * start; null where the browser could not decode it.
 * @type {Map<string, Promise<Decoded | null>>}
 */
const decoded = new Map();

/** @param {Uint8Array<ArrayBuffer>} bytes @returns {Promise<Decoded | null>} */
function decode(bytes) {
  return createImageBitmap(new Blob([bytes]),
                           { colorSpaceConversion: 'none', premultiplyAlpha: 'default' })
    .then((bitmap) => ({ bitmap, bytes }), () => null);
}

/**
 * The site's picture of that name, fetched and decoded once.
 * @param {string} name
 */
export function servedPicture(name) {
  let picture = decoded.get(name);
  if (!picture) {
    picture = fetchBytes(`pictures/${name}`).then((bytes) => decode(new Uint8Array(bytes)));
    decoded.set(name, picture);
    picture.then(() => settled.add(name), () => settled.add(name));
  }
  return picture;
}

/** @type {Set<string>} the pictures fetched and decoded, or found wanting */
const settled = new Set();

/**
 * Whether the picture is still to come: not yet asked for (a picture the first drawing
 * does not draw), or on its way.
 * @param {string} name
 */
export const pictureComing = (name) => !settled.has(name);

// The pictures the markup fetches ahead, decoded as they arrive.
export function fetchPictures() {
  for (const link of document.querySelectorAll('link[rel=preload][data-picture]')) {
    servedPicture(/** @type {string} */ (/** @type {HTMLElement} */ (link).dataset.picture))
      .catch(() => {});  // its failure is the start's (picturesOf)
  }
}

/**
 * This run's pictures by name, once they and what `before` waits for are ready: the
 * site's files, and those the module names (with their bytes, or none for the site's
 * file of that name).
 * @param {GameExports} exports @param {Promise<unknown>} [before]
 */
export async function picturesOf(exports, before) {
  const count = exports.kelvoru_picture_count ? exports.kelvoru_picture_count() : 0;
  for (let i = 0; i < count; ++i) {
    const memory = exports.memory.buffer;
    const name = decoder.decode(new Uint8Array(memory, exports.kelvoru_picture_name(i),
                                               exports.kelvoru_picture_name_size(i)));
    const size = exports.kelvoru_picture_size(i);
    if (decoded.has(name)) continue;
    if (size === 0) {
      servedPicture(name);
    } else {
      const picture = decode(new Uint8Array(memory, exports.kelvoru_picture_bytes(i), size).slice());
      decoded.set(name, picture);
      picture.then(() => settled.add(name));
    }
  }
  const names = [...decoded.keys()];
  const [pictures] = await Promise.all([Promise.all(decoded.values()), before]);
  /** @type {Map<string, Picture>} */
  const byName = new Map();
  pictures.forEach((p, i) => {
    if (p) byName.set(names[i], { ...p, scaled: new Map() });
  });
  return byName;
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
