// The files a session fetched, from the server's log: each with its bytes as served
// and as gzip -9 would send them, and when it was asked for, in ms from the page's
// navigation start.
import fs from 'node:fs';
import zlib from 'node:zlib';

export function fetchedFiles(requests, timeOrigin, firstShownMs) {
  const byPath = new Map();
  for (const r of requests) {
    const seen = byPath.get(r.name ?? r.path);
    if (seen) {
      seen.times++;
      continue;
    }
    const gzipBytes = r.file ? zlib.gzipSync(fs.readFileSync(r.file), { level: 9 }).length : 0;
    const atMs = r.at - timeOrigin;
    byPath.set(r.name ?? r.path, {
      path: r.name ?? r.path, status: r.status, bytes: r.bytes, gzipBytes, atMs, times: 1,
      afterFirstDrawing: atMs > firstShownMs,
    });
  }
  const files = [...byPath.values()].sort((a, b) => a.atMs - b.atMs);
  return {
    files,
    bytes: files.reduce((sum, f) => sum + f.bytes * f.times, 0),
    gzipBytes: files.reduce((sum, f) => sum + f.gzipBytes * f.times, 0),
  };
}
