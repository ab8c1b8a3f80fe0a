// @ts-check
// The files of the first drawing, fetched and counted on the loading line as they
// arrive; the module compiled while it downloads.
import { loading, loadingProgress } from './dom.js';
import { failures } from './failures.js';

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
// untouched by the page's script. Shown at most ten times a second.
const CountEveryMs = 100;
/** @param {string} file @param {Response} copy */
async function countArriving(file, copy) {
  const reader = /** @type {ReadableStream<Uint8Array>} */ (copy.body).getReader();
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

export async function compileModule() {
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
