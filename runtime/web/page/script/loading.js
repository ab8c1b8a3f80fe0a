// @ts-check
// The files of the first drawing, fetched and counted on the loading line as they
// arrive; the module compiled while it downloads.
import { loading, loadingProgress } from './dom.js';
import { failures, moduleFile } from './failures.js';

// Their sizes as the markup gives them, which of them have arrived, and how much of the
// module so far. The other files are counted when they have arrived whole (the browser's
// own font loading reports nothing sooner).
/** @type {Map<string, number>} */
const expected = new Map();
for (const link of document.querySelectorAll('link[rel=preload][data-bytes]')) {
  expected.set(/** @type {string} */ (link.getAttribute('href')),
               Number(/** @type {HTMLElement} */ (link).dataset.bytes));
}
const arrived = new Set();
/** @type {Map<string, number>} file -> its bytes so far, while it streams in */
const arriving = new Map();
/** @param {number} bytes */
const kib = (bytes) => Math.ceil(bytes / 1024);
const totalBytes = [...expected.values()].reduce((a, b) => a + b, 0);

/** @param {string} file */
export const isFirstDrawingFile = (file) => expected.has(file);

/** @param {string | null} file a file that has arrived whole, or null to show the count */
export function counted(file) {
  if (file !== null && !expected.has(file)) return;
  if (file !== null) arrived.add(file);
  let bytes = 0;
  for (const [f, size] of expected) {
    bytes += arrived.has(f) ? size : Math.min(arriving.get(f) || 0, size);
  }
  if (loading.isConnected) loadingProgress.textContent = ` (${kib(bytes)} из ${kib(totalBytes)} КБ)`;
}

// A file's bytes counted as they arrive, from a copy of its response: the browser
// copies the stream itself, so the module still streams into the compiler as it comes,
// untouched by the page's script. Shown at most ten times a second; `scale` turns the
// bytes read into those of the file as served. Read to its end, which it resolves at,
// or to the link's break, which it rejects at, unless the file is counted whole first.
const CountEveryMs = 100;
/**
 * @param {string} file @param {ReadableStreamDefaultReader<Uint8Array>} reader
 * @param {number} bytes read already @param {number} scale
 */
async function countArriving(file, reader, bytes, scale) {
  let shownAtMs = -Infinity;
  while (!arrived.has(file)) {
    arriving.set(file, bytes * scale);
    if (loading.isConnected && performance.now() - shownAtMs >= CountEveryMs) {
      shownAtMs = performance.now();
      counted(null);
    }
    const { done, value } = await reader.read();
    if (done) return;
    bytes += value.byteLength;
  }
  reader.cancel().catch(() => {});
}

// The first bytes of a stream (at least `want` of them unless it is shorter), and how
// many were read.
/** @param {ReadableStreamDefaultReader<Uint8Array>} reader @param {number} want */
async function readHead(reader, want) {
  const head = new Uint8Array(want);
  let length = 0;
  while (length < want) {
    const { done, value } = await reader.read();
    if (done) return { head: head.subarray(0, length), length };
    head.set(value.subarray(0, want - length), length);
    length += value.byteLength;
  }
  return { head, length };
}

const isGzip = (/** @type {Uint8Array} */ b) => b[0] === 0x1f && b[1] === 0x8b;
const isModule = (/** @type {Uint8Array} */ b) =>
  b[0] === 0x00 && b[1] === 0x61 && b[2] === 0x73 && b[3] === 0x6d;  // \0asm

/** @param {string} file */
export async function fetchOk(file) {
  let response;
  try {
    response = await fetch(file);
  } catch (error) {
    throw failures.unreachable(file, error);
  }
  if (!response.ok) throw failures.status(file, response.status);
  return response;
}

/** @param {string} file */
export async function fetchBytes(file) {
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
/** @type {string[]} */
const refused = [];
document.addEventListener('securitypolicyviolation', (e) => refused.push(e.effectiveDirective));

// The module, served compressed with gzip, unpacked by the browser as it arrives and
// compiled as it is unpacked. A server that sends the file with Content-Encoding: gzip
// has the browser hand it over unpacked already: its first bytes tell.
export async function compileModule() {
  const file = moduleFile;
  const response = await fetchOk(file);
  if (!response.body) throw failures.damaged(file, 'файл пуст');
  const copy = /** @type {ReadableStream<Uint8Array>} */ (response.clone().body).getReader();
  let first;
  try {
    first = await readHead(copy, 4);
  } catch (error) {
    throw failures.unreachable(file, /** @type {Error} */ (error));
  }
  const packed = isGzip(first.head);
  if (!packed && !isModule(first.head)) {
    copy.cancel().catch(() => {});
    response.body.cancel().catch(() => {});
    throw failures.damaged(file, 'это не модуль WebAssembly, сжатый gzip');
  }
  if (packed && typeof DecompressionStream !== 'function') throw failures.noDecompression();
  const link = document.querySelector(`link[rel=preload][href="${file}"]`);
  const unpackedBytes = Number(/** @type {HTMLElement | null} */ (link)?.dataset.unpackedBytes);
  const scale = packed || !unpackedBytes ? 1 : (expected.get(file) || 0) / unpackedBytes;
  const copied = countArriving(file, copy, first.length, scale);
  copied.catch(() => {});
  const body = packed ? response.body.pipeThrough(new DecompressionStream('gzip')) : response.body;
  try {
    // Streaming needs the module's own type, which the served file does not have.
    const compiled = await WebAssembly.compileStreaming(
      new Response(body, { headers: { 'Content-Type': 'application/wasm' } }));
    counted(file);
    return compiled;
  } catch (error) {
    // A policy that forbids compiling it is reported as an event of its own, a task later.
    await new Promise((resolve) => setTimeout(resolve, 0));
    const directive = refused.find((d) => d.startsWith('script-src'));
    if (directive) throw failures.policy(file, directive);
    // Whether the file came whole, the copy tells: a broken link breaks it too.
    const brokenLink = await copied.then(() => null, (broken) => broken);
    if (brokenLink) throw failures.unreachable(file, brokenLink);
    if (!(error instanceof WebAssembly.CompileError)) {
      throw failures.damaged(file, 'браузер не может распаковать его (gzip)', error);
    }
    throw failures.damaged(file, 'браузер не может выполнить его как модуль WebAssembly',
                           error);
  }
}
