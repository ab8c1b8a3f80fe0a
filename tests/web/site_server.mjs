// The site's folder served over HTTP on 127.0.0.1 at a free port, under a path of its
// own (the page must work from any path of a server), with every request logged; and
// the faults a scenario asks for: a file answered with another status, a file's bytes
// replaced, or a slow link. Served with the headers the build wrote for the site
// (KELVORU_SITE_HEADERS names them), as its sample configuration serves it.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

export const SITE_PATH = '/games/kelvoru/';

const served = process.env.KELVORU_SITE_HEADERS
  ? JSON.parse(fs.readFileSync(process.env.KELVORU_SITE_HEADERS, 'utf8')) : { headers: {}, types: {} };

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

const COMPRESSED = new Set(['.html', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.ico', '.bmp',
                            '.svg', '.txt']);

// A link of `bytesPerSecond`, shared by every response, each of which starts
// `latencyMs` after its request.
class SlowLink {
  constructor({ bytesPerSecond, latencyMs }) {
    this.bytesPerSecond = bytesPerSecond;
    this.latencyMs = latencyMs;
    this.freeAt = 0;
  }

  async send(response, body) {
    await sleep(this.latencyMs);
    const chunk = 1024;
    for (let at = 0; at < body.length && !response.destroyed; at += chunk) {
      const piece = body.subarray(at, at + chunk);
      const now = performance.now();
      this.freeAt = Math.max(this.freeAt, now) + (piece.length * 1000) / this.bytesPerSecond;
      await sleep(this.freeAt - now);
      response.write(piece);
    }
    response.end();
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));

// serveSite(folder, {statuses: {FILE: STATUS}, damaged: {FILE: BYTES}, dropped: [FILE],
//                    cut: {FILE: BYTES}, pages: {NAME: HTML}, headers: {NAME: VALUE},
//                    slow: {bytesPerSecond, latencyMs}, gzipEncoded: false}):
// FILE is a path inside the site ('kelvoru.wasm.gz', 'fonts/X.woff2'); a dropped file's
// connection is closed with no answer, a cut one's after its first BYTES (its length
// promised whole); pages are served beside the site's files; headers replace the site's
// own. With `gzipEncoded` a .gz file is sent as some servers send one: as the file it
// holds (its type by the name before .gz) with Content-Encoding: gzip.
// The answer's `requests` is the log: {path, name, status, startedMs, finishedMs, at,
// file, bytes}: the path asked for, the file's name in the site, ms on the page's clock
// of this process and (`at`) since the epoch, the file served and its bytes.
//
// With `gzip`, files of the kinds a web server compresses (not fonts or pictures, which
// are compressed already) go as gzip to a browser that accepts it; `bytes` is then what
// was sent.
export async function serveSite(folder, { statuses = {}, damaged = {}, dropped = [], cut = {},
                                          pages = {}, headers: replaced = {}, slow = null,
                                          gzip = false, gzipEncoded = false } = {}) {
  folder = path.resolve(folder);
  const requests = [];
  const link = slow && new SlowLink(slow);
  const server = http.createServer(async (request, response) => {
    const startedMs = performance.now();
    const entry = { path: request.url, name: null, status: 0, startedMs, finishedMs: null,
                    at: performance.timeOrigin + startedMs, file: null, bytes: 0 };
    requests.push(entry);
    response.on('finish', () => { entry.finishedMs = performance.now(); });
    const answer = (status, headers, body) => {
      entry.status = status;
      response.writeHead(status, { ...served.headers, ...replaced, ...headers });
      if (link) link.send(response, body);
      else response.end(body);
    };

    const pathname = decodeURIComponent(new URL(request.url, 'http://site').pathname);
    const inSite = pathname.startsWith(SITE_PATH) ? pathname.slice(SITE_PATH.length) : null;
    const name = inSite === '' ? 'index.html' : inSite;
    // Another site's page, beside this one's: none of its headers.
    if (pages[name]) {
      entry.status = 200;
      response.writeHead(200, { 'Content-Type': TYPES['.html'] });
      response.end(pages[name]);
      return;
    }
    if (dropped.includes(name)) {
      response.destroy();
      return;
    }
    const file = name === null ? null : path.join(folder, name);
    if (!file || !file.startsWith(folder + path.sep) || !isFile(file)) {
      answer(404, { 'Content-Type': 'text/plain' }, Buffer.from('not found\n'));
      return;
    }
    if (statuses[name]) {
      answer(statuses[name], { 'Content-Type': 'text/plain' }, Buffer.from(`status ${statuses[name]}\n`));
      return;
    }
    let body = damaged[name] ?? fs.readFileSync(file);
    const type = served.types[path.extname(file).slice(1)] ?? TYPES[path.extname(file)] ??
                 'application/octet-stream';
    const headers = { 'Content-Type': type };
    if (gzipEncoded && path.extname(file) === '.gz') {
      const inner = path.extname(path.basename(file, '.gz'));
      headers['Content-Type'] = served.types[inner.slice(1)] ?? TYPES[inner] ?? 'application/octet-stream';
      headers['Content-Encoding'] = 'gzip';
    } else if (gzip && COMPRESSED.has(path.extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    entry.name = name;
    entry.file = file;
    // A validator, as a static server gives one, so that a browser asks again cheaply.
    const tag = `"${crypto.createHash('sha1').update(body).digest('hex').slice(0, 16)}"`;
    if (request.headers['if-none-match'] === tag) {
      answer(304, { ETag: tag }, Buffer.alloc(0));
      return;
    }
    entry.bytes = body.length;
    headers['Content-Length'] = body.length;
    headers.ETag = tag;
    if (name in cut) {
      entry.status = 200;
      response.writeHead(200, { ...served.headers, ...replaced, ...headers });
      response.write(body.subarray(0, cut[name]));
      setTimeout(() => response.destroy(), 100);
      return;
    }
    answer(200, headers, body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}${SITE_PATH}`,
    folder,
    requests,
    // Closed for good, once however often it is asked.
    close: () => new Promise((resolve) => {
      if (!server.listening) return resolve();
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

function isFile(file) {
  try {
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}
